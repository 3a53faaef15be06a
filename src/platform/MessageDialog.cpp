#include "MessageDialog.h"

namespace Platform {

MessageDialog::MessageDialog(QQuickItem *parent)
    : ContentDialog(parent)
{
    setCloseButtonText(QStringLiteral("OK"));
}

void MessageDialog::setContent(const QString &content)
{
    if (m_content == content)
        return;
    m_content = content;
    Q_EMIT contentChanged();
}

} // namespace Platform

#include "ConfirmDialog.h"

namespace VantorelKiosk {

ConfirmDialog::ConfirmDialog(QQuickItem *parent)
    : Platform::ContentDialog(parent)
{ }

ConfirmDialog *ConfirmDialog::create(QObject *context, const QString &text)
{
    return Platform::ContentDialog::create<ConfirmDialog>(context, { { QStringLiteral("text"), text } });
}

void ConfirmDialog::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    Q_EMIT textChanged();
}

} // namespace VantorelKiosk

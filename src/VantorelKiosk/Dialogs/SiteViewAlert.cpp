#include "SiteViewAlert.h"

namespace VantorelKiosk {

SiteViewAlert::SiteViewAlert(QQuickItem *parent)
    : Platform::ContentDialog(parent)
{ }

void SiteViewAlert::setContent(const QString &content)
{
    if (m_content == content)
        return;
    m_content = content;
    Q_EMIT contentChanged();
}

} // namespace VantorelKiosk

#include "SiteViewPage.h"

namespace VantorelKiosk {

SiteViewPage::SiteViewPage(QQuickItem *parent)
    : Platform::Page(parent)
{
}

} // namespace VantorelKiosk

#include "ConfigurationPage.h"

namespace VantorelKiosk {

ConfigurationPage::ConfigurationPage(QQuickItem *parent)
    : Platform::Page(parent)
{
}

} // namespace VantorelKiosk

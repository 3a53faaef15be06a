#include "LibraryPage.h"

namespace VantorelKiosk {

LibraryPage::LibraryPage(QQuickItem *parent)
    : Platform::Page(parent)
{
}

} // namespace VantorelKiosk

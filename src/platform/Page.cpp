#include "Page.h"

#include "Frame.h"

namespace Platform {

Page::Page(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
}

Page::~Page() = default;

Frame *Page::frame() const
{
    return static_cast<Frame *>(m_frame.data());
}

void Page::onNavigatedTo(const NavigationEventArgs &) { }

void Page::onNavigatedFrom(const NavigationEventArgs &) { }

} // namespace Platform

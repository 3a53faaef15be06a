#include "SplitLayout.h"

namespace VantorelKiosk {

SplitLayout::SplitLayout(QQuickItem *parent)
    : Platform::Page(parent)
{ }

SplitLayout::~SplitLayout() = default;

void SplitLayout::onNavigatedTo(const Platform::NavigationEventArgs &args)
{
    payload = args.parameter.value<DataModel::SplitLayoutPayloadPtr>();
    Platform::Page::onNavigatedTo(args);
}

} // namespace VantorelKiosk

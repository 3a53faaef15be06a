#include "FullScreenVideo.h"

#include "DataModel/Payloads.h"

namespace VantorelKiosk {

using namespace DataModel;

FullScreenVideo::FullScreenVideo(QQuickItem *parent)
    : Platform::Page(parent)
{ }

FullScreenVideo::~FullScreenVideo() = default;

void FullScreenVideo::componentComplete()
{
    Platform::Page::componentComplete();
    mainFlip = element<QQuickItem>(QStringLiteral("mainFlip"));
}

void FullScreenVideo::onNavigatedTo(const Platform::NavigationEventArgs &args)
{
    const auto payload = args.parameter.value<FlipViewPayloadPtr>();
    if (payload)
        videoList = payload->videos;
    if (mainFlip) {
        mainFlip->setProperty("itemsSource", QVariant::fromValue(static_cast<QObject *>(videoList.get())));
        mainFlip->setProperty("selectedIndex", payload ? payload->index : 0);
    }
    Platform::Page::onNavigatedTo(args);
}

} // namespace VantorelKiosk

/*
 * Takes the video list and start index from the navigation payload and signals both, so that the
 * flip view bound to them reads them again.
 */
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
    // Without a payload the index returns to 0, while the list keeps its former value.
    m_selectedIndex = payload ? payload->index : 0;
    // The flip view takes the list first, then the index in it.
    Q_EMIT videoListChanged();
    Q_EMIT selectedIndexChanged();
    Platform::Page::onNavigatedTo(args);
}

} // namespace VantorelKiosk

/*
 * Takes the picture list and start index from the navigation payload, keeps them in public fields
 * and signals both, so that the bound flip view reads them again.
 */
#include "FullScreenImage.h"

#include "DataModel/Payloads.h"

namespace VantorelKiosk {

using namespace DataModel;

FullScreenImage::FullScreenImage(QQuickItem *parent)
    : Platform::Page(parent)
{ }

FullScreenImage::~FullScreenImage() = default;

void FullScreenImage::componentComplete()
{
    Platform::Page::componentComplete();
    mainFlip = element<QQuickItem>(QStringLiteral("mainFlip"));
}

void FullScreenImage::onNavigatedTo(const Platform::NavigationEventArgs &args)
{
    // A parameter of another type gives a null payload, and the former list and index stay.
    const auto payload = args.parameter.value<FlipViewPayloadPtr>();
    if (payload) {
        imageList = payload->images;
        selectedIndex = payload->index;
    }
    // The flip view takes the list first, then the index in it.
    Q_EMIT imageListChanged();
    Q_EMIT selectedIndexChanged();
    Platform::Page::onNavigatedTo(args);
}

} // namespace VantorelKiosk

#pragma once

#include "DataModel/ContentList.h"
#include "DataModel/KioskContent.h"

#include "platform/Page.h"

#include <QPointer>

namespace VantorelKiosk {

// The videos of a list in a flip view, starting at the payload's index; only the shown one plays.
class FullScreenVideo : public Platform::Page
{
    Q_OBJECT
    QML_NAMED_ELEMENT(FullScreenVideoBase)
    Q_CLASSINFO("Markup", "qrc:/qt/qml/VantorelKiosk/Viewers/Pages/FullScreenVideo.qml")
public:
    explicit FullScreenVideo(QQuickItem *parent = nullptr);
    ~FullScreenVideo() override;

    void onNavigatedTo(const Platform::NavigationEventArgs &args) override;

    std::shared_ptr<DataModel::VideoContent> currentVideo;
    DataModel::ContentListPtr videoList;
    QPointer<QQuickItem> mainFlip;

protected:
    void componentComplete() override;
};

} // namespace VantorelKiosk

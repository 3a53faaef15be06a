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
    // What the flip view shows, and the video it shows first.
    Q_PROPERTY(QObject *videoList READ videoListModel NOTIFY videoListChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
public:
    explicit FullScreenVideo(QQuickItem *parent = nullptr);
    ~FullScreenVideo() override;

    void onNavigatedTo(const Platform::NavigationEventArgs &args) override;

    [[nodiscard]] QObject *videoListModel() const { return videoList.get(); }
    [[nodiscard]] int selectedIndex() const { return m_selectedIndex; }

    std::shared_ptr<DataModel::VideoContent> currentVideo;
    DataModel::ContentListPtr videoList;
    QPointer<QQuickItem> mainFlip;

Q_SIGNALS:
    void videoListChanged();
    void selectedIndexChanged();

protected:
    void componentComplete() override;

private:
    int m_selectedIndex = 0;
};

} // namespace VantorelKiosk

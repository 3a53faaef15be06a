#pragma once

#include "DataModel/ContentList.h"
#include "DataModel/KioskContent.h"

#include "platform/Page.h"

#include <QPointer>

namespace VantorelKiosk {

// The pictures of a list in a flip view, starting at the payload's index.
class FullScreenImage : public Platform::Page
{
    Q_OBJECT
    QML_NAMED_ELEMENT(FullScreenImageBase)
    Q_CLASSINFO("Markup", "qrc:/qt/qml/VantorelKiosk/Pages/FullScreenImage.qml")
    // What the flip view shows, and the picture it shows first.
    Q_PROPERTY(QObject *imageList READ imageListModel NOTIFY imageListChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndexValue NOTIFY selectedIndexChanged)
public:
    explicit FullScreenImage(QQuickItem *parent = nullptr);
    ~FullScreenImage() override;

    void onNavigatedTo(const Platform::NavigationEventArgs &args) override;

    [[nodiscard]] QObject *imageListModel() const { return imageList.get(); }
    [[nodiscard]] int selectedIndexValue() const { return selectedIndex; }

    std::shared_ptr<DataModel::ImageContent> currentImage;
    DataModel::ContentListPtr imageList;
    qint32 selectedIndex = 0;
    QPointer<QQuickItem> mainFlip;

Q_SIGNALS:
    void imageListChanged();
    void selectedIndexChanged();

protected:
    void componentComplete() override;
};

} // namespace VantorelKiosk

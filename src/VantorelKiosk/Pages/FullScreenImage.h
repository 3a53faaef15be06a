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
public:
    explicit FullScreenImage(QQuickItem *parent = nullptr);
    ~FullScreenImage() override;

    void onNavigatedTo(const Platform::NavigationEventArgs &args) override;

    std::shared_ptr<DataModel::ImageContent> currentImage;
    DataModel::ContentListPtr imageList;
    qint32 selectedIndex = 0;
    QPointer<QQuickItem> mainFlip;

protected:
    void componentComplete() override;
};

} // namespace VantorelKiosk

#pragma once

#include "platform/Page.h"

namespace VantorelKiosk {

class SiteViewPage : public Platform::Page
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SiteViewPageBase)
    Q_CLASSINFO("Markup", "qrc:/qt/qml/VantorelKiosk/Pages/SiteViewPage.qml")
public:
    explicit SiteViewPage(QQuickItem *parent = nullptr);
};

} // namespace VantorelKiosk

#pragma once

#include "platform/Page.h"

namespace VantorelKiosk {

class LibraryPage : public Platform::Page
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LibraryPageBase)
    Q_CLASSINFO("Markup", "qrc:/qt/qml/VantorelKiosk/Pages/LibraryPage.qml")
public:
    explicit LibraryPage(QQuickItem *parent = nullptr);
};

} // namespace VantorelKiosk

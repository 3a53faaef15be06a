#pragma once

#include "platform/Page.h"

namespace VantorelKiosk {

class ConfigurationPage : public Platform::Page
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ConfigurationPageBase)
    Q_CLASSINFO("Markup", "qrc:/qt/qml/VantorelKiosk/Pages/ConfigurationPage.qml")
public:
    explicit ConfigurationPage(QQuickItem *parent = nullptr);
};

} // namespace VantorelKiosk

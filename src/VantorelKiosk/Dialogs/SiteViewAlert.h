#pragma once

#include "platform/MessageDialog.h"

namespace VantorelKiosk {

// A message with one button, as the browser page shows it for blocked navigations and configuration
// errors.
class SiteViewAlert : public Platform::MessageDialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SiteViewAlertBase)
    Q_CLASSINFO("Markup", "qrc:/qt/qml/VantorelKiosk/Dialogs/SiteViewAlert.qml")
public:
    using Platform::MessageDialog::MessageDialog;
};

} // namespace VantorelKiosk

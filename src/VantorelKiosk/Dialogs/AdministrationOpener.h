#pragma once

#include <QCoroTask>

class QQuickItem;

namespace VantorelKiosk {

// The one way into the administration page: AdministrationOpener::open(page) shows the password
// dialog and, once the password is confirmed, opens ConfigurationPage in MainPage.MainPageFrame.
class AdministrationOpener
{
public:
    // Shows a new password dialog over `owner` (the page that asks; the dialog is its child) and
    // completes when the dialog closes, which releases it. A dialog still left from an earlier call
    // is released first.
    static QCoro::Task<> open(QQuickItem *owner);
};

} // namespace VantorelKiosk

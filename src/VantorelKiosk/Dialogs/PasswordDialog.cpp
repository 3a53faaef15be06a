#include "PasswordDialog.h"

#include "Settings.h"

#include "platform/ApplicationData.h"

namespace VantorelKiosk {

PasswordDialog::PasswordDialog(QQuickItem *parent)
    : Platform::ContentDialog(parent)
    , localSettings(Platform::ApplicationData::current().localSettings())
{
}

void PasswordDialog::componentComplete()
{
    Platform::ContentDialog::componentComplete();
    password = ReadSettings(localSettings, SettingsKeys::Password, defaultAdminPassword());
    setIsPrimaryButtonEnabled(false);
}

void PasswordDialog::pass_PasswordChanged(const QString &typed)
{
    if (IsAdminPassword(typed, password))
        setIsPrimaryButtonEnabled(true);
}

} // namespace VantorelKiosk

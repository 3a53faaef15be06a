#include "PasswordDialog.h"

#include "Settings.h"

#include "OrvoKeyboard/InternalInputService.h"
#include "OrvoKeyboard/KeyboardViewModel.h"
#include "OrvoKeyboard/OnScreenKeyboard.h"

#include "platform/ApplicationData.h"

namespace VantorelKiosk {

PasswordDialog::PasswordDialog(QQuickItem *parent)
    : Platform::ContentDialog(parent)
    , localSettings(Platform::ApplicationData::current().localSettings())
{ }

void PasswordDialog::componentComplete()
{
    Platform::ContentDialog::componentComplete();
    pass = findChild<QQuickItem *>(QStringLiteral("pass"));
    kb = findChild<OrvoKeyboard::OnScreenKeyboard *>(QStringLiteral("kb"));
    password = ReadSettings(localSettings, SettingsKeys::Password, defaultAdminPassword());
    setIsPrimaryButtonEnabled(false);
    InitKeyboard();
}

void PasswordDialog::InitKeyboard()
{
    if (!kb)
        return;
    kb->setVisible(true);
    // The service belongs to this dialog, so its delivery loop ends when the dialog is destroyed.
    auto *inputService = new OrvoKeyboard::InternalInputService(this);
    auto *viewModel = new OrvoKeyboard::KeyboardViewModel(kb, inputService);
    kb->setDataContext(viewModel);
    kb->SetTarget(pass);
}

void PasswordDialog::pass_PasswordChanged(const QString &typed)
{
    if (IsAdminPassword(typed, password))
        setIsPrimaryButtonEnabled(true);
}

} // namespace VantorelKiosk

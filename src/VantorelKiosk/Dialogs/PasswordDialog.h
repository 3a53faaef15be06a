#pragma once

#include "platform/ApplicationDataContainer.h"
#include "platform/ContentDialog.h"

#include <QPointer>

namespace OrvoKeyboard {
class OnScreenKeyboard;
}

class QQuickItem;

namespace VantorelKiosk {

// Guards the administration page: the confirm button becomes enabled once the typed password matches
// the stored administration password, and then stays enabled while the dialog is open. The password is
// typed on the dialog's own on-screen keyboard. The dialog does not navigate; its opener does.
class PasswordDialog : public Platform::ContentDialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PasswordDialogBase)
    Q_CLASSINFO("Markup", "qrc:/qt/qml/VantorelKiosk/Dialogs/PasswordDialog.qml")
public:
    explicit PasswordDialog(QQuickItem *parent = nullptr);

    Q_INVOKABLE void pass_PasswordChanged(const QString &typed);
    Q_INVOKABLE void ContentDialog_PrimaryButtonClick() { }
    Q_INVOKABLE void ContentDialog_SecondaryButtonClick() { hide(); }

    Platform::ApplicationDataContainer &localSettings;

protected:
    void componentComplete() override;

private:
    void InitKeyboard();

    QString password;
    bool passwordReadable = true;
    QPointer<QQuickItem> pass;
    QPointer<OrvoKeyboard::OnScreenKeyboard> kb;
};

} // namespace VantorelKiosk

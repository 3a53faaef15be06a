import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import OrvoKeyboard
import VantorelKiosk

PasswordDialogBase {
    id: dialog
    title: "Administration"
    primaryButtonText: "Valider"
    secondaryButtonText: "Annuler"
    onPrimaryButtonClick: dialog.ContentDialog_PrimaryButtonClick()
    onSecondaryButtonClick: dialog.ContentDialog_SecondaryButtonClick()

    ColumnLayout {
        spacing: 12
        Label {
            text: "Mot de passe"
            font.pixelSize: 20
        }
        TextField {
            id: pass
            objectName: "pass"
            Layout.fillWidth: true
            implicitHeight: 56
            font.pixelSize: 22
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            focus: true
            onTextChanged: dialog.pass_PasswordChanged(text)
        }
        OnScreenKeyboard {
            id: kb
            objectName: "kb"
            visible: false
            // The dialog's own buttons close it; the keyboard's close button would have nothing to do.
            isCloseBtnCollapsed: true
            Layout.topMargin: 8
            Layout.preferredWidth: implicitWidth
            Layout.preferredHeight: implicitHeight
        }
    }
}

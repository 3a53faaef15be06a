import QtQuick
import QtQuick.Controls
import VantorelKiosk

ConfirmDialogBase {
    id: dialog
    title: "Confirmation"
    primaryButtonText: "Oui"
    secondaryButtonText: "Non"
    onPrimaryButtonClick: dialog.ContentDialog_PrimaryButtonClick()
    onSecondaryButtonClick: dialog.ContentDialog_SecondaryButtonClick()

    Label {
        id: dialogText
        objectName: "dialogText"
        text: dialog.text
        width: 480
        visible: text.length > 0
        wrapMode: Text.Wrap
        font.pixelSize: 20
        color: "#1b1f24"
    }
}

import QtQuick
import QtQuick.Controls
import KioskPlatform

MessageDialogBase {
    id: dialog

    Label {
        objectName: "content"
        width: 480
        text: dialog.content
        wrapMode: Text.Wrap
        font.pixelSize: 20
    }
}

import QtQuick
import QtQuick.Controls
import VantorelKiosk

SiteViewAlertBase {
    id: dialog

    Label {
        objectName: "content"
        width: 480
        text: dialog.content
        wrapMode: Text.Wrap
        font.pixelSize: 20
    }
}

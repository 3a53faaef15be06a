import QtQuick
import QtQuick.Controls
import VantorelKiosk

KioskTitleBase {
    id: control
    implicitWidth: titleText.implicitWidth
    implicitHeight: titleText.implicitHeight

    Label {
        id: titleText
        objectName: "TitleText"
        anchors.fill: parent
        text: control.shownTitle
        font.family: KioskStyle.fontFamily
        font.pixelSize: KioskStyle.titleSize
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}

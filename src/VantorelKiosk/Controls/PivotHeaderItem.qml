import QtQuick
import VantorelKiosk

PivotHeaderItemBase {
    id: header
    property alias text: label.text
    property bool selected: false
    signal clicked()
    implicitWidth: label.implicitWidth + 48
    implicitHeight: 64

    Text {
        id: label
        anchors.centerIn: parent
        font.family: KioskStyle.fontFamily
        font.pixelSize: KioskStyle.headingSize
        font.weight: header.selected ? Font.DemiBold : Font.Normal
        color: header.selected ? KioskStyle.text : KioskStyle.mutedText
    }
    Rectangle {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 16, label.implicitWidth + 16)
        height: 4
        radius: 2
        visible: header.selected
        color: KioskStyle.accent
    }
    TapHandler {
        onTapped: header.clicked()
    }
}

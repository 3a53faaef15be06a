import QtQuick
import QtQuick.Controls
import KioskPlatform
import VantorelKiosk

MainPageBase {
    id: page

    NavigationFrame {
        id: mainFrame
        objectName: "mainFrame"
        anchors.fill: parent
    }

    RoundButton {
        id: configButton
        objectName: "configButton"
        visible: page.configButtonVisible
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: 56
        height: 56
        z: 10
        opacity: down ? 0.95 : 0.55
        text: "\u2699"
        font.pixelSize: 28
        onClicked: page.configButton_Click()
    }
}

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
        visible: page.configButtonShown
        // In the corner that the library's menu header keeps free for it.
        x: KioskStyle.paneWidth - KioskStyle.shellCorner + (KioskStyle.shellCorner - width) / 2
        y: (KioskStyle.paneHeaderHeight - height) / 2
        width: KioskStyle.shellCornerButton
        height: KioskStyle.shellCornerButton
        z: 10
        background: Rectangle {
            radius: width / 2
            color: configButton.down ? KioskStyle.panePressed : KioskStyle.paneRaised
        }
        contentItem: KioskIcon { name: "settings"; color: KioskStyle.paneText }
        onClicked: page.configButton_Click()
    }
}

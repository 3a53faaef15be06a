import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KioskPlatform
import OrvoKeyboard
import VantorelKiosk
import VantorelKiosk.Viewers

SiteViewPageBase {
    id: page

    FontLoader {
        id: symbols
        source: "qrc:/fonts/MaterialIcons-Regular.ttf"
    }

    Rectangle {
        id: toolbarGrid
        objectName: "toolbarGrid"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: page.barSize
        color: "#263238"

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 12

            ToolbarButton {
                id: homeBtn
                objectName: "homeBtn"
                text: "\ue88a"
                onClicked: page.homeBtn_Click()
            }
            ToolbarButton {
                id: backBtn
                objectName: "backBtn"
                text: "\ue5c4"
                onClicked: page.backBtn_Click()
            }
            Item { Layout.fillWidth: true }
            ToolbarButton {
                id: closeBtn
                objectName: "closeBtn"
                text: page.keyboard.buttonText
                onClicked: page.closeBtn_Click()
            }
            ToolbarButton {
                id: configButton
                objectName: "configButton"
                text: "\ue8b8"
                onClicked: page.configButton_Click()
            }
        }
    }

    KioskWebView {
        id: mainWebView
        objectName: "mainWebView"
        anchors.top: toolbarGrid.bottom
        anchors.bottom: kbExpander.top
        anchors.left: parent.left
        anchors.right: parent.right
    }

    // The keyboard's expander: it opens upwards from the bottom edge.
    Rectangle {
        color: "#263238"
        id: kbExpander
        objectName: "kbExpander"
        property bool expanded: page.keyboard.expanded
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: expanded ? kb.implicitHeight : 0
        clip: true

        OnScreenKeyboard {
            id: kb
            objectName: "kb"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: Math.min(implicitWidth, parent.width)
            height: implicitHeight
        }
    }

    component ToolbarButton: Button {
        Layout.fillHeight: true
        Layout.topMargin: 8
        Layout.bottomMargin: 8
        Layout.preferredWidth: Math.max(height * 1.2, implicitContentWidth + 32)
        font.family: symbols.font.family
        font.pixelSize: Math.max(24, height * 0.45)
        contentItem: Text {
            text: parent.text
            font: parent.font
            color: parent.down ? "#b0bec5" : "#ffffff"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: 8
            color: parent.down ? "#37474f" : "#455a64"
        }
    }
}

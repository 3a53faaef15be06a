import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KioskPlatform
import OrvoKeyboard
import VantorelKiosk
import VantorelKiosk.Viewers

BrowserControlBase {
    id: control

    // The control's turn, about its centre point in the screen plane: after a quarter or half turn it
    // covers exactly the place its layout gives it.
    transform: Rotation {
        objectName: "controlRotation"
        origin.x: control.CenterPoint.x
        origin.y: control.CenterPoint.y
        axis.x: control.RotationAxis.x
        axis.y: control.RotationAxis.y
        axis.z: control.RotationAxis.z
        angle: control.Rotation
    }

    // The web view the control makes when it is built, in webGrid.
    property Component webViewComponent: Component {
        KioskWebView {
            anchors.fill: parent
        }
    }

    FontLoader {
        id: symbols
        source: "qrc:/fonts/MaterialIcons-Regular.ttf"
    }

    Rectangle {
        id: mainGrid
        objectName: "mainGrid"
        anchors.fill: parent
        color: "#ffffff"
        clip: true

        Rectangle {
            id: toolbarGrid
            objectName: "toolbarGrid"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 64
            color: "#263238"

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                spacing: 8

                ToolbarButton {
                    id: homeBtn
                    objectName: "homeBtn"
                    text: "\ue88a"
                    onClicked: control.homeBtn_Click()
                }
                ToolbarButton {
                    id: backBtn
                    objectName: "backBtn"
                    text: "\ue5c4"
                    onClicked: control.backBtn_Click()
                }
                Item { Layout.fillWidth: true }
                ToolbarButton {
                    id: closeBtn
                    objectName: "closeBtn"
                    text: control.keyboard.buttonText
                    onClicked: control.closeBtn_Click()
                }
            }
        }

        // Holds the web view that the control makes when it is built.
        Item {
            id: webGrid
            objectName: "webGrid"
            anchors.top: toolbarGrid.bottom
            anchors.bottom: kbExpander.top
            anchors.left: parent.left
            anchors.right: parent.right
        }

        // The keyboard's expander: it opens upwards from the control's bottom edge.
        Rectangle {
            id: kbExpander
            objectName: "kbExpander"
            property bool expanded: control.keyboard.expanded
            color: "#263238"
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: expanded ? Math.min(kb.implicitHeight, parent.height * 0.6) : 0
            clip: true

            OnScreenKeyboard {
                id: kb
                objectName: "kb"
                visible: false
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: Math.min(implicitWidth, parent.width)
                height: Math.min(implicitHeight, control.height * 0.6)
            }
        }
    }

    component ToolbarButton: Button {
        Layout.fillHeight: true
        Layout.topMargin: 6
        Layout.bottomMargin: 6
        Layout.preferredWidth: Math.max(56, implicitContentWidth + 24)
        font.family: symbols.font.family
        font.pixelSize: 28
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

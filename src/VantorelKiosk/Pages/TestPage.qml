import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VantorelKiosk
import VantorelKiosk.Viewers

TestPageBase {
    id: page

    // The browsers keep the sizes the page gives them: set once here, then by UpdateSize.
    Item {
        id: browsers
        anchors.top: parent.top
        anchors.bottom: tools.top
        anchors.left: parent.left
        anchors.right: parent.right

        BrowserControl {
            id: browser1
            objectName: "browser1"
            Component.onCompleted: {
                width = page.width * 0.5
                height = page.height - tools.height
            }
        }
        BrowserControl {
            id: browser2
            objectName: "browser2"
            Component.onCompleted: {
                x = page.width * 0.5
                width = page.width * 0.5
                height = page.height - tools.height
            }
        }
    }

    RowLayout {
        id: tools
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        height: 72
        spacing: 12

        TextField { id: inX; objectName: "inX"; placeholderText: "x"; Layout.preferredWidth: 96; Layout.preferredHeight: 56 }
        TextField { id: inY; objectName: "inY"; placeholderText: "y"; Layout.preferredWidth: 96; Layout.preferredHeight: 56 }
        TextField { id: inZ; objectName: "inZ"; placeholderText: "z"; Layout.preferredWidth: 96; Layout.preferredHeight: 56 }
        Button {
            id: rotate
            objectName: "rotate"
            text: "Tourner"
            Layout.preferredHeight: 56
            Layout.preferredWidth: 140
            onClicked: page.rotate_Click()
        }
        Button {
            id: reset
            objectName: "reset"
            text: "Réinitialiser"
            Layout.preferredHeight: 56
            Layout.preferredWidth: 160
            onClicked: page.reset_Click()
        }
    }
}

import QtQuick
import QtQuick.Layouts
import VantorelKiosk

// Tabs: one header per page above the pages. Each page names its header with a `header` property.
Item {
    id: pivot
    default property alias pages: stack.data
    property int currentIndex: 0
    readonly property int count: stack.count

    PivotHeaderPanel {
        id: headerPanel
        objectName: "headerPanel"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 64
        clip: true

        Repeater {
            model: stack.count
            PivotHeaderItem {
                required property int index
                text: stack.children[index] && stack.children[index].header !== undefined ? stack.children[index].header : ""
                selected: pivot.currentIndex === index
                onClicked: pivot.currentIndex = index
            }
        }
    }

    Rectangle {
        anchors.top: headerPanel.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 1
        color: KioskStyle.cardBorder
    }

    StackLayout {
        id: stack
        anchors.top: headerPanel.bottom
        anchors.topMargin: 1
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        currentIndex: pivot.currentIndex
    }
}

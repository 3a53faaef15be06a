import QtQuick
import QtQuick.Controls
import VantorelKiosk

// One entry of the library's menu: a large touch row. A tap on a category expands or collapses it;
// its nested entries are rows of the menu's own, below it.
Item {
    id: entry
    property var navigationView: null
    property var record: null
    property var invokedItem: record
    property int depth: 0
    property string content: ""
    property string iconName: ""
    property var menuItemsSource: null
    // The menu's row state, handed down by the row that holds this entry.
    readonly property bool expanded: parent ? parent.entryExpanded === true : false
    property bool isSettingsItem: false
    readonly property bool hasChildren: menuItemsSource !== null && menuItemsSource !== undefined
                                        && menuItemsSource.count > 0
    readonly property bool selected: navigationView !== null && navigationView.selectedItem === (isSettingsItem ? entry : record)

    width: parent ? parent.width : 0
    height: row.height

    Rectangle {
        id: row
        objectName: "menuRow"
        width: entry.width
        height: KioskStyle.touchTarget
        color: tap.pressed ? KioskStyle.panePressed : (entry.selected ? KioskStyle.paneRaised : "transparent")
        Behavior on color { ColorAnimation { duration: 90 } }

        Rectangle {
            visible: entry.selected
            width: 5
            height: parent.height - 20
            radius: 2
            anchors.verticalCenter: parent.verticalCenter
            color: KioskStyle.accent
        }

        Row {
            anchors.fill: parent
            anchors.leftMargin: 24 + entry.depth * 28
            anchors.rightMargin: 16
            spacing: 16
            KioskIcon {
                name: entry.iconName
                color: entry.selected ? KioskStyle.accent : KioskStyle.paneMuted
                width: 28
                height: 28
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                text: entry.content
                color: KioskStyle.paneText
                font.family: KioskStyle.fontFamily
                font.pixelSize: KioskStyle.bodySize
                font.bold: entry.selected
                elide: Text.ElideRight
                width: parent.width - 28 - 16 - (chevron.visible ? chevron.width + 16 : 0)
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        KioskIcon {
            id: chevron
            visible: entry.hasChildren
            name: "chevron"
            color: KioskStyle.paneMuted
            width: 24
            height: 24
            rotation: entry.expanded ? 90 : 0
            Behavior on rotation { NumberAnimation { duration: 150 } }
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
        }
        TapHandler {
            id: tap
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: {
                if (entry.hasChildren && entry.navigationView)
                    entry.navigationView.toggleExpanded(entry.record)
                if (entry.navigationView)
                    entry.navigationView.invoke(entry)
            }
        }
    }
}

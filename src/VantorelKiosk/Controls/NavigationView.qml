import QtQuick
import QtQuick.Controls
import VantorelKiosk

// The library's menu pane beside its content: a header with the back button and the logo, the tree
// of entries (scrolled by a finger), the footer entries and the settings item.
Item {
    id: nav
    property ContentList menuItemsSource: null
    property var footerMenuItems: []
    property var templateSelector: null
    property var selectedItem: null
    property string settingsItemContent: ""
    property bool canGoBack: false
    property alias header: headerSlot.data
    default property alias content: contentArea.data
    readonly property alias settingsItem: settingsEntry
    property int paneWidth: KioskStyle.paneWidth
    // Width kept free at the right end of the header, for a button laid over it from outside.
    property int headerReserve: 0

    signal itemInvoked(var invokedItem, bool isSettingsInvoked)
    signal backRequested()
    signal loaded()

    // Whether the category `record` shows its entries below it.
    function setExpanded(record, expanded) {
        menuModel.setExpanded(menuModel.rowOf(record), expanded)
    }
    function toggleExpanded(record) {
        menuModel.toggleExpanded(menuModel.rowOf(record))
    }

    // Selection follows the tap, as the menu's invocation reads it.
    function invoke(entry) {
        selectedItem = entry.isSettingsItem ? entry : entry.record
        itemInvoked(entry.invokedItem, entry.isSettingsItem)
    }

    Component.onCompleted: loaded()

    Rectangle {
        id: pane
        width: nav.paneWidth
        height: parent.height
        color: KioskStyle.paneColor

        Item {
            id: headerBar
            width: parent.width
            height: KioskStyle.paneHeaderHeight

            RoundButton {
                id: backButton
                objectName: "backButton"
                width: KioskStyle.touchTarget
                height: KioskStyle.touchTarget
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                enabled: nav.canGoBack
                opacity: enabled ? 1 : 0.35
                background: Rectangle {
                    radius: width / 2
                    color: backButton.down ? KioskStyle.panePressed : KioskStyle.paneRaised
                }
                contentItem: KioskIcon { name: "back"; color: KioskStyle.paneText }
                onClicked: nav.backRequested()
            }
            Item {
                id: headerSlot
                anchors.left: backButton.right
                anchors.leftMargin: 20
                anchors.right: parent.right
                anchors.rightMargin: 20 + nav.headerReserve
                anchors.top: parent.top
                anchors.bottom: parent.bottom
            }
        }

        // Virtualized: delegates exist for the rows in view only, so a tree of many thousand
        // records shows at once. The rows are the root records and, below each expanded category,
        // its children; expanding a category adds its rows.
        ListView {
            id: menu
            objectName: "menuFlickable"
            anchors.top: headerBar.bottom
            anchors.bottom: footer.top
            width: parent.width
            clip: true
            boundsBehavior: Flickable.DragOverBounds
            flickDeceleration: 2500
            ScrollIndicator.vertical: ScrollIndicator { }
            model: ContentTreeModel {
                id: menuModel
                itemsSource: nav.menuItemsSource
            }
            delegate: Loader {
                property var entryRecord: model.record
                property var navigationView: nav
                property int depth: model.depth
                property bool entryExpanded: model.expanded
                width: menu.width
                sourceComponent: nav.templateSelector ? nav.templateSelector.SelectTemplateCore(model.record) : null
            }
        }

        Column {
            id: footer
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            width: parent.width
            Rectangle {
                width: parent.width - 48
                x: 24
                height: 1
                color: KioskStyle.panePressed
            }
            Item { width: 1; height: 8 }
            Repeater {
                model: nav.footerMenuItems
                delegate: Loader {
                    property var entryRecord: modelData
                    property var navigationView: nav
                    property int depth: 0
                    width: footer.width
                    sourceComponent: nav.templateSelector ? nav.templateSelector.SelectTemplateCore(modelData) : null
                }
            }
            MenuEntry {
                id: settingsEntry
                objectName: "settingsItem"
                navigationView: nav
                isSettingsItem: true
                invokedItem: settingsEntry
                content: nav.settingsItemContent
                iconName: "settings"
            }
        }
    }

    Item {
        id: contentArea
        anchors.left: pane.right
        anchors.right: parent.right
        height: parent.height
    }
}

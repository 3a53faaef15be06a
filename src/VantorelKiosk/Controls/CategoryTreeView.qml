import QtQuick
import QtQuick.Controls
import VantorelKiosk

// The category tree of the administration page: a virtualized list of the tree's shown rows, with
// touch reordering (press and hold a row, then drag it before, after or into a category; a marker
// shows where it will land) and a drop area for records dragged in from elsewhere.
ListView {
    id: tree

    property alias itemsSource: treeModel.itemsSource
    property alias treeModel: treeModel
    property var templateSelector: null
    // The record of the selected row, or null.
    readonly property var selectedRecord: currentIndex >= 0 ? treeModel.recordAt(currentIndex) : null
    readonly property int rowHeight: 56
    readonly property int indentation: 32

    // Reordering state.
    property int dragFrom: -1
    property int dropRow: -1
    property int dropPosition: ContentTreeModel.Before
    readonly property bool reordering: dragFrom >= 0
    // A record dragged in from outside is over the tree.
    readonly property bool containsDrag: externalDrops.containsDrag
    property real dragY: 0

    // Records dragged in from outside the tree.
    signal externalDragEntered(var drag)
    signal externalDropped(var drop)

    clip: true
    currentIndex: -1
    interactive: !reordering
    boundsBehavior: Flickable.StopAtBounds
    highlightMoveDuration: 0
    ScrollBar.vertical: ScrollBar { }

    model: ContentTreeModel { id: treeModel }

    function selectRow(row) {
        currentIndex = row
    }

    function beginReorder(row) {
        currentIndex = row
        dragFrom = row
        dropRow = -1
    }

    // `y` in the tree's own coordinates.
    function updateReorder(y) {
        dragY = y
        const row = indexAt(10, y + contentY)
        if (row < 0) {
            dropRow = -1
            return
        }
        const item = itemAtIndex(row)
        const within = (y + contentY - item.y) / item.height
        let position = within < 0.5 ? ContentTreeModel.Before : ContentTreeModel.After
        if (treeModel.recordAt(row).isCategory && within >= 0.25 && within <= 0.75)
            position = ContentTreeModel.Into
        if (treeModel.canMove(dragFrom, row, position)) {
            dropRow = row
            dropPosition = position
        } else {
            dropRow = -1
        }
    }

    function endReorder() {
        const from = dragFrom, to = dropRow, position = dropPosition
        const moved = treeModel.recordAt(from)
        dragFrom = -1
        dropRow = -1
        // The moved record stays selected.
        if (to >= 0 && treeModel.moveRow(from, to, position))
            currentIndex = treeModel.rowOf(moved)
    }

    delegate: Rectangle {
        id: row
        required property int index
        required property var record
        required property int depth
        required property bool isCategory
        required property bool expanded
        required property bool hasChildren

        width: ListView.view.width
        height: tree.rowHeight
        color: ListView.isCurrentItem ? KioskStyle.cardPressed : (index % 2 ? "#fafbfc" : KioskStyle.cardColor)
        opacity: tree.dragFrom === index ? 0.5 : 1

        Button {
            id: chevron
            objectName: "expandButton"
            visible: row.isCategory
            x: row.depth * tree.indentation
            width: KioskStyle.minimumTarget
            height: KioskStyle.minimumTarget
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            enabled: row.hasChildren
            text: row.expanded ? "\u25BE" : "\u25B8"
            font.pixelSize: KioskStyle.bodySize
            onClicked: tree.treeModel.toggleExpanded(row.index)
        }

        Loader {
            id: content
            // Templates find their record here.
            readonly property var record: row.record
            x: row.depth * tree.indentation + KioskStyle.minimumTarget + 4
            width: parent.width - x
            height: parent.height
            sourceComponent: tree.templateSelector ? tree.templateSelector.SelectTemplateCore(row.record) : null
        }

        MouseArea {
            anchors.fill: content
            pressAndHoldInterval: 450
            onClicked: tree.selectRow(row.index)
            onPressAndHold: mouse => {
                tree.beginReorder(row.index)
                tree.updateReorder(mapToItem(tree, mouse.x, mouse.y).y)
            }
            onPositionChanged: mouse => {
                if (tree.reordering)
                    tree.updateReorder(mapToItem(tree, mouse.x, mouse.y).y)
            }
            onReleased: if (tree.reordering) tree.endReorder()
            onCanceled: { tree.dragFrom = -1; tree.dropRow = -1 }
        }
    }

    // Where the dragged row will land: a line between rows, or a frame around the category.
    Rectangle {
        id: dropMarker
        objectName: "dropMarker"
        readonly property var target: tree.dropRow >= 0 ? tree.itemAtIndex(tree.dropRow) : null
        visible: tree.reordering && target !== null
        z: 10
        color: tree.dropPosition === ContentTreeModel.Into ? "#333ba7b5" : KioskStyle.accent
        border.color: KioskStyle.accent
        border.width: tree.dropPosition === ContentTreeModel.Into ? 3 : 0
        x: target ? target.x + tree.indentation * target.depth : 0
        width: tree.width - x
        height: tree.dropPosition === ContentTreeModel.Into ? tree.rowHeight : 4
        y: !target ? 0 : target.y - tree.contentY
           + (tree.dropPosition === ContentTreeModel.Before ? -2
              : tree.dropPosition === ContentTreeModel.After ? tree.rowHeight - 2 : 0)
        parent: tree
    }

    // Near an edge, a dragged row scrolls the tree.
    Timer {
        interval: 16
        repeat: true
        running: tree.reordering && (tree.dragY < tree.rowHeight || tree.dragY > tree.height - tree.rowHeight)
        onTriggered: {
            const step = tree.dragY < tree.rowHeight ? -12 : 12
            tree.contentY = Math.max(0, Math.min(tree.contentHeight - tree.height, tree.contentY + step))
            tree.updateReorder(tree.dragY)
        }
    }

    DropArea {
        id: externalDrops
        objectName: "treeDropArea"
        parent: tree
        anchors.fill: parent
        onEntered: drag => tree.externalDragEntered(drag)
        onDropped: drop => tree.externalDropped(drop)
    }
}

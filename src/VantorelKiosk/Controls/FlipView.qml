import QtQuick
import QtQuick.Controls
import VantorelKiosk

// Items side by side, one filling the view at a time; a finger swipes from one to the next. Only the
// shown item and its two neighbours exist, so a long list costs no more than a short one.
Item {
    id: flip
    property var itemsSource: null
    property int selectedIndex: 0
    property Component delegate
    readonly property alias currentIndex: list.currentIndex
    readonly property alias count: list.count
    readonly property alias moving: list.moving
    readonly property alias currentItem: list.currentItem
    // Whether the view has stood at the selected index since it was given items. A view starts at
    // the first index: delegates made before it is placed are not what is shown, and can wait.
    readonly property alias placed: list.placed

    function showIndex(index) {
        if (list.count === 0)
            return
        const i = Math.max(0, Math.min(index, list.count - 1))
        list.currentIndex = i
        list.positionViewAtIndex(i, ListView.Beginning)
        // Once the caller is done: the items and the index may be given one after the other.
        Qt.callLater(list.markPlaced)
    }
    function next() { if (list.currentIndex < list.count - 1) list.currentIndex += 1 }
    function previous() { if (list.currentIndex > 0) list.currentIndex -= 1 }

    onSelectedIndexChanged: showIndex(selectedIndex)
    onItemsSourceChanged: showIndex(selectedIndex)

    ListView {
        id: list
        objectName: "flipList"
        property bool placed: false
        function markPlaced() { placed = count > 0 }
        anchors.fill: parent
        orientation: ListView.Horizontal
        model: flip.itemsSource
        delegate: flip.delegate
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: 0
        preferredHighlightEnd: width
        highlightMoveDuration: 260
        boundsBehavior: Flickable.StopAtBounds
        flickDeceleration: 4000
        maximumFlickVelocity: 6000
        cacheBuffer: width > 0 ? Math.ceil(width) : 0
        reuseItems: false
        clip: true
        onCountChanged: if (count > 0 && (!placed || (currentIndex !== flip.selectedIndex && flip.selectedIndex < count))) flip.showIndex(flip.selectedIndex)
    }

    component ArrowButton: RoundButton {
        id: arrow
        property string iconName
        width: 72
        height: 72
        anchors.verticalCenter: parent.verticalCenter
        background: Rectangle {
            radius: width / 2
            color: arrow.down ? KioskStyle.viewerControlPressed : KioskStyle.viewerControl
            border.color: "#33ffffff"
        }
        contentItem: KioskIcon { name: arrow.iconName; color: "white"; lineWidth: 2.4 }
    }
    ArrowButton {
        objectName: "previousButton"
        iconName: "previous"
        anchors.left: parent.left
        anchors.leftMargin: 24
        visible: list.currentIndex > 0
        onClicked: flip.previous()
    }
    ArrowButton {
        objectName: "nextButton"
        iconName: "next"
        anchors.right: parent.right
        anchors.rightMargin: 24
        visible: list.currentIndex < list.count - 1
        onClicked: flip.next()
    }
    Rectangle {
        visible: list.count > 1
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        width: position.implicitWidth + 36
        height: 44
        radius: height / 2
        color: KioskStyle.viewerControl
        Label {
            id: position
            anchors.centerIn: parent
            text: (list.currentIndex + 1) + " / " + list.count
            color: "white"
            font.family: KioskStyle.fontFamily
            font.pixelSize: KioskStyle.captionSize
        }
    }
}

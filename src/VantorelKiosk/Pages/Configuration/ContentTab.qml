import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KioskPlatform
import VantorelKiosk
import VantorelKiosk.Viewers

// "Contenu": the category tree on the left, the media grids and the sites on the right. Records are
// dragged from the grids onto the tree (press and hold, then drag); inside the tree, a held row is
// dragged before, after or into a category.
KioskPagePart {
    id: tab
    property string header: "Contenu"
    property ConfigurationPageBase page

    // The record being dragged from a grid, shown under the finger.
    property Item dragProxy: null

    function beginGridDrag(grid, record, scenePoint) {
        const text = tab.page.ListView_DragItemsStarting(grid, [record])
        if (text.length === 0)
            return false
        grid.interactive = false
        strips.interactive = false
        tab.dragProxy = dragProxyComponent.createObject(tab, {
            dragText: text,
            label: record.isCategory ? record.Name : (record.FileName || record.Title || ""),
            thumbnail: record.ThumbnailPath ? ConverterResources.pathToSource(record.ThumbnailPath) : ""
        })
        moveGridDrag(scenePoint)
        tab.dragProxy.Drag.active = true
        return true
    }
    function moveGridDrag(scenePoint) {
        if (!tab.dragProxy)
            return
        const p = tab.mapFromItem(null, scenePoint.x, scenePoint.y)
        tab.dragProxy.x = p.x - tab.dragProxy.width / 2
        tab.dragProxy.y = p.y - tab.dragProxy.height / 2
    }
    function endGridDrag(grid) {
        if (!tab.dragProxy)
            return
        tab.dragProxy.Drag.drop()
        tab.dragProxy.destroy()
        tab.dragProxy = null
        grid.interactive = true
        strips.interactive = true
    }

    Component {
        id: dragProxyComponent
        Rectangle {
            property string dragText
            property string label
            property url thumbnail
            z: 100
            width: 200
            height: 64
            radius: KioskStyle.radius
            color: KioskStyle.paneRaised
            opacity: 0.9
            Drag.keys: ["text/plain"]
            Drag.supportedActions: Qt.CopyAction
            Drag.proposedAction: Qt.CopyAction
            Drag.hotSpot.x: width / 2
            Drag.hotSpot.y: height / 2
            RowLayout {
                anchors.fill: parent
                anchors.margins: 8
                Image {
                    Layout.preferredWidth: 48
                    Layout.preferredHeight: 48
                    source: parent.parent.thumbnail
                    fillMode: Image.PreserveAspectFit
                }
                Label {
                    Layout.fillWidth: true
                    text: parent.parent.label
                    elide: Text.ElideMiddle
                    color: KioskStyle.paneText
                    font.pixelSize: KioskStyle.captionSize
                }
            }
        }
    }

    // The templates of the tree's items. Their texts are set once, when the record arrives: a later
    // rename does not reach them.
    TreeContentTemplateSelector {
        id: treeTemplates
        defaultTemplate: contentTemplate
        categoryTemplate: categoryTemplate
        kioskContentTemplate: contentTemplate
        kioskContentImageTemplate: thumbnailTemplate
        kioskContentVideoTemplate: videoTemplate
        kioskContentSiteTemplate: siteTemplate
        kioskContentPdfTemplate: pdfTemplate
    }
    Component {
        id: thumbnailTemplate
        Item {
            id: thumbnailEntry
            objectName: "thumbnailTemplate"
            readonly property var record: parent ? parent.record : null
            property alias thumbnailSource: thumbnailImage.source
            property alias overlayVisible: thumbnailOverlay.visible
            property alias text: thumbnailLabel.text
            function apply() {
                thumbnailImage.source = record.ThumbnailPath ? ConverterResources.pathToSource(record.ThumbnailPath) : ""
                thumbnailOverlay.visible = ConverterResources.convert(thumbnailEntry, "boolToVisibility", record.Selected, "Visibility") === Visibility.Visible
                thumbnailLabel.text = record.FileName || ""
            }
            onRecordChanged: if (record) apply()
            Component.onCompleted: if (record) apply()
            RowLayout {
                anchors.fill: parent
                spacing: 8
                Item {
                    Layout.preferredWidth: 48
                    Layout.preferredHeight: 48
                    Image {
                        id: thumbnailImage
                        anchors.fill: parent
                        sourceSize.width: 96
                        sourceSize.height: 96
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                    }
                    Rectangle {
                        id: thumbnailOverlay
                        anchors.fill: parent
                        color: "#553ba7b5"
                        border.color: KioskStyle.accent
                        border.width: 2
                        visible: false
                    }
                }
                Label {
                    id: thumbnailLabel
                    Layout.fillWidth: true
                    elide: Text.ElideMiddle
                    font.pixelSize: KioskStyle.captionSize
                    color: KioskStyle.text
                }
            }
        }
    }
    Component { id: contentTemplate; ContentEntry { glyph: "\ue24d" } }
    Component { id: videoTemplate; ContentEntry { glyph: "\ue04b" } }
    Component { id: pdfTemplate; ContentEntry { glyph: "\ue415" } }
    Component { id: siteTemplate; ContentEntry { glyph: "\ue894" } }
    Component {
        id: categoryTemplate
        Item {
            id: categoryEntry
            objectName: "categoryTemplate"
            readonly property var record: parent ? parent.record : null
            property alias text: categoryLabel.text
            // The category's own list: the tree follows its changes without a new pass.
            property var itemsSource: null
            function apply() {
                categoryLabel.text = record.Name !== undefined && record.Name !== null ? record.Name : ""
                itemsSource = record.Children
            }
            onRecordChanged: if (record) apply()
            Component.onCompleted: if (record) apply()
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Label {
                    text: "\ue2c7"
                    font.family: symbols.font.family
                    font.pixelSize: 24
                    color: KioskStyle.accent
                }
                Label {
                    id: categoryLabel
                    font.pixelSize: KioskStyle.bodySize
                    font.bold: true
                    color: KioskStyle.text
                }
            }
        }
    }

    FontLoader {
        id: symbols
        source: "qrc:/fonts/MaterialIcons-Regular.ttf"
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        ColumnLayout {
            Layout.fillWidth: false
            Layout.preferredWidth: Math.max(320, tab.width * 0.3)
            Layout.fillHeight: true
            spacing: 8

            SectionTitle { text: "Arborescence" }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                TextField {
                    id: categoryBox
                    objectName: "categoryBox"
                    Layout.fillWidth: true
                    implicitHeight: 56
                    font.pixelSize: 20
                    placeholderText: "Nouvelle catégorie"
                    onActiveFocusChanged: if (activeFocus) tab.page.textBox_GotFocus(categoryBox)
                }
                TabButton {
                    id: addcategoryButton
                    objectName: "addcategoryButton"
                    text: "Ajouter"
                    onClicked: tab.page.addcategoryButton_Click()
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: KioskStyle.cardColor
                border.color: categoryTree.containsDrag ? KioskStyle.accent : KioskStyle.cardBorder
                border.width: categoryTree.containsDrag ? 3 : 1
                radius: KioskStyle.radius
                CategoryTreeView {
                    id: categoryTree
                    objectName: "categoryTree"
                    anchors.fill: parent
                    anchors.margins: 4
                    itemsSource: tab.page ? tab.page.kioskContent : null
                    templateSelector: treeTemplates
                    // Records from the grids carry their text on the dragged item.
                    onExternalDragEntered: drag => {
                        const text = drag.source && drag.source.dragText !== undefined ? drag.source.dragText : drag.text
                        drag.accepted = tab.page.categoryTree_DragOver(!!text && text.length > 0)
                        if (drag.accepted)
                            drag.accept(Qt.CopyAction)
                    }
                    onExternalDropped: drop => {
                        const text = drop.source && drop.source.dragText !== undefined ? drop.source.dragText : drop.text
                        tab.page.categoryTree_Drop(text || "", !!text && text.length > 0)
                        drop.accept(Qt.CopyAction)
                    }
                }
            }
            TabButton {
                id: deleteSelectedTreeviewItem
                objectName: "deleteSelectedTreeviewItem"
                Layout.fillWidth: true
                text: "Supprimer la sélection"
                onClicked: tab.page.deleteSelectedTreeviewItem_Click()
            }
        }

        // Each kind is a strip that scrolls sideways; the strips scroll up and down together.
        Flickable {
            id: strips
            objectName: "mediaStrips"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: stripColumn.implicitHeight
            clip: true
            ScrollBar.vertical: ScrollBar { }

        ColumnLayout {
            id: stripColumn
            width: strips.width
            spacing: 8

            MediaSection {
                title: "Images"
                gridName: "imagesGridView"
                buttonName: "addImageButton"
                buttonText: "Importer une image"
                glyph: "\ue3f4"
                list: tab.page ? tab.page.imageList : null
                onAddClicked: tab.page.addImageButton_Click()
            }
            MediaSection {
                title: "Vidéos"
                gridName: "videosGridView"
                buttonName: "addVideoButton"
                buttonText: "Importer une vidéo"
                glyph: "\ue04b"
                list: tab.page ? tab.page.videoList : null
                onAddClicked: tab.page.addVideoButton_Click()
            }
            MediaSection {
                title: "Documents PDF"
                gridName: "pdfGridView"
                buttonName: "addPdfButton"
                buttonText: "Importer un PDF"
                glyph: "\ue415"
                list: tab.page ? tab.page.pdfList : null
                onAddClicked: tab.page.addPdfButton_Click()
            }
            ColumnLayout {
                Layout.fillWidth: true
                SectionTitle { text: "Sites" }
                GridView {
                    id: sitesGridView
                    objectName: "sitesGridView"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 72
                    clip: true
                    flow: GridView.FlowTopToBottom
                    cellWidth: 248
                    cellHeight: 72
                    currentIndex: -1
                    model: tab.page ? tab.page.siteList : null
                    onCurrentIndexChanged: tab.page.GridView_SelectionChanged(sitesGridView)
                    delegate: Rectangle {
                        id: siteEntry
                        objectName: "siteEntry"
                        required property var record
                        required property int index
                        width: 240
                        height: 64
                        radius: KioskStyle.radius
                        color: GridView.isCurrentItem ? KioskStyle.cardPressed : KioskStyle.cardColor
                        border.color: GridView.isCurrentItem ? KioskStyle.accent : KioskStyle.cardBorder
                        Label {
                            anchors.fill: parent
                            anchors.margins: 8
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            font.pixelSize: KioskStyle.captionSize
                            text: siteEntry.record ? (siteEntry.record.Title || siteEntry.record.addressText) : ""
                        }
                        GridDragSource {
                            anchors.fill: parent
                            grid: sitesGridView
                            record: siteEntry.record
                            onTapped: sitesGridView.currentIndex = siteEntry.index
                        }
                    }
                }
            }
        }
        }
    }

    component SectionTitle: Label {
        font.family: KioskStyle.fontFamily
        font.pixelSize: KioskStyle.headingSize
        color: KioskStyle.text
    }

    component TabButton: Button {
        implicitHeight: 56
        implicitWidth: Math.max(120, contentItem.implicitWidth + 40)
        font.pixelSize: 18
    }

    // One of the content templates of the tree: the file name, once.
    component ContentEntry: Item {
        id: entry
        objectName: "contentTemplate"
        property string glyph
        readonly property var record: parent ? parent.record : null
        property alias text: entryLabel.text
        function apply() {
            entryLabel.text = record.FileName || ""
        }
        onRecordChanged: if (record) apply()
        Component.onCompleted: if (record) apply()
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Label {
                text: entry.glyph
                font.family: symbols.font.family
                font.pixelSize: 24
                color: KioskStyle.mutedText
            }
            Label {
                id: entryLabel
                font.pixelSize: KioskStyle.bodySize
                color: KioskStyle.text
            }
        }
    }

    // Press and hold starts a drag of the record towards the tree; a short tap selects it.
    component GridDragSource: MouseArea {
        id: source
        property Item grid
        property var record
        signal tapped()
        pressAndHoldInterval: 450
        preventStealing: tab.dragProxy !== null
        onClicked: tapped()
        onPressAndHold: mouse => {
            tab.page.GridView_PointerPressed(grid)
            tab.beginGridDrag(grid, record, mapToItem(null, mouse.x, mouse.y))
        }
        onPositionChanged: mouse => tab.moveGridDrag(mapToItem(null, mouse.x, mouse.y))
        onReleased: tab.endGridDrag(grid)
        onCanceled: tab.endGridDrag(grid)
    }

    // One media kind: its title, its import button and its grid of cards (delegates only for the
    // cards on screen).
    component MediaSection: ColumnLayout {
        id: section
        property string title
        property string gridName
        property string buttonName
        property string buttonText
        property string glyph
        property var list
        signal addClicked()
        Layout.fillWidth: true
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            SectionTitle { text: section.title }
            Item { Layout.fillWidth: true }
            TabButton {
                objectName: section.buttonName
                text: section.buttonText
                enabled: tab.page ? tab.page.filesReady : false
                onClicked: section.addClicked()
            }
        }
        GridView {
            id: grid
            objectName: section.gridName
            Layout.fillWidth: true
            Layout.preferredHeight: 192
            clip: true
            flow: GridView.FlowTopToBottom
            cellWidth: 192
            cellHeight: 192
            currentIndex: -1
            model: section.list
            onCurrentIndexChanged: tab.page.GridView_SelectionChanged(grid)
            // The card template: the picture, the name and the glyph are set when the record
            // arrives; the overlay follows the record's "Selected" notifications.
            delegate: ContentCard {
                id: card
                required property var record
                required property int index
                width: 184
                height: 184
                dataContext: record
                text: record ? record.DisplayName : ""
                function takeRecord() {
                    card.imageSource = record.ThumbnailPath || ""
                    card.glyph = section.glyph
                    card.ShowOverlay = record.Selected
                    listen(record)
                }
                // The overlay follows the record's notifications for "Selected" or for no name.
                property var listenedRecord: null
                function recordNotified(sender, name) {
                    if (!name || name === "Selected")
                        card.ShowOverlay = card.listenedRecord.Selected
                }
                function listen(next) {
                    if (listenedRecord)
                        listenedRecord.PropertyChanged.disconnect(card.recordNotified)
                    listenedRecord = next
                    if (next)
                        next.PropertyChanged.connect(card.recordNotified)
                }
                onRecordChanged: if (record) takeRecord()
                Component.onCompleted: {
                    if (record)
                        takeRecord()
                    card.tapArea.pressAndHoldInterval = 450
                    card.DeleteClick.connect(sender => tab.page.ContentCard_DeleteClick(sender))
                    card.EditClick.connect(sender => tab.page.ContentCard_EditClick(sender))
                    card.renameBoxFocus.connect(sender => tab.page.textBox_GotFocus(sender))
                }
                Component.onDestruction: listen(null)
                Connections {
                    target: card.tapArea
                    function onClicked() { grid.currentIndex = card.index }
                    function onPressAndHold(mouse) {
                        tab.page.GridView_PointerPressed(grid)
                        if (tab.beginGridDrag(grid, card.record, card.tapArea.mapToItem(null, mouse.x, mouse.y)))
                            card.tapArea.preventStealing = true
                    }
                    function onPositionChanged(mouse) {
                        tab.moveGridDrag(card.tapArea.mapToItem(null, mouse.x, mouse.y))
                    }
                    function onReleased() {
                        card.tapArea.preventStealing = false
                        tab.endGridDrag(grid)
                    }
                    function onCanceled() {
                        card.tapArea.preventStealing = false
                        tab.endGridDrag(grid)
                    }
                }
            }
        }
    }
}

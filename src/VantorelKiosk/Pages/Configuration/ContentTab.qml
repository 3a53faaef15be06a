import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VantorelKiosk

// "Contenu": the category tree on the left, the media grids and the sites on the right. Records are
// dragged from the grids onto the tree.
Item {
    id: tab
    property string header: "Contenu"
    property ConfigurationPageBase page

    RowLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        ColumnLayout {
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
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: KioskStyle.cardColor
                border.color: KioskStyle.cardBorder
                radius: KioskStyle.radius
                ListView {
                    id: categoryTree
                    objectName: "categoryTree"
                    anchors.fill: parent
                    anchors.margins: 4
                    clip: true
                    model: tab.page ? tab.page.kioskContent : null
                    delegate: ItemDelegate {
                        required property var record
                        width: ListView.view.width
                        height: 56
                        font.pixelSize: 20
                        text: record ? (record.isCategory ? record.Name : record.DisplayName) : ""
                    }
                }
            }
            TabButton {
                id: deleteSelectedTreeviewItem
                objectName: "deleteSelectedTreeviewItem"
                Layout.fillWidth: true
                text: "Supprimer la sélection"
            }
        }

        // Each kind is a strip that scrolls sideways; the strips scroll up and down together.
        Flickable {
            id: strips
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
                list: tab.page ? tab.page.imageList : null
            }
            MediaSection {
                title: "Vidéos"
                gridName: "videosGridView"
                buttonName: "addVideoButton"
                buttonText: "Importer une vidéo"
                list: tab.page ? tab.page.videoList : null
            }
            MediaSection {
                title: "Documents PDF"
                gridName: "pdfGridView"
                buttonName: "addPdfButton"
                buttonText: "Importer un PDF"
                list: tab.page ? tab.page.pdfList : null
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
                    model: tab.page ? tab.page.siteList : null
                    delegate: Rectangle {
                        required property var record
                        width: 240
                        height: 64
                        radius: KioskStyle.radius
                        color: KioskStyle.cardColor
                        border.color: KioskStyle.cardBorder
                        Label {
                            anchors.fill: parent
                            anchors.margins: 8
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            font.pixelSize: KioskStyle.captionSize
                            text: record ? (record.Title || record.addressText) : ""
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

    // One media kind: its title, its import button and its grid of cards (delegates only for the
    // cards on screen).
    component MediaSection: ColumnLayout {
        id: section
        property string title
        property string gridName
        property string buttonName
        property string buttonText
        property var list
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
            }
        }
        GridView {
            objectName: section.gridName
            Layout.fillWidth: true
            Layout.preferredHeight: 192
            clip: true
            flow: GridView.FlowTopToBottom
            cellWidth: 192
            cellHeight: 192
            model: section.list
            delegate: ContentCard {
                required property var record
                width: 184
                height: 184
                dataContext: record
                imageSource: record && record.ThumbnailPath ? record.ThumbnailPath : ""
                text: record ? record.DisplayName : ""
                showOverlay: record ? record.Selected : false
                onRenameBoxFocus: (sender) => tab.page.textBox_GotFocus(sender)
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import VantorelKiosk

LibraryContentPageBase {
    id: page

    // A group: its heading and a grid of tiles that grows with its content (the page scrolls).
    component GroupPanel: Column {
        id: panel
        property string heading: ""
        property int count: 0
        width: parent ? parent.width : 0
        spacing: 8
        Row {
            x: 10
            spacing: 12
            Label {
                text: panel.heading
                color: KioskStyle.text
                font.family: KioskStyle.fontFamily
                font.pixelSize: KioskStyle.headingSize
                font.bold: true
            }
            Label {
                anchors.baseline: parent.children[0].baseline
                text: panel.count
                color: KioskStyle.mutedText
                font.family: KioskStyle.fontFamily
                font.pixelSize: KioskStyle.captionSize
            }
        }
    }
    component TileGrid: GridView {
        readonly property int columns: Math.max(1, Math.floor(width / 300))
        width: parent ? parent.width : 0
        height: contentHeight
        interactive: false
        cellWidth: Math.floor(width / columns)
        cellHeight: Math.round(cellWidth * 0.8)
    }

    Flickable {
        id: scroller
        objectName: "scroller"
        anchors.fill: parent
        contentHeight: groups.height + 80
        boundsBehavior: Flickable.DragOverBounds
        flickDeceleration: 2500
        ScrollIndicator.vertical: ScrollIndicator { }

        Column {
            id: groups
            x: 38
            y: 36
            width: scroller.width - 76
            spacing: 32

            Label {
                x: 10
                text: page.categoryName
                visible: text.length > 0
                color: KioskStyle.text
                font.family: KioskStyle.fontFamily
                font.pixelSize: KioskStyle.titleSize
                font.weight: Font.Black
            }

            Label {
                objectName: "emptyText"
                x: 10
                width: parent.width - 20
                visible: text.length > 0
                text: page.emptyText
                wrapMode: Text.Wrap
                color: KioskStyle.mutedText
                font.family: KioskStyle.fontFamily
                font.pixelSize: KioskStyle.bodySize
            }

            GroupPanel {
                id: imagePanel
                objectName: "imagePanel"
                visible: page.imagePanelVisible
                heading: "Images"
                count: imagesContainer.count
                TileGrid {
                    id: imagesContainer
                    objectName: "imagesContainer"
                    model: page.imagesSource
                    delegate: ContentTile {
                        id: pictureTile
                        // Only pictures within a screen of the view are decoded; a category of
                        // hundreds of pictures costs a few screens of tiles.
                        readonly property bool near: {
                            const top = scroller.contentY - scroller.height
                            const bottom = scroller.contentY + 2 * scroller.height
                            const y = imagePanel.y + imagesContainer.y + pictureTile.y + groups.y
                            return y + height > top && y < bottom
                        }
                        width: imagesContainer.cellWidth
                        height: imagesContainer.cellHeight
                        title: model.displayName
                        imageSource: near ? ConverterResources.pictureSource(model.path) : ""
                        iconName: "image"
                        onClicked: page.Container_ItemClick(imagesContainer, model.record)
                    }
                }
            }
            GroupPanel {
                id: videoPanel
                objectName: "videoPanel"
                visible: page.videoPanelVisible
                heading: "Vidéos"
                count: videoContainer.count
                TileGrid {
                    id: videoContainer
                    objectName: "videoContainer"
                    model: page.videosSource
                    delegate: ContentTile {
                        width: videoContainer.cellWidth
                        height: videoContainer.cellHeight
                        title: model.displayName
                        imageSource: ConverterResources.pictureSource(model.thumbnailPath)
                        iconName: "play"
                        iconOnImage: true
                        onClicked: page.Container_ItemClick(videoContainer, model.record)
                    }
                }
            }
            GroupPanel {
                id: pdfPanel
                objectName: "pdfPanel"
                visible: page.pdfPanelVisible
                heading: "Documents"
                count: pdfContainer.count
                TileGrid {
                    id: pdfContainer
                    objectName: "pdfContainer"
                    model: page.pdfsSource
                    delegate: ContentTile {
                        width: pdfContainer.cellWidth
                        height: pdfContainer.cellHeight
                        title: model.displayName
                        imageSource: ConverterResources.pictureSource(model.thumbnailPath)
                        iconName: "pdf"
                        wholePicture: true
                        onClicked: page.Container_ItemClick(pdfContainer, model.record)
                    }
                }
            }
            GroupPanel {
                id: sitePanel
                objectName: "sitePanel"
                visible: page.sitePanelVisible
                heading: "Sites"
                count: siteContainer.count
                TileGrid {
                    id: siteContainer
                    objectName: "siteContainer"
                    model: page.sitesSource
                    delegate: ContentTile {
                        width: siteContainer.cellWidth
                        height: siteContainer.cellHeight
                        title: model.title
                        subtitle: model.record ? model.record.addressText : ""
                        iconName: "site"
                        tinted: true
                        onClicked: page.Container_ItemClick(siteContainer, model.record)
                    }
                }
            }
        }
    }
}

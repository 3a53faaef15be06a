import QtQuick
import QtQuick.Controls
import VantorelKiosk
import VantorelKiosk.Viewers

SiteListPageBase {
    id: sitelistPage
    objectName: "sitelistPage"

    Rectangle {
        anchors.fill: parent
        color: KioskStyle.pageColor
    }

    Image {
        id: backgroundImage
        objectName: "backgroundImage"
        anchors.fill: parent
        source: sitelistPage.backgroundSource
        sourceSize.width: width
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        onStatusChanged: if (status === Image.Error) sitelistPage.backgroundImage_ImageFailed()
    }

    Image {
        id: logoImage
        objectName: "logoImage"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: KioskStyle.spacing
        height: status === Image.Ready ? Math.min(160, sitelistPage.height * 0.2) : 0
        width: parent.width - 2 * KioskStyle.spacing
        source: sitelistPage.logoSource
        sourceSize.height: 160
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        onStatusChanged: if (status === Image.Error) sitelistPage.logoImage_ImageFailed()
    }

    GridView {
        id: tileGrid
        objectName: "tileGrid"

        // At most columnMax columns, and no tile narrower than a comfortable touch target.
        readonly property int columns: Math.max(1, Math.min(Math.floor(sitelistPage.columnMax),
                                                            Math.floor(width / 240)))

        anchors.top: logoImage.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: KioskStyle.spacing
        clip: true
        cellWidth: Math.floor(width / columns)
        cellHeight: Math.max(KioskStyle.touchTarget, Math.min(cellWidth * 0.6, 220))
        model: sitelistPage.tiles

        delegate: Item {
            id: cell
            required property var record
            width: tileGrid.cellWidth
            height: tileGrid.cellHeight

            Rectangle {
                id: tile
                anchors.fill: parent
                anchors.margins: 10
                radius: cell.record.Radius
                color: cell.record.backgroundColor
                // A tile without a colour of its own is still seen as a tile.
                border.width: cell.record.backgroundColor.a < 0.2 ? 2 : 0
                border.color: KioskStyle.cardBorder
                opacity: tapArea.pressed ? 0.75 : 1

                Text {
                    anchors.fill: parent
                    anchors.margins: 16
                    text: cell.record.Title
                    font.family: cell.record.FontFamily
                    font.pixelSize: KioskStyle.headingSize
                    color: sitelistPage.legibleTextColor(cell.record.foregroundColor, cell.record.backgroundColor,
                                                             KioskStyle.pageColor)
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }

                MouseArea {
                    id: tapArea
                    anchors.fill: parent
                    onClicked: sitelistPage.tileGrid_ItemClick(cell.record)
                }
            }
        }
    }
}

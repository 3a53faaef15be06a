import QtQuick
import QtQuick.Controls
import VantorelKiosk

// A tile of the category page: a picture (the file itself or its thumbnail) above the item's name.
Item {
    id: tile
    property string title: ""
    property string subtitle: ""
    property url imageSource
    property string iconName: ""
    property bool iconOnImage: false
    // The whole picture, with margins where its shape differs from the tile's (a document's page);
    // otherwise it fills the tile and its edges are cut.
    property bool wholePicture: false
    // A tile without a picture shows its icon on a tinted ground.
    property bool tinted: false
    signal clicked()

    Rectangle {
        id: card
        anchors.fill: parent
        anchors.margins: 10
        radius: KioskStyle.radius
        color: tap.pressed ? KioskStyle.cardPressed : KioskStyle.cardColor
        border.color: tap.pressed ? KioskStyle.accent : KioskStyle.cardBorder
        border.width: tap.pressed ? 2 : 1
        scale: tap.pressed ? 0.97 : 1
        Behavior on scale { NumberAnimation { duration: 90 } }

        Rectangle {
            id: picture
            x: 8
            y: 8
            width: parent.width - 16
            height: parent.height - 8 - caption.height - 14 - 12
            radius: KioskStyle.radius - 4
            color: tile.tinted ? "#dff0f2" : "#e8ecf0"
            clip: true

            Image {
                id: image
                objectName: "tileImage"
                anchors.fill: parent
                source: tile.imageSource
                // Decoded at the tile's size, never at the file's.
                sourceSize.width: width
                sourceSize.height: height
                fillMode: tile.wholePicture ? Image.PreserveAspectFit : Image.PreserveAspectCrop
                asynchronous: true
                cache: false
                visible: status === Image.Ready
            }
            KioskIcon {
                anchors.centerIn: parent
                visible: image.status !== Image.Ready || tile.iconOnImage
                name: image.status === Image.Error && !tile.iconOnImage ? "broken" : tile.iconName
                width: Math.min(parent.width, parent.height) * 0.32
                height: width
                lineWidth: 1.6
                color: image.status === Image.Ready ? "white" : (tile.tinted ? KioskStyle.accent : KioskStyle.mutedText)
                opacity: image.status === Image.Ready ? 0.92 : 0.7
            }
        }
        Column {
            id: caption
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 16
            anchors.bottomMargin: 14
            spacing: 2
            Label {
                width: parent.width
                text: tile.title
                color: KioskStyle.text
                font.family: KioskStyle.fontFamily
                font.pixelSize: KioskStyle.bodySize
                font.bold: true
                elide: Text.ElideRight
            }
            Label {
                width: parent.width
                visible: text.length > 0
                text: tile.subtitle
                color: KioskStyle.mutedText
                font.family: KioskStyle.fontFamily
                font.pixelSize: KioskStyle.captionSize
                elide: Text.ElideMiddle
            }
        }
    }
    TapHandler {
        id: tap
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: tile.clicked()
    }
}

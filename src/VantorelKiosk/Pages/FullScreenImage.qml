import QtQuick
import QtQuick.Controls
import VantorelKiosk

FullScreenImageBase {
    id: page

    Rectangle {
        anchors.fill: parent
        color: KioskStyle.viewerColor
    }

    FlipView {
        id: mainFlip
        objectName: "mainFlip"
        anchors.fill: parent
        itemsSource: page.imageList
        selectedIndex: page.selectedIndex
        delegate: Item {
            id: slide
            width: ListView.view.width
            height: ListView.view.height
            property string fileName: model.fileName

            // The picture on screen is decoded first, alone; the ones beside it are asked for once it
            // is shown (or has failed), on the decoder's lane for pictures off screen, and keep that
            // lane when they are swiped to. Nothing is asked for before the view stands at the
            // selected picture.
            property bool asked: false
            property bool nearby: false
            readonly property bool settled: asked && picture.status !== Image.Loading
            readonly property bool mayAsk: mainFlip.placed && (ListView.isCurrentItem
                || (mainFlip.currentItem !== null && mainFlip.currentItem.settled === true))
            function ask() {
                if (asked || !mayAsk)
                    return
                nearby = !ListView.isCurrentItem
                asked = true
            }
            onMayAskChanged: ask()
            Component.onCompleted: ask()

            Image {
                id: picture
                objectName: "picture"
                anchors.fill: parent
                anchors.margins: 16
                source: slide.asked ? ConverterResources.pictureSource(model.path, slide.nearby) : ""
                // Decoded at the size it is shown; a twelve-megapixel file costs a screenful.
                sourceSize.width: width
                sourceSize.height: height
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                cache: false
                smooth: true
            }
            BusyIndicator {
                anchors.centerIn: parent
                running: !slide.asked || picture.status === Image.Loading
            }
            Column {
                objectName: "placeholder"
                anchors.centerIn: parent
                visible: slide.asked && (picture.status === Image.Error || picture.status === Image.Null)
                spacing: 16
                KioskIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "broken"
                    width: 120
                    height: 120
                    lineWidth: 1.2
                    color: "#8090a0"
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: slide.fileName
                    color: "#b0bcc8"
                    font.family: KioskStyle.fontFamily
                    font.pixelSize: KioskStyle.bodySize
                }
            }
        }
    }
}

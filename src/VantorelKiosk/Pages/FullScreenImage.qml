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

            Image {
                id: picture
                objectName: "picture"
                anchors.fill: parent
                anchors.margins: 16
                source: ConverterResources.pathToSource(model.path)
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
                running: picture.status === Image.Loading
            }
            Column {
                objectName: "placeholder"
                anchors.centerIn: parent
                visible: picture.status === Image.Error || picture.status === Image.Null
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

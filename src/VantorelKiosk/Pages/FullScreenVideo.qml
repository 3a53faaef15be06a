import QtQuick
import QtQuick.Controls
import QtMultimedia
import VantorelKiosk

FullScreenVideoBase {
    id: page

    Rectangle {
        anchors.fill: parent
        color: KioskStyle.viewerColor
    }

    FlipView {
        id: mainFlip
        objectName: "mainFlip"
        anchors.fill: parent
        delegate: Item {
            id: slide
            width: ListView.view.width
            height: ListView.view.height
            readonly property bool shown: ListView.isCurrentItem && !mainFlip.moving
            readonly property bool failed: player.error !== MediaPlayer.NoError || !player.source.toString()
            property string fileName: model.fileName

            MediaPlayer {
                id: player
                objectName: "player"
                source: ConverterResources.convert(slide, "PathToMedia", model.path, "MediaPlaybackSource")
                videoOutput: output
                audioOutput: AudioOutput { }
            }
            VideoOutput {
                id: output
                anchors.fill: parent
                fillMode: VideoOutput.PreserveAspectFit
            }
            // Only the video in view plays; one swiped away stops.
            onShownChanged: shown ? player.play() : player.pause()
            Component.onCompleted: if (shown) player.play()

            TapHandler {
                enabled: !slide.failed
                onTapped: player.playbackState === MediaPlayer.PlayingState ? player.pause() : player.play()
            }
            Rectangle {
                anchors.centerIn: parent
                width: 120
                height: 120
                radius: 60
                visible: !slide.failed && player.playbackState !== MediaPlayer.PlayingState
                color: KioskStyle.viewerControl
                KioskIcon {
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: 5
                    name: "play"
                    width: 60
                    height: 60
                    color: "white"
                }
            }
            Column {
                objectName: "placeholder"
                anchors.centerIn: parent
                visible: slide.failed
                spacing: 16
                KioskIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "video"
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

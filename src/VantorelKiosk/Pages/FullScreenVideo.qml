import QtQuick
import QtQuick.Controls
import QtMultimedia
import VantorelKiosk
import VantorelKiosk.Viewers

FullScreenVideoBase {
    id: page

    Rectangle {
        anchors.fill: parent
        color: KioskStyle.viewerColor
    }

    FlipView {
        id: mainFlip
        objectName: "mainFlip"
        itemsSource: page.videoList
        selectedIndex: page.selectedIndex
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
                // A record without a path has no source: the slide shows its placeholder.
                source: ConverterResources.convert(slide, "PathToMedia", model.path, "MediaPlaybackSource") || ""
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
                objectName: "playPause"
                enabled: !slide.failed
                onTapped: player.playbackState === MediaPlayer.PlayingState ? player.pause() : player.play()
            }
            // How far the video has played: a thin line along the bottom edge that takes no touches.
            Rectangle {
                objectName: "progressBar"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 4
                visible: !slide.failed && player.duration > 0
                color: "#40ffffff"
                Rectangle {
                    objectName: "progressFill"
                    height: parent.height
                    width: player.duration > 0 ? parent.width * Math.min(1, player.position / player.duration) : 0
                    color: KioskStyle.accent
                }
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

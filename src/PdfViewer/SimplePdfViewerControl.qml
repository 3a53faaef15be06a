import QtQuick
import QtQuick.Controls
import PdfViewer

// The pages one below the other in a scrolling area; a pinch, or the wheel with Ctrl held, zooms
// while zoom is enabled. Only the pages near the view are given items.
SimplePdfViewerControlBase {
    id: root

    // The scroll viewer's background.
    Rectangle {
        objectName: "scrollViewerBackground"
        anchors.fill: parent
        color: root.background
    }

    ListView {
        id: scrollViewer
        objectName: "scrollViewer"
        readonly property int zoomMode: root.zoomMode
        property real zoom: 1
        readonly property real minimumZoom: 1
        readonly property real maximumZoom: 4

        function zoomTo(factor) {
            if (zoomMode !== SimplePdfViewerControlBase.Enabled)
                return
            zoom = Math.max(minimumZoom, Math.min(maximumZoom, factor))
        }

        anchors.fill: parent
        clip: true
        spacing: 12
        topMargin: 12
        bottomMargin: 12
        contentWidth: width * zoom
        flickableDirection: Flickable.AutoFlickIfNeeded
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: height
        ScrollIndicator.vertical: ScrollIndicator { }
        ScrollIndicator.horizontal: ScrollIndicator { }

        model: root.pdfPages
        delegate: Item {
            required property var bitmap
            required property int pixelWidth
            required property int pixelHeight
            width: scrollViewer.contentWidth
            height: page.height
            PdfBitmap {
                id: page
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 24 * scrollViewer.zoom
                height: width * pixelHeight / Math.max(1, pixelWidth)
                image: bitmap
            }
        }

        PinchHandler {
            target: null
            enabled: scrollViewer.zoomMode === SimplePdfViewerControlBase.Enabled
            property real startZoom: 1
            onActiveChanged: if (active) startZoom = scrollViewer.zoom
            onActiveScaleChanged: scrollViewer.zoomTo(startZoom * activeScale)
        }
        WheelHandler {
            acceptedModifiers: Qt.ControlModifier
            enabled: scrollViewer.zoomMode === SimplePdfViewerControlBase.Enabled
            onWheel: (event) => scrollViewer.zoomTo(scrollViewer.zoom * (event.angleDelta.y > 0 ? 1.25 : 0.8))
        }
    }
}

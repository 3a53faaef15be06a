import QtQuick
import QtQuick.Controls
import VantorelKiosk
import VantorelKiosk.Viewers

// The pages of a loaded PDF document one below the other, scrolled by a finger, pinched to zoom.
// Pages are rendered, off the UI thread, only while they are near the view.
ListView {
    id: view
    property var document: null
    property real zoom: 1
    readonly property real maximumZoom: 4
    // Room kept free on both sides for controls floating over the view.
    property real reservedSide: 0
    readonly property real pageWidth: Math.max(200, Math.min(width - 64 - 2 * reservedSide, 1100)) * zoom

    model: document ? document.pageCount : 0
    spacing: 24
    topMargin: 32
    bottomMargin: 32
    cacheBuffer: height
    clip: true
    contentWidth: Math.max(width, pageWidth + 64)
    flickableDirection: Flickable.AutoFlickIfNeeded
    boundsBehavior: Flickable.DragOverBounds
    flickDeceleration: 2500
    ScrollIndicator.vertical: ScrollIndicator { }

    delegate: Item {
        readonly property size points: view.document ? view.document.pagePointSize(index) : Qt.size(1, 1)
        width: view.contentWidth
        height: view.pageWidth * points.height / Math.max(1, points.width)
        Rectangle {
            anchors.fill: page
            anchors.margins: -1
            color: "#30000000"
        }
        Rectangle {
            anchors.fill: page
            color: "white"
        }
        PdfPageItem {
            id: page
            objectName: "pdfPage"
            anchors.horizontalCenter: parent.horizontalCenter
            width: view.pageWidth
            height: parent.height
            document: view.document
            page: index
            maximumZoom: view.maximumZoom
        }
    }

    PinchHandler {
        target: null
        property real startZoom: 1
        onActiveChanged: if (active) startZoom = view.zoom
        onActiveScaleChanged: view.zoom = Math.max(1, Math.min(view.maximumZoom, startZoom * activeScale))
    }
}

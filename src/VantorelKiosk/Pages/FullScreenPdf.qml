import QtQuick
import QtQuick.Controls
import VantorelKiosk
import VantorelKiosk.Viewers

FullScreenPdfBase {
    id: page

    Rectangle {
        anchors.fill: parent
        color: "#525b66"
    }

    PdfDocumentView {
        id: pdfViewer
        objectName: "pdfViewer"
        anchors.fill: parent
        document: page.pdfDocument
        reservedSide: pdfFlipViewPrint.visible ? pdfFlipViewPrint.width + 24 : 0
    }

    Button {
        id: pdfFlipViewPrint
        objectName: "pdfFlipViewPrint"
        visible: page.printButtonVisible
        enabled: !page.printing && page.pdfDocument !== null
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 24
        height: KioskStyle.touchTarget
        leftPadding: 24
        rightPadding: 28
        text: "Imprimer"
        font.family: KioskStyle.fontFamily
        font.pixelSize: KioskStyle.bodySize
        background: Rectangle {
            radius: height / 2
            color: pdfFlipViewPrint.down ? KioskStyle.accentPressed : KioskStyle.accent
            opacity: pdfFlipViewPrint.enabled ? 1 : 0.5
        }
        contentItem: Row {
            spacing: 12
            KioskIcon {
                name: "print"
                width: 28
                height: 28
                color: "white"
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                text: pdfFlipViewPrint.text
                font: pdfFlipViewPrint.font
                color: "white"
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        onClicked: page.pdfFlipViewPrint_Click()
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KioskPlatform

// The look shared by every dialog: the page behind is dimmed and takes no touches, the dialog's card
// sits in the middle with its title, its content and its buttons.
Item {
    id: chrome
    property ContentDialog dialog
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "#99000000"
        MouseArea {
            anchors.fill: parent
            // Swallow touches meant for the page behind.
        }
    }

    Rectangle {
        id: card
        objectName: "card"
        anchors.centerIn: parent
        // Whole on any window: the card never grows past the window, nor shrinks below its content
        // while the window is larger than that.
        width: Math.max(0, Math.min(parent.width - 32, Math.max(480, layout.implicitWidth + 64)))
        height: Math.max(0, Math.min(parent.height - 32, layout.implicitHeight + 56))
        radius: 12
        color: "#ffffff"
        border.color: "#d0d4da"

        ColumnLayout {
            id: layout
            anchors.fill: parent
            anchors.margins: 28
            spacing: 20

            Label {
                text: chrome.dialog.title
                visible: text.length > 0
                font.pixelSize: 26
                font.weight: Font.DemiBold
                color: "#1b1f24"
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }

            Item {
                id: contentArea
                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitWidth: childrenRect.width
                implicitHeight: childrenRect.height
                Component.onCompleted: chrome.dialog.contentArea = contentArea
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                Item { Layout.fillWidth: true }
                DialogButton {
                    objectName: "primaryButton"
                    text: chrome.dialog.primaryButtonText
                    visible: text.length > 0
                    enabled: chrome.dialog.isPrimaryButtonEnabled
                    accent: true
                    onClicked: chrome.dialog.clickPrimaryButton()
                }
                DialogButton {
                    objectName: "secondaryButton"
                    text: chrome.dialog.secondaryButtonText
                    visible: text.length > 0
                    onClicked: chrome.dialog.clickSecondaryButton()
                }
                DialogButton {
                    objectName: "closeButton"
                    text: chrome.dialog.closeButtonText
                    visible: text.length > 0
                    onClicked: chrome.dialog.clickCloseButton()
                }
            }
        }
    }

    component DialogButton: Button {
        property bool accent: false
        implicitWidth: Math.max(140, contentItem.implicitWidth + 48)
        implicitHeight: 56
        font.pixelSize: 20
        contentItem: Text {
            text: parent.text
            font: parent.font
            color: !parent.enabled ? "#9aa0a6" : parent.accent ? "#ffffff" : "#1b1f24"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: 8
            color: !parent.enabled ? "#e8eaed"
                 : parent.accent ? (parent.down ? "#0b4f9c" : "#1565c0")
                 : (parent.down ? "#c8ccd2" : "#eceff1")
        }
    }
}

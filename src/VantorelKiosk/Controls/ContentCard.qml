import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VantorelKiosk

ContentCardBase {
    id: contentCard
    objectName: "contentCard"
    implicitWidth: 184
    implicitHeight: 184

    FontLoader {
        id: symbols
        source: "qrc:/fonts/MaterialIcons-Regular.ttf"
    }

    // The tap area, for hosts that start a drag on press and hold.
    property alias tapArea: tapArea

    // Beneath everything: a tap anywhere but on a button toggles the selection.
    MouseArea {
        id: tapArea
        objectName: "tapArea"
        anchors.fill: parent
        onClicked: contentCard.UserControl_Tapped()
    }

    Rectangle {
        anchors.fill: parent
        radius: KioskStyle.radius
        color: KioskStyle.cardColor
        border.color: KioskStyle.cardBorder
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 4

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Image {
                anchors.fill: parent
                source: contentCard.imageUrl
                sourceSize.width: 200
                sourceSize.height: 200
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }
            Label {
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                visible: text.length > 0
                text: contentCard.Glyph
                font.family: symbols.font.family
                font.pixelSize: 24
                color: KioskStyle.mutedText
            }
        }
        Label {
            Layout.fillWidth: true
            text: contentCard.Text
            elide: Text.ElideMiddle
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: KioskStyle.captionSize
            color: KioskStyle.text
        }
    }

    Rectangle {
        id: overlay
        objectName: "overlay"
        anchors.fill: parent
        radius: KioskStyle.radius
        visible: contentCard.ShowOverlay
        color: "#553ba7b5"
        border.color: KioskStyle.accent
        border.width: 4
    }

    Row {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 4
        spacing: 4
        CardButton {
            id: editButton
            objectName: "editButton"
            onClicked: contentCard.editButton_Click()
            Text {
                id: editIcon
                objectName: "editIcon"
                anchors.centerIn: parent
                text: "\ue3c9"
                font.family: symbols.font.family
                font.pixelSize: 24
                color: "white"
            }
        }
        CardButton {
            id: deleteButton
            objectName: "deleteButton"
            onClicked: contentCard.deleteButton_Click()
            Text {
                id: deleteIcon
                objectName: "deleteIcon"
                anchors.centerIn: parent
                text: "\ue872"
                font.family: symbols.font.family
                font.pixelSize: 24
                color: "white"
            }
        }
    }

    Rectangle {
        id: editOverlay
        objectName: "editOverlay"
        anchors.fill: parent
        radius: KioskStyle.radius
        visible: contentCard.editOverlayVisible
        color: "#f01c2530"
        onVisibleChanged: if (visible) renameBox.text = contentCard.Text

        // Touches on the open overlay stay in it.
        MouseArea {
            anchors.fill: parent
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 8
            spacing: 8
            TextField {
                id: renameBox
                objectName: "renameBox"
                Layout.fillWidth: true
                implicitHeight: 48
                font.pixelSize: 18
                placeholderText: "Nouveau nom"
                onActiveFocusChanged: if (activeFocus) contentCard.renameBox_GotFocus()
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 8
                CardButton {
                    // The confirm button.
                    onClicked: contentCard.validateEdit()
                    Text {
                        anchors.centerIn: parent
                        text: "\ue5ca"
                        font.family: symbols.font.family
                        font.pixelSize: 26
                        color: "white"
                    }
                }
                CardButton {
                    id: cancelButton
                    objectName: "cancelButton"
                    onClicked: contentCard.cancelButton_Click()
                    Text {
                        anchors.centerIn: parent
                        text: "\ue5cd"
                        font.family: symbols.font.family
                        font.pixelSize: 26
                        color: "white"
                    }
                }
            }
        }
    }

    component CardButton: AbstractButton {
        implicitWidth: 48
        implicitHeight: 48
        background: Rectangle {
            radius: 24
            color: parent.down ? KioskStyle.accentPressed : "#cc1c2530"
        }
    }
}

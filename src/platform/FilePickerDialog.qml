import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KioskPlatform

// The in-app file chooser: places on the left, the current folder's folders and files on the right.
// A tap opens a folder or chooses a file.
FilePickerDialogBase {
    id: dialog
    title: "Choisir un fichier"
    secondaryButtonText: "Annuler"

    Item {
        id: body
        implicitWidth: Math.max(640, (dialog.parent ? dialog.parent.width : 1024) * 0.8 - 64)
        implicitHeight: Math.max(420, (dialog.parent ? dialog.parent.height : 768) * 0.7 - 180)

        RowLayout {
            anchors.fill: parent
            spacing: 16

            ListView {
                id: places
                objectName: "places"
                Layout.preferredWidth: 240
                Layout.fillHeight: true
                clip: true
                model: dialog.places
                delegate: ItemDelegate {
                    required property var modelData
                    width: ListView.view.width
                    height: 56
                    text: modelData.name
                    font.pixelSize: 18
                    highlighted: dialog.currentFolder === modelData.path
                    onClicked: dialog.openFolder(modelData.path)
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 8

                RowLayout {
                    Layout.fillWidth: true
                    Button {
                        objectName: "upButton"
                        text: "\u2191 Dossier parent"
                        implicitHeight: 56
                        font.pixelSize: 18
                        enabled: dialog.canGoUp
                        onClicked: dialog.goUp()
                    }
                    Label {
                        Layout.fillWidth: true
                        text: dialog.currentFolder
                        elide: Text.ElideMiddle
                        font.pixelSize: 16
                        color: "#455a64"
                    }
                }

                Label {
                    visible: dialog.entries.length === 0
                    text: "Aucun fichier de ce type ici."
                    font.pixelSize: 18
                    color: "#607d8b"
                }

                // Both views create delegates only for what is on screen.
                ListView {
                    id: listView
                    objectName: "entries"
                    visible: !dialog.thumbnailView
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    model: dialog.thumbnailView ? [] : dialog.entries
                    delegate: ItemDelegate {
                        required property var modelData
                        width: ListView.view.width
                        height: 56
                        text: (modelData.isFolder ? "\ud83d\udcc1  " : "") + modelData.name
                        font.pixelSize: 18
                        onClicked: modelData.isFolder ? dialog.openFolder(modelData.path) : dialog.choose(modelData.path)
                    }
                }

                GridView {
                    id: gridView
                    objectName: "thumbnails"
                    visible: dialog.thumbnailView
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    cellWidth: 168
                    cellHeight: 168
                    model: dialog.thumbnailView ? dialog.entries : []
                    delegate: ItemDelegate {
                        required property var modelData
                        width: 160
                        height: 160
                        onClicked: modelData.isFolder ? dialog.openFolder(modelData.path) : dialog.choose(modelData.path)
                        contentItem: ColumnLayout {
                            spacing: 4
                            Item {
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Image {
                                    anchors.fill: parent
                                    visible: modelData.isPicture
                                    source: modelData.isPicture ? modelData.url : ""
                                    sourceSize.width: 150
                                    sourceSize.height: 110
                                    fillMode: Image.PreserveAspectFit
                                    asynchronous: true
                                }
                                Label {
                                    anchors.centerIn: parent
                                    visible: !modelData.isPicture
                                    text: modelData.isFolder ? "\ud83d\udcc1" : "\ud83d\udcc4"
                                    font.pixelSize: 48
                                }
                            }
                            Label {
                                Layout.fillWidth: true
                                text: modelData.name
                                elide: Text.ElideMiddle
                                horizontalAlignment: Text.AlignHCenter
                                font.pixelSize: 14
                            }
                        }
                    }
                }
            }
        }
    }
}

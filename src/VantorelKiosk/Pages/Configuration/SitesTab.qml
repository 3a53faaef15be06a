import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VantorelKiosk

// "Sites": the site list and the whitelist, each with its boxes to add an entry.
Item {
    id: tab
    property string header: "Sites"
    property ConfigurationPageBase page

    RowLayout {
        id: mainStack1
        objectName: "mainStack1"
        anchors.fill: parent
        anchors.margins: 16
        spacing: 24

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 8

            SectionTitle { text: "Sites" }
            TextBox {
                id: titleBox
                objectName: "titleBox"
                placeholderText: "Titre"
            }
            TextBox {
                id: addressBox
                objectName: "addressBox"
                placeholderText: "Adresse (https://…)"
                inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
            }
            ErrorText {
                id: addressError
                objectName: "addressError"
            }
            RowLayout {
                spacing: 8
                ActionButton {
                    id: addSiteBtn
                    objectName: "addSiteBtn"
                    text: "Ajouter le site"
                }
                ActionButton {
                    id: clearSite
                    objectName: "clearSite"
                    text: "Effacer"
                }
            }
            EntryList {
                id: sitesView
                objectName: "sitesView"
                model: tab.page ? tab.page.siteList : null
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 8

            SectionTitle { text: "Liste blanche" }
            TextBox {
                id: waddressBox
                objectName: "WaddressBox"
                placeholderText: "Adresse autorisée"
                inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
            }
            ErrorText {
                id: waddressError
                objectName: "WaddressError"
            }
            RowLayout {
                spacing: 8
                ActionButton {
                    id: waddSiteBtn
                    objectName: "WaddSiteBtn"
                    text: "Ajouter l'adresse"
                }
                ActionButton {
                    id: wclearSite
                    objectName: "WclearSite"
                    text: "Effacer"
                }
            }
            EntryList {
                id: whiteListView
                objectName: "whiteListView"
                model: tab.page ? tab.page.whiteList : null
            }
        }
    }

    component SectionTitle: Label {
        font.family: KioskStyle.fontFamily
        font.pixelSize: KioskStyle.headingSize
        color: KioskStyle.text
    }

    component TextBox: TextField {
        id: box
        Layout.fillWidth: true
        implicitHeight: 56
        font.pixelSize: 20
        onActiveFocusChanged: if (activeFocus) tab.page.textBox_GotFocus(box)
    }

    component ErrorText: Label {
        Layout.fillWidth: true
        visible: text.length > 0
        wrapMode: Text.Wrap
        font.pixelSize: KioskStyle.captionSize
        color: "#c62828"
    }

    component ActionButton: Button {
        implicitHeight: 56
        implicitWidth: Math.max(140, contentItem.implicitWidth + 40)
        font.pixelSize: 18
    }

    component EntryList: ListView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        delegate: ItemDelegate {
            required property var record
            width: ListView.view.width
            height: 56
            font.pixelSize: 18
            text: record ? ((record.Title ? record.Title + " — " : "") + record.addressText) : ""
        }
    }
}

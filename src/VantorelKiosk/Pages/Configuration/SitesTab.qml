import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KioskPlatform
import VantorelKiosk
import VantorelKiosk.Viewers

// "Sites": the site list and the whitelist, each with its boxes to add an entry.
KioskPagePart {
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
                text: tab.page ? tab.page.titleBoxText : ""
                onTextChanged: if (tab.page) tab.page.titleBoxText = text
            }
            TextBox {
                id: addressBox
                objectName: "addressBox"
                placeholderText: "Adresse (https://…)"
                text: tab.page ? tab.page.addressBoxText : ""
                onTextChanged: if (tab.page) tab.page.addressBoxText = text
                inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
            }
            ErrorText {
                id: addressError
                objectName: "addressError"
                text: "Adresse invalide : saisissez une adresse complète, par exemple https://exemple.fr"
                visible: tab.page ? tab.page.addressErrorVisible : false
            }
            RowLayout {
                spacing: 8
                ActionButton {
                    id: addSiteBtn
                    objectName: "addSiteBtn"
                    text: "Ajouter le site"
                    onClicked: tab.page.addSiteBtn_Click()
                }
                ActionButton {
                    id: clearSite
                    objectName: "clearSite"
                    text: "Effacer"
                    onClicked: tab.page.clearSite_Click()
                }
            }
            EntryList {
                id: sitesView
                objectName: "sitesView"
                model: tab.page ? tab.page.siteList : null
                onItemClick: record => tab.page.sitesView_ItemClick(record)
                onDeleteClick: button => tab.page.deleteButton_Click(button)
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
                text: tab.page ? tab.page.waddressBoxText : ""
                onTextChanged: if (tab.page) tab.page.waddressBoxText = text
                inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
            }
            ErrorText {
                id: waddressError
                objectName: "WaddressError"
                text: "Adresse invalide : saisissez une adresse complète, par exemple https://exemple.fr"
                visible: tab.page ? tab.page.waddressErrorVisible : false
            }
            RowLayout {
                spacing: 8
                ActionButton {
                    id: waddSiteBtn
                    objectName: "WaddSiteBtn"
                    text: "Ajouter l'adresse"
                    onClicked: tab.page.WaddSiteBtn_Click()
                }
                ActionButton {
                    id: wclearSite
                    objectName: "WclearSite"
                    text: "Effacer"
                    onClicked: tab.page.WclearSite_Click()
                }
            }
            EntryList {
                id: whiteListView
                objectName: "whiteListView"
                model: tab.page ? tab.page.whiteList : null
                onItemClick: record => tab.page.whiteListView_ItemClick(record)
                onDeleteClick: button => tab.page.WdeleteButton_Click(button)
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
        wrapMode: Text.Wrap
        font.pixelSize: KioskStyle.captionSize
        color: "#c62828"
    }

    component ActionButton: Button {
        implicitHeight: 56
        implicitWidth: Math.max(140, contentItem.implicitWidth + 40)
        font.pixelSize: 18
    }

    // A list of sites: a tap on a row is the list's item click; each row has a delete button whose
    // data context is the row's site.
    component EntryList: ListView {
        id: entryList
        signal itemClick(var record)
        signal deleteClick(var button)
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        delegate: ItemDelegate {
            id: row
            required property var record
            width: ListView.view.width
            height: 56
            font.pixelSize: 18
            rightPadding: rowDelete.width + 16
            text: record ? ((record.Title ? record.Title + " — " : "") + record.addressText) : ""
            onClicked: entryList.itemClick(row.record)
            Button {
                id: rowDelete
                objectName: "rowDeleteButton"
                property var dataContext: row.record
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                height: 48
                text: "\u2715"
                font.pixelSize: 20
                onClicked: entryList.deleteClick(rowDelete)
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import OrvoKeyboard
import VantorelKiosk
import VantorelKiosk.Viewers

// The administration page's frame: the header with the three ways out, warnings, the tabs, and the
// keyboard panel. Each tab is a file of its own under Configuration/.
ConfigurationPageBase {
    id: configPage
    objectName: "ConfigPage"

    // The values the controls start with when the store holds none.
    fontNames: availableFontNames()
    tileBackground: "#ff1565c0"
    tileForeground: "#ffffffff"
    tileRadius: 8
    columnMax: 6

    Rectangle {
        anchors.fill: parent
        color: KioskStyle.pageColor
    }

    Item {
        id: mainGrid
        objectName: "mainGrid"
        anchors.fill: parent

        Rectangle {
            id: headerBar
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 88
            color: KioskStyle.paneColor

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 16
                spacing: 16

                ColumnLayout {
                    spacing: 2
                    Label {
                        text: "Administration"
                        font.family: KioskStyle.fontFamily
                        font.pixelSize: KioskStyle.titleSize
                        color: KioskStyle.paneText
                    }
                    Label {
                        id: versionText
                        objectName: "versionText"
                        text: configPage.versionText
                        font.pixelSize: KioskStyle.captionSize
                        color: KioskStyle.paneMuted
                    }
                }
                Item { Layout.fillWidth: true }
                BusyIndicator {
                    running: configPage.saving || !configPage.filesReady
                    visible: running
                    implicitWidth: 48
                    implicitHeight: 48
                }
                HeaderButton {
                    id: validerBtn
                    objectName: "validerBtn"
                    text: "Valider"
                    accent: true
                    enabled: configPage.filesReady && !configPage.saving
                    onClicked: configPage.validerBtn_Click()
                }
                HeaderButton {
                    id: annulerBtn
                    objectName: "annulerBtn"
                    text: "Annuler"
                    enabled: configPage.filesReady && !configPage.saving
                    onClicked: configPage.annulerBtn_Click()
                }
                HeaderButton {
                    id: quitterBtn
                    objectName: "quitterBtn"
                    text: "Quitter"
                    onClicked: configPage.quitterBtn_Click()
                }
            }
        }

        ColumnLayout {
            id: banners
            anchors.top: headerBar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0

            Banner {
                objectName: "errorBanner"
                visible: configPage.errorText.length > 0
                color: "#fdecea"
                textColor: "#8e1c1c"
                title: "Erreur"
                message: configPage.errorText
            }
            Banner {
                objectName: "treeWarningBanner"
                visible: configPage.treeWarning.length > 0
                color: "#fff4e0"
                textColor: "#7a4b00"
                title: "Attention"
                message: configPage.treeWarning
            }
        }

        Pivot {
            id: mainPivot
            objectName: "mainPivot"
            anchors.top: banners.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            // The keyboard panel takes the bottom: the tabs shrink above it, and the page scrolls the
            // focused box into what is left.
            anchors.bottom: kbPanel.visible ? kbPanel.top : parent.bottom

            ContentTab { page: configPage }
            SitesTab { page: configPage }
            AppearanceTab { page: configPage }
            SettingsTab { page: configPage }
        }

        Rectangle {
            id: kbPanel
            objectName: "kbPanel"
            visible: configPage.keyboardPanelVisible
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: kb.implicitHeight + 16
            color: KioskStyle.paneColor

            // The keyboard sits in the space left of the close button, so neither covers the other.
            Item {
                anchors.left: parent.left
                anchors.right: closeKeyboardButton.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                OnScreenKeyboard {
                    id: kb
                    objectName: "kb"
                    visible: false
                    // The panel has its own close button.
                    isCloseBtnCollapsed: true
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 16)
                    height: implicitHeight
                }
            }
            HeaderButton {
                id: closeKeyboardButton
                objectName: "closeKeyboardButton"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 8
                text: "Fermer"
                onClicked: configPage.closeKeyboardButton_Click()
            }
        }
    }

    component HeaderButton: Button {
        property bool accent: false
        implicitWidth: Math.max(140, contentItem.implicitWidth + 48)
        implicitHeight: 56
        font.family: KioskStyle.fontFamily
        font.pixelSize: 20
        contentItem: Text {
            text: parent.text
            font: parent.font
            color: !parent.enabled ? "#7d8a99" : "#ffffff"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: 8
            color: !parent.enabled ? KioskStyle.paneRaised
                 : parent.accent ? (parent.down ? KioskStyle.accentPressed : KioskStyle.accent)
                 : (parent.down ? KioskStyle.panePressed : KioskStyle.paneRaised)
        }
    }

    component Banner: Rectangle {
        property string title
        property string message
        property color textColor
        Layout.fillWidth: true
        implicitHeight: bannerText.implicitHeight + 24
        Label {
            id: bannerText
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            font.pixelSize: KioskStyle.captionSize
            color: parent.textColor
            text: parent.title + " : " + parent.message
        }
    }
}

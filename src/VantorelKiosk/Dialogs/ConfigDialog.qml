import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import OrvoKeyboard
import VantorelKiosk

ConfigDialogBase {
    id: self
    objectName: "self"
    title: "Configuration"
    primaryButtonText: "Enregistrer"
    secondaryButtonText: "Annuler"
    onPrimaryButtonClick: (sender, args) => self.ContentDialog_PrimaryButtonClick(args)
    onSecondaryButtonClick: self.ContentDialog_SecondaryButtonClick()

    component Caption: Label {
        font.pixelSize: 18
        color: "#3c4043"
    }
    component Box: TextField {
        Layout.fillWidth: true
        implicitHeight: 48
        font.pixelSize: 20
        inputMethodHints: Qt.ImhNoPredictiveText
        onActiveFocusChanged: if (activeFocus) self.box_GotFocus(this)
    }
    component Action: Button {
        implicitHeight: 48
        implicitWidth: Math.max(120, contentItem.implicitWidth + 32)
        font.pixelSize: 18
    }

    ColumnLayout {
        spacing: 16

        RowLayout {
            spacing: 28
            Layout.preferredWidth: kb.implicitWidth

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 1
                Layout.fillWidth: true
                spacing: 8
                Caption { text: "Page d'accueil" }
                Box {
                    id: homepage
                    objectName: "homepage"
                    text: self.homePageText
                    onTextChanged: self.homePageText = text
                    inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoPredictiveText
                }
                RowLayout {
                    spacing: 16
                    ColumnLayout {
                        spacing: 8
                        Layout.preferredWidth: 110
                        Caption { text: "Inactivité (s)" }
                        Box {
                            id: inactivity
                            objectName: "inactivity"
                            text: self.inactivityText
                            onTextChanged: self.inactivityText = text
                        }
                    }
                    ColumnLayout {
                        spacing: 8
                        Layout.fillWidth: true
                        RowLayout {
                            Caption { text: "Barre d'outils"; Layout.fillWidth: true }
                            Caption {
                                objectName: "sliderValue"
                                text: self.valueText(slider1.value)
                                font.weight: Font.DemiBold
                            }
                        }
                        Slider {
                            id: slider1
                            objectName: "slider1"
                            Layout.fillWidth: true
                            implicitHeight: 48
                            from: 0
                            to: 400
                            stepSize: 1
                            value: self.barSize
                            onMoved: self.barSize = value
                        }
                    }
                }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 1
                Layout.fillWidth: true
                spacing: 8
                Caption { text: "Liste blanche" }
                RowLayout {
                    Box {
                        id: whitelistBox
                        objectName: "whitelistBox"
                        inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoPredictiveText
                    }
                    Action {
                        id: whitelistAdd
                        objectName: "whitelistAdd"
                        text: "Ajouter"
                        implicitWidth: 96
                        onClicked: self.whitelistAdd_Click()
                    }
                    Action {
                        id: whitelistRemove
                        objectName: "whitelistRemove"
                        text: "Retirer"
                        implicitWidth: 96
                        enabled: whitelistView.currentIndex >= 0
                        onClicked: self.whitelistRemove_Click()
                    }
                }
                ListView {
                    id: whitelistView
                    objectName: "whitelistView"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 120
                    clip: true
                    model: self.WhiteList
                    currentIndex: -1
                    ScrollIndicator.vertical: ScrollIndicator { }
                    delegate: ItemDelegate {
                        required property int index
                        required property var model
                        width: ListView.view.width
                        height: 48
                        text: model.display
                        font.pixelSize: 18
                        highlighted: ListView.isCurrentItem
                        onClicked: whitelistView.currentIndex = index
                    }
                }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 1
                Layout.fillWidth: true
                spacing: 8
                Action {
                    id: buttonChange
                    objectName: "buttonChange"
                    text: "Changer le mot de passe"
                    Layout.fillWidth: true
                    onClicked: self.buttonChange_Click()
                }
                ColumnLayout {
                    id: passChange
                    objectName: "passChange"
                    visible: self.passChangeVisible
                    Layout.fillWidth: true
                    spacing: 8
                    Box {
                        id: oldPass
                        objectName: "oldPass"
                        placeholderText: "Mot de passe actuel"
                        echoMode: TextInput.Password
                        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                    }
                    RowLayout {
                        Box {
                            id: newPass
                            objectName: "newPass"
                            placeholderText: "Nouveau mot de passe"
                            echoMode: TextInput.Password
                            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                        }
                        Action {
                            id: passChange_button
                            objectName: "passChange_button"
                            text: "Appliquer"
                            implicitWidth: 110
                            onClicked: self.passChange_button_Click()
                        }
                    }
                    Label {
                        id: passError
                        objectName: "passError"
                        visible: self.passErrorVisible
                        text: self.passErrorText
                        color: "#c5221f"
                        font.pixelSize: 17
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                    Label {
                        id: passSuccess
                        objectName: "passSuccess"
                        visible: self.passSuccessVisible
                        text: "Le mot de passe a été modifié."
                        color: "#188038"
                        font.pixelSize: 17
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
            }
        }

        Label {
            objectName: "saveError"
            visible: text.length > 0
            text: self.saveErrorText
            color: "#c5221f"
            font.pixelSize: 18
        }

        OnScreenKeyboard {
            id: kb
            objectName: "kb"
            visible: false
            // The dialog's own buttons close it; the keyboard's close button would have nothing to do.
            isCloseBtnCollapsed: true
            Layout.preferredWidth: implicitWidth
            Layout.preferredHeight: implicitHeight
        }
    }
}

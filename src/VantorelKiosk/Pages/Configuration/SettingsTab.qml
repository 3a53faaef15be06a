import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KioskPlatform
import VantorelKiosk
import VantorelKiosk.Viewers

// "Réglages": inactivity timeout, browser tool bar, administration password, kiosk mode.
KioskPagePart {
    id: tab
    property string header: "Réglages"
    property ConfigurationPageBase page

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: content.implicitHeight + 32
        clip: true
        ScrollBar.vertical: ScrollBar { }

        GridLayout {
            id: content
            x: 24
            y: 16
            width: flick.width - 48
            columns: 2
            columnSpacing: 32
            rowSpacing: 12

            Caption { text: "Retour à l'accueil après (secondes)" }
            TextField {
                id: inactivity
                objectName: "inactivity"
                Layout.preferredWidth: 240
                implicitHeight: 56
                font.pixelSize: 20
                inputMethodHints: Qt.ImhDigitsOnly
                text: tab.page ? tab.page.timeoutText : ""
                onTextChanged: if (tab.page && tab.page.timeoutText !== text) tab.page.timeoutText = text
                onActiveFocusChanged: if (activeFocus) tab.page.textBox_GotFocus(inactivity)
            }

            Caption { text: "Hauteur de la barre du navigateur" }
            RowLayout {
                Slider {
                    id: slider1
                    objectName: "slider1"
                    Layout.preferredWidth: 360
                    implicitHeight: 48
                    from: 48
                    to: 200
                    stepSize: 1
                    value: tab.page ? tab.page.barSize : 100
                    onMoved: tab.page.barSize = value
                }
                Label {
                    objectName: "slider1Text"
                    text: tab.page ? tab.page.sliderValueText(slider1.value) : ""
                    font.pixelSize: KioskStyle.bodySize
                }
            }

            Caption { text: "Mot de passe d'administration" }
            ColumnLayout {
                id: passChange
                objectName: "passChange"
                Layout.fillWidth: true
                spacing: 8
                PasswordBox {
                    id: oldPass
                    objectName: "oldPass"
                    placeholderText: "Mot de passe actuel"
                    onTextChanged: tab.page.oldPassword = text
                }
                PasswordBox {
                    id: newPass
                    objectName: "newPass"
                    placeholderText: "Nouveau mot de passe"
                    onTextChanged: tab.page.newPassword = text
                }
                PasswordBox {
                    id: confirmPass
                    objectName: "confirmPass"
                    placeholderText: "Confirmer le nouveau mot de passe"
                    onTextChanged: tab.page.confirmPassword = text
                }
                Label {
                    id: passError
                    objectName: "passError"
                    Layout.preferredWidth: 360
                    visible: tab.page ? tab.page.passErrorVisible : false
                    wrapMode: Text.Wrap
                    font.pixelSize: KioskStyle.captionSize
                    color: "#c62828"
                    text: tab.page ? tab.page.passErrorText : ""
                }
            }

            Caption { text: "Mode kiosque" }
            Switch {
                id: kioskToggle
                objectName: "kioskToggle"
                implicitHeight: 56
                font.pixelSize: 20
                text: checked ? "Activé" : "Désactivé"
                onCheckedChanged: tab.page.kioskToggle_Toggled(checked)
            }
        }
    }

    component Caption: Label {
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 12
        font.pixelSize: KioskStyle.bodySize
        color: KioskStyle.text
    }

    component PasswordBox: TextField {
        id: box
        Layout.fillWidth: true
        Layout.maximumWidth: 420
        implicitHeight: 56
        font.pixelSize: 20
        echoMode: TextInput.Password
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        onActiveFocusChanged: if (activeFocus) tab.page.Pass_GotFocus(box)
    }
}

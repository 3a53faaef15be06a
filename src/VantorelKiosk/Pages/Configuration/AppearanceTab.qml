import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KioskPlatform
import VantorelKiosk
import VantorelKiosk.Viewers

// "Apparence": the style of the site tiles with its preview, and the logo.
KioskPagePart {
    id: tab
    property string header: "Apparence"
    property ConfigurationPageBase page

    // The font of a preview element: the selected item through the "stringToFont" converter.
    function fontOf(target, item) {
        return item.content.length > 0 ? ConverterResources.convert(target, "stringToFont", item, "FontFamily") : ""
    }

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

            Caption { text: "Police des tuiles" }
            ComboBox {
                id: fontList
                objectName: "fontList"
                Layout.preferredWidth: 360
                implicitHeight: 56
                font.pixelSize: 20
                model: tab.page ? tab.page.fontNames : []
                currentIndex: tab.page ? tab.page.fontIndex : -1
                onActivated: (index) => tab.page.fontIndex = index
            }

            Caption { text: "Couleur des tuiles" }
            ColorPicker {
                id: buttonColorPicker
                objectName: "buttonColorPicker"
                Layout.preferredWidth: 420
                color: tab.page ? tab.page.tileBackground : "black"
                onColorEdited: tab.page.tileBackground = color
                onTextBoxFocused: (box) => tab.page.textBox_GotFocus(box)
            }

            Caption { text: "Couleur du texte" }
            ColorPicker {
                id: textColorPicker
                objectName: "textColorPicker"
                Layout.preferredWidth: 420
                color: tab.page ? tab.page.tileForeground : "white"
                onColorEdited: tab.page.tileForeground = color
                onTextBoxFocused: (box) => tab.page.textBox_GotFocus(box)
            }

            Caption { text: "Arrondi des coins" }
            Slider {
                id: radiusSlider
                objectName: "radiusSlider"
                Layout.preferredWidth: 360
                implicitHeight: 48
                from: 0
                to: 48
                stepSize: 1
                value: tab.page ? tab.page.tileRadius : 0
                onMoved: tab.page.tileRadius = value
            }

            Caption { text: "Colonnes au plus" }
            SpinBox {
                id: columnNumber
                objectName: "columnNumber"
                implicitHeight: 56
                font.pixelSize: 20
                editable: true
                from: 1
                to: 12
                value: tab.page ? tab.page.columnMax : 6
                onValueModified: tab.page.columnMax = value
                onActiveFocusChanged: if (activeFocus) tab.page.columnNumber_GotFocus(columnNumber)
            }

            Caption { text: "Aperçu" }
            // The preview follows the controls; each conversion looks its converter up by key.
            RowLayout {
                spacing: 24
                // fontList has no value path: its selected value is the selected item, whose content
                // is the font's name.
                ComboBoxItem {
                    id: selectedFontItem
                    content: fontList.currentText
                }
                Button {
                    id: exampleButton
                    objectName: "exampleButton"
                    implicitWidth: 240
                    implicitHeight: 120
                    readonly property var cornerRadius: ConverterResources.convert(exampleButton, "doubleToRadius", radiusSlider.value)
                    font.family: tab.fontOf(exampleButton, selectedFontItem)
                    contentItem: Text {
                        text: "Site"
                        font.family: exampleButton.font.family
                        font.pixelSize: 24
                        color: exampleForeground.color
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    // The two brushes of the tile: a frosted background tinted by the tile colour,
                    // and the text's solid colour.
                    QtObject {
                        id: exampleForeground
                        objectName: "exampleButtonForeground"
                        property color color: textColorPicker.Color
                    }
                    background: Rectangle {
                        objectName: "exampleButtonBackground"
                        property color tintColor: buttonColorPicker.Color
                        radius: exampleButton.cornerRadius.topLeft
                        color: "#e8ecf0"
                        clip: true
                        Rectangle {
                            anchors.fill: parent
                            radius: parent.radius
                            color: parent.tintColor
                            opacity: 0.85
                        }
                    }
                }
                Text {
                    id: exampleText
                    objectName: "exampleText"
                    text: "Exemple de texte"
                    font.family: tab.fontOf(exampleText, selectedFontItem)
                    font.pixelSize: 24
                    color: textColorPicker.Color
                }
            }

            Caption { text: "Logo" }
            ColumnLayout {
                spacing: 8
                Image {
                    id: logoImage
                    objectName: "logoImage"
                    Layout.preferredWidth: 240
                    Layout.preferredHeight: 120
                    fillMode: Image.PreserveAspectFit
                    source: tab.page ? tab.page.logoSource : ""
                    sourceSize.width: 480
                    sourceSize.height: 240
                    asynchronous: true
                }
                RowLayout {
                    spacing: 8
                    TextField {
                        id: logoPathBox
                        objectName: "logoPathBox"
                        Layout.preferredWidth: 360
                        implicitHeight: 56
                        font.pixelSize: 18
                        readOnly: true
                        placeholderText: "Aucun logo"
                        text: tab.page ? tab.page.logoPathText : ""
                        onActiveFocusChanged: if (activeFocus) tab.page.textBox_GotFocus(logoPathBox)
                    }
                    Button {
                        id: logoPickerBtn
                        objectName: "logoPickerBtn"
                        implicitHeight: 56
                        font.pixelSize: 18
                        text: "Choisir un logo"
                        onClicked: tab.page.logoPickerBtn_Click()
                    }
                }
            }
        }
    }

    component Caption: Label {
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 12
        font.pixelSize: KioskStyle.bodySize
        color: KioskStyle.text
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VantorelKiosk

// A touch colour chooser: swatches, an opacity slider and the colour as #AARRGGBB text.
// `colorEdited` tells of changes the administrator made; setting `color` from outside raises nothing.
Item {
    id: picker
    property color color: "#ff000000"
    signal colorEdited()
    // The hex box got focus (for the page's keyboard).
    signal textBoxFocused(Item box)

    implicitWidth: 420
    implicitHeight: column.implicitHeight

    readonly property var swatches: ["#000000", "#ffffff", "#1c2530", "#455a64", "#9e9e9e", "#c62828",
        "#ef6c00", "#f9a825", "#2e7d32", "#00838f", "#1565c0", "#6a1b9a"]

    function edit(newColor) {
        picker.color = newColor
        picker.colorEdited()
    }
    function hexOf(c) {
        function two(v) { return ("0" + Math.round(v * 255).toString(16)).slice(-2) }
        return "#" + two(c.a) + two(c.r) + two(c.g) + two(c.b)
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 8

        Flow {
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: picker.swatches
                delegate: AbstractButton {
                    required property string modelData
                    width: 48
                    height: 48
                    onClicked: picker.edit(Qt.rgba(Qt.color(modelData).r, Qt.color(modelData).g,
                                                   Qt.color(modelData).b, picker.color.a))
                    background: Rectangle {
                        radius: 8
                        color: parent.modelData
                        border.width: Qt.colorEqual(Qt.rgba(picker.color.r, picker.color.g, picker.color.b, 1), parent.modelData) ? 4 : 1
                        border.color: Qt.colorEqual(Qt.rgba(picker.color.r, picker.color.g, picker.color.b, 1), parent.modelData) ? KioskStyle.accent : KioskStyle.cardBorder
                    }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Rectangle {
                width: 48
                height: 48
                radius: 8
                color: picker.color
                border.color: KioskStyle.cardBorder
            }
            TextField {
                id: hexBox
                Layout.fillWidth: true
                implicitHeight: 48
                font.pixelSize: 18
                text: picker.hexOf(picker.color)
                validator: RegularExpressionValidator { regularExpression: /#[0-9a-fA-F]{8}|#[0-9a-fA-F]{6}/ }
                onEditingFinished: if (acceptableInput) picker.edit(text)
                onActiveFocusChanged: if (activeFocus) picker.textBoxFocused(hexBox)
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Label {
                text: "Opacité"
                font.pixelSize: 16
            }
            Slider {
                Layout.fillWidth: true
                implicitHeight: 48
                from: 0
                to: 1
                value: picker.color.a
                onMoved: picker.edit(Qt.rgba(picker.color.r, picker.color.g, picker.color.b, value))
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VantorelKiosk

// A colour picker for fingers: a saturation and value area, a hue bar, an alpha bar and a hex box.
ColorPickerBase {
    id: picker

    property alias hexBox: hexField
    readonly property int barHeight: KioskStyle.minimumTarget

    implicitWidth: 320
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 12

        // Saturation grows to the right, value upwards.
        Rectangle {
            id: svArea
            objectName: "saturationValueArea"
            Layout.fillWidth: true
            Layout.preferredHeight: 200
            radius: 6
            color: Qt.hsva(picker.hue, 1, 1, 1)
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#ffffffff" }
                    GradientStop { position: 1; color: "#00ffffff" }
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                gradient: Gradient {
                    GradientStop { position: 0; color: "#00000000" }
                    GradientStop { position: 1; color: "#ff000000" }
                }
            }
            Rectangle {
                width: 28; height: 28; radius: 14
                x: picker.saturation * svArea.width - width / 2
                y: (1 - picker.value) * svArea.height - height / 2
                color: "transparent"
                border.color: picker.value > 0.5 ? "black" : "white"
                border.width: 3
            }
            MouseArea {
                anchors.fill: parent
                preventStealing: true
                function pick(mouse) {
                    picker.setSaturationValue(mouse.x / width, 1 - mouse.y / height)
                }
                onPressed: mouse => pick(mouse)
                onPositionChanged: mouse => pick(mouse)
            }
        }

        Rectangle {
            id: hueBar
            objectName: "hueBar"
            Layout.fillWidth: true
            Layout.preferredHeight: picker.barHeight
            radius: 6
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0 / 6; color: "#ff0000" }
                GradientStop { position: 1 / 6; color: "#ffff00" }
                GradientStop { position: 2 / 6; color: "#00ff00" }
                GradientStop { position: 3 / 6; color: "#00ffff" }
                GradientStop { position: 4 / 6; color: "#0000ff" }
                GradientStop { position: 5 / 6; color: "#ff00ff" }
                GradientStop { position: 6 / 6; color: "#ff0000" }
            }
            Rectangle {
                width: 12; height: parent.height
                x: picker.hue * hueBar.width - width / 2
                color: "transparent"
                border.color: "white"; border.width: 3
            }
            MouseArea {
                anchors.fill: parent
                preventStealing: true
                onPressed: mouse => picker.hue = mouse.x / width
                onPositionChanged: mouse => picker.hue = mouse.x / width
            }
        }

        Item {
            id: alphaBar
            objectName: "alphaBar"
            Layout.fillWidth: true
            Layout.preferredHeight: picker.barHeight
            // A chequered ground shows what the transparency lets through.
            Grid {
                anchors.fill: parent
                clip: true
                columns: Math.ceil(width / 12)
                Repeater {
                    model: Math.ceil(alphaBar.width / 12) * Math.ceil(alphaBar.height / 12)
                    Rectangle {
                        width: 12; height: 12
                        readonly property int columnIndex: index % Math.ceil(alphaBar.width / 12)
                        readonly property int rowIndex: Math.floor(index / Math.ceil(alphaBar.width / 12))
                        color: (columnIndex + rowIndex) % 2 ? "#cccccc" : "#ffffff"
                    }
                }
            }
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Qt.rgba(picker.Color.r, picker.Color.g, picker.Color.b, 0) }
                    GradientStop { position: 1; color: Qt.rgba(picker.Color.r, picker.Color.g, picker.Color.b, 1) }
                }
            }
            Rectangle {
                width: 12; height: parent.height
                x: picker.alpha * alphaBar.width - width / 2
                color: "transparent"
                border.color: "black"; border.width: 3
            }
            MouseArea {
                anchors.fill: parent
                preventStealing: true
                onPressed: mouse => picker.alpha = mouse.x / width
                onPositionChanged: mouse => picker.alpha = mouse.x / width
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Rectangle {
                Layout.preferredWidth: picker.barHeight
                Layout.preferredHeight: picker.barHeight
                radius: 6
                color: picker.Color
                border.color: KioskStyle.cardBorder
            }
            TextField {
                id: hexField
                objectName: "hexBox"
                Layout.fillWidth: true
                Layout.preferredHeight: picker.barHeight
                font.pixelSize: KioskStyle.bodySize
                inputMethodHints: Qt.ImhNoPredictiveText
                property bool invalid: false
                color: invalid ? "#c62828" : KioskStyle.text
                // Follows the colour except while it is being typed.
                Binding on text {
                    value: picker.hexText
                    when: !hexField.activeFocus
                    restoreMode: Binding.RestoreNone
                }
                onTextEdited: invalid = !picker.setHexText(text)
                onActiveFocusChanged: if (activeFocus) picker.textBoxFocused(hexField)
                onEditingFinished: {
                    invalid = false
                    text = picker.hexText
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import OrvoKeyboard

// The touch keyboard: four rows of keys and a space bar under a small tool bar. Every character key shows its key
// model's text and sends that text; the Shift, Caps lock and Special keys light up while their state
// is on, and the layout key names the layout in use.
OnScreenKeyboardBase {
    id: keyboard

    readonly property var vm: keyboard.dataContext
    readonly property var keys: vm ? vm.TheKeyModels : []
    readonly property var keySet: vm ? vm.KB : null
    readonly property bool shiftOn: vm ? vm.IsShiftLock : false
    readonly property bool capsOn: vm ? vm.IsCapsLock : false
    readonly property bool specialOn: vm ? vm.IsSpecialLock : false

    readonly property real gap: 6
    readonly property real margin: 10
    readonly property real keyHeight: 60
    readonly property real toolsHeight: 52
    readonly property string glyphFont: "Lato"
    // Lato has no arrows or keyboard symbols; these captions come from DejaVu Sans.
    readonly property string symbolFont: "DejaVu Sans"

    implicitWidth: 15 * 62 + 13 * gap + 2 * margin
    implicitHeight: toolsHeight + 5 * keyHeight + 4 * gap + 2 * margin

    BoolToVisibilityConverter { id: boolToVisibility }
    BoolToSolidBrushConverter { id: boolToBrush }

    function layoutCode(layout) {
        return layout === 0 ? "EN" : layout === 1 ? "DE" : layout === 2 ? "FR" : "?"
    }
    function layoutFamily(layout) {
        return layout === 0 ? "QWERTY" : layout === 1 ? "QWERTZ" : layout === 2 ? "AZERTY" : ""
    }
    function press(key) {
        if (vm && key)
            vm.KeyPressedCommand.Execute(key.Text)
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "#1f2329"
    }

    Item {
        id: tools
        objectName: "Tools"
        x: keyboard.margin
        y: keyboard.margin
        width: parent.width - 2 * keyboard.margin
        height: keyboard.toolsHeight - keyboard.gap

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            text: keyboard.vm ? keyboard.layoutCode(keyboard.vm.Layout) + " \u00b7 " + keyboard.layoutFamily(keyboard.vm.Layout) : ""
            font.family: keyboard.glyphFont
            font.pixelSize: 16
            color: "#9aa4b1"
        }

        Button {
            id: closeBtn
            objectName: "closeBtn"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 56
            height: 48
            focusPolicy: Qt.NoFocus
            visible: boolToVisibility.Convert(keyboard.vm ? keyboard.vm.IsCloseBtnCollapsed : keyboard.isCloseBtnCollapsed,
                                              "CollapsedIfTrue") === BoolToVisibilityConverter.Visible
            onClicked: if (keyboard.vm && keyboard.vm.Close) keyboard.vm.Close.Execute(null)
            contentItem: Text {
                text: "\u2715"
                font.family: keyboard.symbolFont
                font.pixelSize: 22
                color: "#e8ecf1"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: 8
                color: closeBtn.down ? "#c62828" : "#343a42"
            }
        }
    }

    Column {
        id: layoutRoot
        objectName: "LayoutRoot"
        x: keyboard.margin
        y: keyboard.margin + keyboard.toolsHeight
        width: parent.width - 2 * keyboard.margin
        spacing: keyboard.gap
        opacity: keyboard.vm && keyboard.vm.IsEnabled ? 1 : 0.6

        // Number row: 13 keys and Backspace.
        KeyRow {
            count: 14
            Repeater {
                model: 13
                CharacterKey { key: keyboard.keys[index] }
            }
            KeyButton {
                objectName: "backspaceKey"
                hint: "Effacer"
                units: 2
                caption: "\u232b"
                captionFont: keyboard.symbolFont
                onClicked: if (keyboard.vm) keyboard.vm.BackspaceCommand.Execute(null)
            }
        }
        // Top row: Tab and 13 keys.
        KeyRow {
            count: 14
            KeyButton {
                objectName: "tabKey"
                hint: "Tab"
                units: 2
                caption: "\u21e5"
                captionFont: keyboard.symbolFont
                onClicked: keyboard.press(keyboard.keySet ? keyboard.keySet.TabKey : null)
            }
            Repeater {
                model: 13
                CharacterKey { key: keyboard.keys[13 + index] }
            }
        }
        // Home row: Caps lock, 11 keys and Enter.
        KeyRow {
            count: 13
            KeyButton {
                objectName: "capsLockKey"
                hint: "Verr. Maj"
                stateKey: true
                units: 2
                caption: "\u21ea"
                captionFont: keyboard.symbolFont
                active: keyboard.capsOn
                onClicked: if (keyboard.vm) keyboard.vm.CapsLockCommand.Execute(null)
            }
            Repeater {
                model: 11
                CharacterKey { key: keyboard.keys[26 + index] }
            }
            KeyButton {
                objectName: "enterKey"
                hint: "Entrée"
                units: 2
                caption: "\u23ce"
                captionFont: keyboard.symbolFont
                onClicked: keyboard.press(keyboard.keySet ? keyboard.keySet.EnterKey : null)
            }
        }
        // Bottom row: Shift, 10 keys, Special and the layout key.
        KeyRow {
            count: 13
            KeyButton {
                objectName: "shiftKey"
                hint: "Maj"
                stateKey: true
                units: 2
                caption: "\u21e7"
                captionFont: keyboard.symbolFont
                active: keyboard.shiftOn
                onClicked: if (keyboard.vm) keyboard.vm.ShiftCommand.Execute(null)
            }
            Repeater {
                model: 10
                CharacterKey { key: keyboard.keys[37 + index] }
            }
            KeyButton {
                objectName: "specialKey"
                hint: "Spécial"
                stateKey: true
                units: 1.5
                caption: "#+="
                captionSize: 22
                active: keyboard.specialOn
                onClicked: if (keyboard.vm) keyboard.vm.SpecialCommand.Execute(null)
            }
            KeyButton {
                id: layoutKey
                objectName: "layoutKey"
                units: 1.5
                caption: keyboard.vm ? keyboard.layoutCode(keyboard.vm.Layout) : ""
                captionSize: 22
                hint: keyboard.vm ? keyboard.layoutFamily(keyboard.vm.Layout) : ""
                onClicked: if (keyboard.vm) keyboard.vm.InvertLayoutCommand.Execute(null)
            }
        }
        // Space row: a wide space bar in the middle, typed like any character key.
        Item {
            readonly property real unit: (width - 14 * keyboard.gap) / 15
            width: layoutRoot.width
            height: keyboard.keyHeight
            KeyButton {
                objectName: "spaceKey"
                anchors.horizontalCenter: parent.horizontalCenter
                units: 8
                hint: "Espace"
                onClicked: keyboard.press(keyboard.keySet ? keyboard.keySet.SpaceKey : null)
            }
        }
    }

    // A row spreads its keys over the full width: every row is 15 key units wide.
    component KeyRow: Row {
        required property int count
        readonly property real unit: (width - (count - 1) * spacing) / 15
        width: layoutRoot.width
        spacing: keyboard.gap
    }

    component KeyButton: AbstractButton {
        id: button
        property real units: 1
        property string caption
        property string captionFont: keyboard.glyphFont
        property int captionSize: 28
        property string hint
        // Shift, Caps lock and Special carry a light that is lit while their state is on.
        property bool stateKey: false
        property bool active: false

        width: units * parent.unit
        height: keyboard.keyHeight
        // The target keeps the focus while keys are tapped.
        focusPolicy: Qt.NoFocus
        scale: down ? 0.93 : 1.0
        Behavior on scale { NumberAnimation { duration: 60 } }

        background: Rectangle {
            radius: 8
            color: button.down ? "#8e9aab" : button.active ? "#1e88e5" : "#3a414a"
            border.width: button.active ? 2 : 1
            border.color: button.active ? "#90caf9" : "#4a525c"
            // The state light: lit while the state is on.
            Rectangle {
                visible: button.stateKey
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 7
                width: 18
                height: 5
                radius: 2
                color: boolToBrush.Convert(button.active)
            }
        }
        contentItem: Item {
            Text {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: button.hint.length > 0 ? -7 : 0
                text: button.caption
                font.family: button.captionFont
                font.pixelSize: button.captionSize
                color: "#f5f7fa"
            }
            Text {
                visible: button.hint.length > 0
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 2
                text: button.hint
                font.family: keyboard.glyphFont
                font.pixelSize: 11
                color: "#b8c2cf"
            }
        }
    }

    component CharacterKey: KeyButton {
        property var key
        caption: key ? key.Text : ""
        onClicked: keyboard.press(key)
    }
}

import QtQuick
import QtQuick.Controls
import KioskTests

// A page built inside another one: its elements are its own.
NestedPageBase {
    Button {
        objectName: "closeBtn"
        text: "nested"
    }
    Text {
        objectName: "nestedText"
        text: "nested"
    }
}

import QtQuick
import QtQuick.Controls
import OrvoKeyboard
import KioskTests

ElementsPageBase {
    // A tool bar: its button lies deeper than the keyboard's own.
    Row {
        Row {
            Row {
                Button {
                    objectName: "closeBtn"
                    text: "page"
                }
            }
        }
    }
    Loader {
        sourceComponent: Text {
            objectName: "loaded"
            text: "page"
        }
    }
    ElementsPart {
    }
    ElementsControl {
        objectName: "control"
        Text {
            objectName: "given"
            text: "page"
        }
    }
    NestedPage {
        objectName: "nested"
    }
    OnScreenKeyboard {
        objectName: "kb"
    }
}

import QtQuick
import QtQuick.Controls
import OrvoKeyboard
import KioskTests

ElementsPageBase {
    OnScreenKeyboard {
        objectName: "kb"
    }
    NestedPage {
        objectName: "nested"
    }
    ElementsControl {
        objectName: "control"
        Text {
            objectName: "given"
            text: "page"
        }
    }
    ElementsPart {
    }
    Loader {
        sourceComponent: Text {
            objectName: "loaded"
            text: "page"
        }
    }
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
}

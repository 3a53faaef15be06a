import QtQuick
import KioskPlatform

// A piece of the page's markup in a file of its own.
KioskPagePart {
    Text {
        objectName: "partText"
        text: "part"
    }
    ElementsControl {
        objectName: "partControl"
    }
}

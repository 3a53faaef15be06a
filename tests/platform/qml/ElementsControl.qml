import QtQuick
import QtQuick.Controls

// A control with markup of its own: its names are its own. What a page places in it stays the page's.
Item {
    default property alias content: holder.data

    Button {
        objectName: "closeBtn"
        text: "control"
    }
    Text {
        objectName: "hidden"
        text: "control"
    }
    Item {
        id: holder
    }
}

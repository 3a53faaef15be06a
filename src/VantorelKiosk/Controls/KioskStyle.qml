pragma Singleton
import QtQuick

// The library's one look: a dark, quiet menu beside a light content area, large type.
QtObject {
    readonly property string fontFamily: "Lato"

    readonly property color paneColor: "#1c2530"
    readonly property color paneRaised: "#243040"
    readonly property color panePressed: "#33445a"
    readonly property color paneText: "#f1f4f8"
    readonly property color paneMuted: "#93a3b8"
    readonly property color accent: "#3ba7b5"
    readonly property color accentPressed: "#2c8591"

    readonly property color pageColor: "#f3f4f6"
    readonly property color cardColor: "#ffffff"
    readonly property color cardBorder: "#e1e5ea"
    readonly property color cardPressed: "#e6f3f5"
    readonly property color text: "#1e2833"
    readonly property color mutedText: "#5f6b7a"

    readonly property color viewerColor: "#0d1014"
    readonly property color viewerControl: "#cc1c2530"
    readonly property color viewerControlPressed: "#ee3ba7b5"

    readonly property int touchTarget: 64
    readonly property int minimumTarget: 48
    // The library's menu pane, and the corner at the right end of its header that the shell's
    // configuration button takes (no content, no keyboard ever lies under it).
    readonly property int paneWidth: 400
    readonly property int paneHeaderHeight: 128
    readonly property int shellCorner: 88
    readonly property int shellCornerButton: 56

    readonly property int radius: 12
    readonly property int spacing: 24

    readonly property int titleSize: 34
    readonly property int headingSize: 26
    readonly property int bodySize: 22
    readonly property int captionSize: 18
}

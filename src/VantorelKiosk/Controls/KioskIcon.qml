import QtQuick
import QtQuick.Shapes

// Line icons drawn on a 24-unit grid, so they stay sharp at every size and need no icon font.
Item {
    id: icon
    property string name: ""
    property color color: "white"
    property real lineWidth: 2
    implicitWidth: 28
    implicitHeight: 28

    readonly property var paths: ({
        "image": "M3 5 H21 V19 H3 Z M3 16 L9 10 L14 15 L17 12 L21 16 M16 8.5 A1.5 1.5 0 1 0 16.01 8.5",
        "video": "M3 5 H21 V19 H3 Z M10 9 L15 12 L10 15 Z",
        "pdf": "M6 2 H14 L19 7 V22 H6 Z M14 2 V7 H19 M9 12 H16 M9 15 H16 M9 18 H13",
        "site": "M12 3 A9 9 0 1 0 12.01 3 M3 12 H21 M12 3 C8 7 8 17 12 21 M12 3 C16 7 16 17 12 21",
        "category": "M2 6 H9 L11 8 H22 V19 H2 Z",
        "layout": "M3 4 H21 V20 H3 Z M12 4 V20",
        "settings": "M12 8.5 A3.5 3.5 0 1 0 12.01 8.5 M12 2 V5 M12 19 V22 M2 12 H5 M19 12 H22 M4.9 4.9 L7 7 M17 17 L19.1 19.1 M4.9 19.1 L7 17 M17 7 L19.1 4.9",
        "back": "M20 12 H5 M11 5 L4 12 L11 19",
        "chevron": "M9 6 L15 12 L9 18",
        "previous": "M15 5 L8 12 L15 19",
        "next": "M9 5 L16 12 L9 19",
        "print": "M6 9 V3 H18 V9 M6 17 H3 V9 H21 V17 H18 M6 14 H18 V21 H6 Z",
        "play": "M7 4 L20 12 L7 20 Z",
        "pause": "M7 4 V20 M17 4 V20",
        "broken": "M3 5 H21 V19 H3 Z M3 5 L21 19"
    })

    Shape {
        id: shape
        readonly property real unit: Math.min(icon.width, icon.height) / 24
        anchors.centerIn: parent
        width: 24 * unit
        height: 24 * unit
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            strokeColor: icon.color
            strokeWidth: icon.lineWidth
            fillColor: "transparent"
            scale: Qt.size(shape.unit, shape.unit)
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: icon.paths[icon.name] || "" }
        }
    }
}

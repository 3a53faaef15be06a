import QtQuick
import QtQuick.Window

Window {
    title: Qt.application.displayName
    width: 1280
    height: 800
    color: "#f4f5f7"
}

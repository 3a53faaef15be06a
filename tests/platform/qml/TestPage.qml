import QtQuick
import KioskTests

TestPageBase {
    Item {
        id: inner
        objectName: "inner"
    }
}

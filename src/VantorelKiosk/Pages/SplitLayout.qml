import QtQuick
import VantorelKiosk
import VantorelKiosk.Viewers

SplitLayoutBase {
    id: page

    Component.onCompleted: page.Page_Loaded()

    Rectangle {
        anchors.fill: parent
        color: "#0d1014"
    }

    // One canvas per layout, each made only when its layout is chosen; its browsers are placed by
    // the page from the canvas's size.
    Loader {
        id: defaultSplit
        objectName: "defaultSplit"
        active: page.realizedCanvases.indexOf("defaultSplit") >= 0
        onLoaded: page.defaultSplit_Loaded()
        sourceComponent: Item {
            width: page.width
            height: page.height
            visible: false
            BrowserControl { objectName: "DBrowser" }
        }
    }
    Loader {
        id: horizontalSplit
        objectName: "horizontalSplit"
        active: page.realizedCanvases.indexOf("horizontalSplit") >= 0
        onLoaded: page.horizontalSplit_Loaded()
        sourceComponent: Item {
            width: page.width
            height: page.height
            BrowserControl { objectName: "BrowserH1" }
            BrowserControl { objectName: "BrowserH2" }
        }
    }
    Loader {
        id: verticalSplit
        objectName: "verticalSplit"
        active: page.realizedCanvases.indexOf("verticalSplit") >= 0
        onLoaded: page.verticalSplit_Loaded()
        sourceComponent: Item {
            width: page.width
            height: page.height
            BrowserControl { objectName: "BrowserV1" }
            BrowserControl { objectName: "BrowserV2" }
        }
    }
    Loader {
        id: quadSplit
        objectName: "quadSplit"
        active: page.realizedCanvases.indexOf("quadSplit") >= 0
        onLoaded: page.quadSplit_Loaded()
        sourceComponent: Item {
            width: page.width
            height: page.height
            BrowserControl { objectName: "BrowserQ1" }
            BrowserControl { objectName: "BrowserQ2" }
            BrowserControl { objectName: "BrowserQ3" }
            BrowserControl { objectName: "BrowserQ4" }
        }
    }
}

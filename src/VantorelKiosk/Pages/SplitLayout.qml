import QtQuick
import VantorelKiosk

SplitLayoutBase {
    id: page
}

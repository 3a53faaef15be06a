import QtQuick
import VantorelKiosk

LibraryPageBase {
}

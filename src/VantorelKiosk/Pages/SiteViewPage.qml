import QtQuick
import VantorelKiosk

SiteViewPageBase {
}

import QtQuick
import VantorelKiosk

ConfigurationPageBase {
}

import QtQuick
import KioskTests

TestDialogBase {
    title: "Question"
    primaryButtonText: "Oui"
    secondaryButtonText: "Non"
    Text {
        objectName: "message"
        text: "Message"
    }
}

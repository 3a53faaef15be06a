#pragma once

// Brings the four static QML modules into an executable. Include it in exactly one source file of
// each executable (the kiosk's entry point, each test's main).
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(KioskPlatformPlugin)
Q_IMPORT_QML_PLUGIN(OrvoKeyboardPlugin)
Q_IMPORT_QML_PLUGIN(PdfViewerPlugin)
Q_IMPORT_QML_PLUGIN(VantorelKioskPlugin)

#pragma once

// Brings the static QML modules of the kiosk's core library into an executable. Include it in exactly
// one source file of each executable (the kiosk's entry point, each test's main). The viewers' library
// brings the PDF viewer control's module itself.
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(KioskPlatformPlugin)
Q_IMPORT_QML_PLUGIN(OrvoKeyboardPlugin)
Q_IMPORT_QML_PLUGIN(VantorelKioskPlugin)

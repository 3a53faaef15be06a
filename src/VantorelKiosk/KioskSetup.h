#pragma once

class QGuiApplication;
class QQmlEngine;

namespace VantorelKiosk {

// Whether a window system is there to show the kiosk on (offscreen and other explicit platforms count).
bool hasDisplay();
// What must happen before the application object exists: the web engine's context, Chromium's flags.
void prepareProcess();
// Lets `engine` find the viewers' QML module, which is loaded when one of its pages is first shown.
void addViewerImportPaths(QQmlEngine &engine);
// Names, fonts and the controls' style of the running application.
void prepareApplication(QGuiApplication &application);
// Makes the bundled Lato the face of everything that names none (dialogs, controls).
void useKioskFace();
// The bundled faces that the first page does not need; called once the first frame is shown.
void registerRemainingFonts();

} // namespace VantorelKiosk

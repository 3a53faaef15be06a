#pragma once

class QGuiApplication;

namespace VantorelKiosk {

// Whether a window system is there to show the kiosk on (offscreen and other explicit platforms count).
bool hasDisplay();
// What must happen before the application object exists: the web engine's start, Chromium's flags.
void prepareProcess();
// Names, fonts and the controls' style of the running application.
void prepareApplication(QGuiApplication &application);
// Makes the bundled Lato the face of everything that names none (dialogs, controls).
void useKioskFace();
// The bundled faces that the first page does not need; called once the first frame is shown.
void registerRemainingFonts();

} // namespace VantorelKiosk

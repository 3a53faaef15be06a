#pragma once

// The main() of a browser test: like KIOSK_TEST_MAIN, and the test host names (*.test) resolve to
// 127.0.0.1, where the test serves its pages, while the host of the built-in start address resolves
// nowhere, so a browser that opens it on its own stays on this machine. Chromium reads its flags
// once, when the engine starts, so they are set before the process setup.
#include "Settings.h"
#include "TestMain.h"

#include <QQuickWebEngineProfile>

#define KIOSK_BROWSER_TEST_MAIN(TestClass)                                                                   \
    int main(int argc, char **argv)                                                                          \
    {                                                                                                        \
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");                                            \
        flags += " --host-resolver-rules=\"MAP *.test 127.0.0.1, MAP "                                       \
            + VantorelKiosk::defaultStartHost().toUtf8() + " ~NOTFOUND\" --disable-ipc-flooding-protection"; \
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());                                              \
        KioskTest::prepareTestProcess();                                                                     \
        KioskTest::TestApplication app(argc, argv);                                                          \
        QQuickWebEngineProfile::defaultProfile()->setOffTheRecord(true);                                     \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }

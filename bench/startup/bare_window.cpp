// A bare Qt Quick window (a QML Window with one rectangle) on the kiosk's window size: prints the time
// from process start to its first frame like the kiosk's start-up line, then stays open until it is
// ended, so that its memory at rest can be read as the kiosk's is.
#include "platform/ProcessClock.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>
#include <utility>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 1280; height: 800; visible: true; Rectangle { "
                    "anchors.fill: parent; color: '#f4f5f7' } }");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    // frameSwapped comes from the render thread and may be queued more than once.
    bool shown = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&shown] {
        if (std::exchange(shown, true))
            return;
        std::printf("kiosk.startup: first page shown after %lld ms\n",
            static_cast<long long>(Platform::millisecondsSinceProcessStart()));
        std::fflush(stdout);
    });
    return app.exec();
}

// Process start to the first frame of a bare Qt Quick window (a QML Window with one rectangle), started
// on the same platform as the kiosk; printed like the kiosk's start-up line.
#include "App.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 1280; height: 800; visible: true; Rectangle { "
                    "anchors.fill: parent; color: '#f4f5f7' } }");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] {
        std::printf("kiosk.startup: first page shown after %lld ms\n",
            static_cast<long long>(VantorelKiosk::App::millisecondsSinceProcessStart()));
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    return app.exec();
}

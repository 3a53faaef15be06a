#pragma once

// What the benchmarks share: the kiosk's window on its own QML engine, a wait on the event loop, and
// what the kiosk process and the engine's helper processes (renderers, the GPU and utility processes)
// hold at a moment, read from /proc.

#include "KioskSetup.h"

#include "platform/Application.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QString>

#include <cstdio>
#include <functional>
#include <memory>

#include <malloc.h>
#include <unistd.h>

namespace Bench {

struct ProcessUsage
{
    qint64 rssKiB = 0;
    int threads = 0;
    int helpers = 0;
    qint64 helpersRssKiB = 0;
};

inline qint64 statusField(const QString &path, const QByteArray &name)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

inline ProcessUsage processUsage()
{
    // Memory freed by the program but still held by the allocator is not the program's.
    malloc_trim(0);
    ProcessUsage result;
    result.rssKiB = statusField(QStringLiteral("/proc/self/status"), "VmRSS");
    result.threads = int(statusField(QStringLiteral("/proc/self/status"), "Threads"));
    // The engine's helpers are children and grandchildren (renderers are forked by a zygote).
    QHash<qint64, qint64> parents;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        if (pid.toInt() > 0)
            parents.insert(pid.toInt(), statusField(QStringLiteral("/proc/%1/status").arg(pid), "PPid"));
    }
    for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
        qint64 ancestor = it.value();
        while (ancestor > 1 && ancestor != getpid())
            ancestor = parents.value(ancestor, 0);
        if (ancestor != getpid())
            continue;
        ++result.helpers;
        result.helpersRssKiB
            += qMax<qint64>(0, statusField(QStringLiteral("/proc/%1/status").arg(it.key()), "VmRSS"));
    }
    return result;
}

// Runs the event loop until `done` holds or `timeoutMs` has passed; returns whether it held.
inline bool waitUntil(const std::function<bool()> &done, int timeoutMs = 15000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// The kiosk's window of `size`, shown and attached as the platform's window; none (and a line on
// stderr) when it cannot be made.
inline std::unique_ptr<QQuickWindow> showWindow(QQmlEngine &engine, QSize size)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    VantorelKiosk::addViewerImportPaths(engine);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/KioskPlatform/AppWindow.qml")));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    if (!window) {
        std::fprintf(stderr, "cannot create the window: %s\n", qPrintable(component.errorString()));
        return nullptr;
    }
    window->resize(size);
    window->show();
    Platform::Window::current().attach(&engine, window.get());
    return window;
}

} // namespace Bench

#pragma once

#include "platform/ApplicationData.h"

#include <QCoroTask>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace KioskTest {

// A fresh data folder for one test: settings store and local folder start empty.
class DataFolder
{
public:
    DataFolder();
    ~DataFolder();
    [[nodiscard]] QString path() const { return m_dir.path(); }
    [[nodiscard]] QString localFolder() const;
    Platform::ApplicationDataContainer &settings() const;

private:
    QTemporaryDir m_dir;
};

// A QML engine with the app's modules and the app's window, attached as the platform's window, so
// pages, frames and dialogs can be built as the running kiosk builds them.
class QuickHarness
{
public:
    QuickHarness();
    ~QuickHarness();

    [[nodiscard]] QQmlEngine *engine() const { return m_engine.get(); }
    [[nodiscard]] QQuickWindow *window() const { return m_window.get(); }
    // An item inside the window whose QML context pages and dialogs can be built in.
    [[nodiscard]] QQuickItem *root() const { return m_window->contentItem(); }

    // Builds an object from QML text in the harness's engine; the harness keeps it.
    QObject *create(const QByteArray &qml);

private:
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QList<QPointer<QObject>> m_created;
};

// Runs the event loop until `task` is done or `timeoutMs` has passed; returns whether it finished.
template<class T>
bool waitFor(QCoro::Task<T> &task, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!task.isReady() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return task.isReady();
}

// Process setup shared by every test executable: what the kiosk does before its application object.
void prepareTestProcess();

} // namespace KioskTest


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

#include <QElapsedTimer>

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

#ifdef QT_WIDGETS_LIB
#include <QApplication>
#endif

namespace KioskTest {

// QtTest's input helpers take qApp as a QApplication when the widgets module is linked (printing
// brings it in), so the tests then run a QApplication.
#ifdef QT_WIDGETS_LIB
using TestApplication = QApplication;
#else
using TestApplication = QGuiApplication;
#endif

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

namespace detail {
template<class T>
QCoro::Task<> capture(QCoro::Task<T> task, std::optional<T> *result, std::exception_ptr *error, bool *done)
{
    try {
        result->emplace(co_await std::move(task));
    } catch (...) {
        *error = std::current_exception();
    }
    *done = true;
}
inline QCoro::Task<> captureVoid(QCoro::Task<> task, std::exception_ptr *error, bool *done)
{
    try {
        co_await std::move(task);
    } catch (...) {
        *error = std::current_exception();
    }
    *done = true;
}
inline bool spinUntil(const bool &done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done;
}
} // namespace detail

// Runs the event loop until `task` is done or `timeoutMs` has passed; returns whether it finished.
template<class T> bool waitFor(QCoro::Task<T> &task, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!task.isReady() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return task.isReady();
}

// Runs the event loop until `task` completes and returns its result, rethrowing what it threw.
// Throws std::runtime_error when it has not completed within `timeoutMs`.
template<class T> T await(QCoro::Task<T> task, int timeoutMs = 20000)
{
    std::optional<T> result;
    std::exception_ptr error;
    bool done = false;
    detail::capture(std::move(task), &result, &error, &done);
    if (!detail::spinUntil(done, timeoutMs))
        throw std::runtime_error("the awaited operation did not complete in time");
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}

inline void await(QCoro::Task<> task, int timeoutMs = 20000)
{
    std::exception_ptr error;
    bool done = false;
    detail::captureVoid(std::move(task), &error, &done);
    if (!detail::spinUntil(done, timeoutMs))
        throw std::runtime_error("the awaited operation did not complete in time");
    if (error)
        std::rethrow_exception(error);
}

// Process setup shared by every test executable: what the kiosk does before its application object.
void prepareTestProcess();

} // namespace KioskTest

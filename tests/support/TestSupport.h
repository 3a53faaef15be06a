#pragma once

#include "platform/ApplicationData.h"

#include <QCoroTask>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

#ifdef QT_WIDGETS_LIB
#include <QApplication>
#endif

namespace KioskTest {

// How long a test waits for a condition before it fails: generous, for slow and loaded machines; a
// wait ends as soon as its condition holds.
inline constexpr int waitTimeoutMs = 20000;

// Waits for `condition` in a running event loop, checking it every few milliseconds; returns it.
// Tests that start the web engine wait with this, not with QTRY_* or QTest::qWaitFor: those sleep
// between their passes of the event queue, and the engine, which posts its work to the queue one step
// at a time, then takes seconds for a page that loads in milliseconds.
bool waitFor(const std::function<bool()> &condition, int timeoutMs = waitTimeoutMs);

// Runs the event loop for `ms` milliseconds, for a test that checks that something does not happen.
void runFor(int ms);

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
// What an awaited task left: shared with the coroutine that awaits it, which may still be
// suspended when a wait gives up.
template<class T> struct Outcome
{
    std::optional<T> result;
    std::exception_ptr error;
    bool done = false;
};
template<> struct Outcome<void>
{
    std::exception_ptr error;
    bool done = false;
};

template<class T> QCoro::Task<> capture(QCoro::Task<T> task, std::shared_ptr<Outcome<T>> outcome)
{
    try {
        if constexpr (std::is_void_v<T>)
            co_await std::move(task);
        else
            outcome->result.emplace(co_await std::move(task));
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
}

template<class T> std::shared_ptr<Outcome<T>> awaitOutcome(QCoro::Task<T> task, int timeoutMs)
{
    auto outcome = std::make_shared<Outcome<T>>();
    capture(std::move(task), outcome);
    if (!waitFor([&] { return outcome->done; }, timeoutMs))
        throw std::runtime_error("the awaited operation did not complete in time");
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    return outcome;
}
} // namespace detail

// Runs the event loop until `task` is done or `timeoutMs` has passed; returns whether it finished.
template<class T> bool waitFor(QCoro::Task<T> &task, int timeoutMs = waitTimeoutMs)
{
    return waitFor([&] { return task.isReady(); }, timeoutMs);
}

// Runs the event loop until `task` completes and returns its result, rethrowing what it threw.
// Throws std::runtime_error when it has not completed within `timeoutMs`.
template<class T> T await(QCoro::Task<T> task, int timeoutMs = waitTimeoutMs)
{
    return std::move(*detail::awaitOutcome(std::move(task), timeoutMs)->result);
}

inline void await(QCoro::Task<> task, int timeoutMs = waitTimeoutMs)
{
    detail::awaitOutcome(std::move(task), timeoutMs);
}

// Process setup shared by every test executable: what the kiosk does before its application object.
void prepareTestProcess();

} // namespace KioskTest

#pragma once

#include <QCoreApplication>
#include <QCoroTask>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <coroutine>
#include <functional>

namespace Platform {

// Awaited to resume the coroutine on the UI thread after `duration`. Unlike awaiting a QTimer's
// timeout it hands no private-signal tag through a queued call, which Qt passes as a null reference.
// It holds only a duration, so it may stand as a temporary in a co_await expression.
struct DelayAwaiter
{
    std::chrono::milliseconds duration;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> coroutine) const
    {
        QTimer::singleShot(duration, QCoreApplication::instance(), [coroutine] { coroutine.resume(); });
    }
    void await_resume() const noexcept { }
};

inline DelayAwaiter delay(std::chrono::milliseconds duration)
{
    return DelayAwaiter { duration };
}

// The UI thread's queue: runs work after the current event has been handled.
class Dispatcher
{
public:
    static void runAsync(std::function<void()> work);
    // Completes once the queued work has run.
    static QCoro::Task<> runAndWaitAsync(std::function<void()> work);
};

// A timer of the UI thread that ticks every `interval` milliseconds until stopped.
class DispatcherTimer : public QObject
{
    Q_OBJECT
public:
    explicit DispatcherTimer(QObject *parent = nullptr);

    void setInterval(int milliseconds) { m_timer.setInterval(milliseconds); }
    [[nodiscard]] int interval() const { return m_timer.interval(); }
    void start() { m_timer.start(); }
    void stop() { m_timer.stop(); }
    [[nodiscard]] bool isEnabled() const { return m_timer.isActive(); }

Q_SIGNALS:
    void tick();

private:
    QTimer m_timer;
};

} // namespace Platform

#pragma once

#include <QCoroTask>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace Platform {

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

#include "Dispatcher.h"

#include <QCoreApplication>
#include <QTimer>

namespace Platform {

void Dispatcher::runAsync(std::function<void()> work)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

namespace {
// Queues `work` behind the events waiting now and resumes the awaiting coroutine after it has run.
struct QueuedWorkAwaiter
{
    std::function<void()> work;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> coroutine)
    {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [work = std::move(work), coroutine] {
                work();
                // One more turn of the loop, so what the work posted (focus changes) is handled first.
                QTimer::singleShot(0, QCoreApplication::instance(), [coroutine] { coroutine.resume(); });
            },
            Qt::QueuedConnection);
    }
    void await_resume() const noexcept { }
};
} // namespace

QCoro::Task<> Dispatcher::runAndWaitAsync(std::function<void()> work)
{
    // A named awaiter: g++ 12 destroys temporaries of a co_await expression twice.
    QueuedWorkAwaiter awaiter { std::move(work) };
    co_await awaiter;
}

DispatcherTimer::DispatcherTimer(QObject *parent)
    : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &DispatcherTimer::tick);
}

} // namespace Platform

#include "Dispatcher.h"

#include <QCoreApplication>
#include <QCoroSignal>

namespace Platform {

void Dispatcher::runAsync(std::function<void()> work)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

QCoro::Task<> Dispatcher::runAndWaitAsync(std::function<void()> work)
{
    QTimer done;
    done.setSingleShot(true);
    done.setInterval(0);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [work = std::move(work), &done] {
            work();
            done.start();
        },
        Qt::QueuedConnection);
    co_await qCoro(&done, &QTimer::timeout);
}

DispatcherTimer::DispatcherTimer(QObject *parent)
    : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &DispatcherTimer::tick);
}

} // namespace Platform

#pragma once

#include "IInputService.h"

#include <QMutex>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QTimer>

#include <chrono>
#include <coroutine>
#include <deque>
#include <optional>
#include <utility>

namespace OrvoKeyboard {

// Delivers key presses to their controls from a loop on the UI thread. SendKeys only queues; the loop
// first obtains an input injector (asking every 500 ms, delivering nothing until it has one), then
// polls the queue every 100 ms, merges consecutive presses for the same control into one batch and
// delivers it by the control's kind:
//
// - a web view (Platform::ScriptedView): focused, its document focused by script, and typed into through
//   the injector (Backspace and line feed as the virtual keys 8 and 13, any other character as a
//   Unicode key-down), with 25 ms after each key;
// - a password box: a TextField or TextInput whose echoMode is Password or PasswordEchoOnEdit;
//   characters go to the end of its text, backspace removes the last one;
// - a text box: any other TextField or TextInput (single line: a line feed changes nothing), or a
//   TextArea or TextEdit (multi-line: a line feed is inserted); edited at the caret, replacing the
//   selection;
// - anything else (a SpinBox, say) gets nothing.
//
// An edit that fails (backspace at the start of a text box or in an empty password box, a failing
// script, a web view gone) drops the rest of its batch; the edits made stay.
//
// The loop belongs to the host given to the constructor: the service is the host's child, and its loop
// ends when the service goes, so a page shown a thousand times does not leave a thousand loops behind.
// A loop paused between polls ends at once, in the service's destructor, so that none stays suspended
// (holding its frame and its injector) when the application quits.
class InternalInputService : public IInputService
{
    Q_OBJECT
public:
    explicit InternalInputService(QObject *host = nullptr);
    ~InternalInputService() override;

    QCoro::Task<> SendKeys(QQuickItem *control, QString value) override;

    // Delivery loops running in this process, for leak checks and the benchmark.
    [[nodiscard]] static int runningLoops();
    // Presses waiting to be delivered.
    [[nodiscard]] qsizetype pendingPresses() const;

Q_SIGNALS:
    // A press was queued: someone is typing (a host's idle count starts again).
    void keysQueued();

private:
    struct Batch
    {
        QPointer<QQuickItem> control;
        QString text;
    };

    // Awaited by the loop between polls: resumed by the service's timer after `duration`, or by the
    // service's destructor. Its result says whether the service still stands.
    struct Pause
    {
        InternalInputService *service;
        std::chrono::milliseconds duration;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> loop) const;
        bool await_resume() const noexcept { return !service->m_ending; }
    };
    Pause pause(std::chrono::milliseconds duration) { return Pause { this, duration }; }

    QCoro::Task<> Run();
    std::optional<Batch> takeBatch();

    QTimer m_pauseTimer;
    std::coroutine_handle<> m_pausedLoop;
    bool m_ending = false;

    mutable QMutex m_queueLock;
    std::deque<std::pair<QPointer<QQuickItem>, QString>> _inputQueue;
};

} // namespace OrvoKeyboard

#include "InternalInputService.h"

#include "platform/Dispatcher.h"
#include "platform/InputInjector.h"
#include "platform/ScriptedView.h"

#include <QMutexLocker>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <utility>

using namespace std::chrono_literals;

namespace OrvoKeyboard {

namespace {

std::atomic_int g_runningLoops { 0 };

struct LoopCount
{
    LoopCount() { ++g_runningLoops; }
    ~LoopCount() { --g_runningLoops; }
    LoopCount(const LoopCount &) = delete;
    LoopCount &operator=(const LoopCount &) = delete;
};

// Ends the delivery of a batch; the characters not yet delivered are dropped.
class DeliveryFailure : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

constexpr QChar Backspace = u'\b';
constexpr QChar LineFeed = u'\n';

enum class ControlKind
{
    None,
    TextBox,
    PasswordBox,
    WebView
};

// TextInput.EchoMode: Normal 0, NoEcho 1, Password 2, PasswordEchoOnEdit 3.
bool isPasswordEcho(const QQuickItem *control)
{
    const int echoMode = control->property("echoMode").toInt();
    return echoMode == 2 || echoMode == 3;
}

ControlKind kindOf(const QQuickItem *control, bool *acceptsReturn)
{
    *acceptsReturn = false;
    if (!control)
        return ControlKind::None;
    if (qobject_cast<const Platform::ScriptedView *>(control))
        return ControlKind::WebView;
    // TextField derives from TextInput, TextArea from TextEdit; both are private classes, known here by
    // their class names only.
    if (control->inherits("QQuickTextInput"))
        return isPasswordEcho(control) ? ControlKind::PasswordBox : ControlKind::TextBox;
    if (control->inherits("QQuickTextEdit")) {
        *acceptsReturn = true;
        return ControlKind::TextBox;
    }
    return ControlKind::None;
}

void assignText(QQuickItem *box, const QString &text, int caret)
{
    box->setProperty("text", text);
    QMetaObject::invokeMethod(box, "select", Q_ARG(int, caret), Q_ARG(int, caret));
}

void typeIntoTextBox(QQuickItem *box, QChar character, bool acceptsReturn)
{
    const int start = box->property("selectionStart").toInt();
    const int length = box->property("selectionEnd").toInt() - start;
    const QString text = box->property("text").toString();
    if (character == Backspace) {
        if (length > 0) {
            assignText(box, text.left(start) + text.mid(start + length), start);
        } else if (text.isEmpty()) {
            // Nothing to remove.
        } else if (start == 0) {
            throw DeliveryFailure("backspace at the start of the text");
        } else {
            assignText(box, text.left(start - 1) + text.mid(start), start - 1);
        }
        return;
    }
    if (character == LineFeed && !acceptsReturn)
        return;
    assignText(box, text.left(start) + character + text.mid(start + length), start + 1);
}

void typeIntoPasswordBox(QQuickItem *box, QChar character)
{
    QString password = box->property("text").toString();
    if (character == Backspace) {
        if (password.isEmpty())
            throw DeliveryFailure("backspace in an empty password");
        password.chop(1);
    } else {
        password.append(character);
    }
    box->setProperty("text", password);
}

// The web view behind an item that is one, null once the item is gone.
Platform::ScriptedView *scripted(const QPointer<QQuickItem> &view)
{
    return qobject_cast<Platform::ScriptedView *>(view.data());
}

// Gives the view the keyboard focus and focuses its document, so the injected key reaches the page.
//
// Every awaited call below is made into a named task first: g++ 12 destroys a lambda (or a converted
// argument) that is a temporary of a co_await expression twice, which here would release a QPointer
// twice and corrupt the heap.
QCoro::Task<> focusWebView(QPointer<QQuickItem> view)
{
    std::function<void()> focus = [view] {
        if (Platform::ScriptedView *web = scripted(view))
            web->focusView();
    };
    QCoro::Task<> focused = Platform::Dispatcher::runAndWaitAsync(std::move(focus));
    co_await focused;
    if (!scripted(view) || !scripted(view)->engineView())
        throw DeliveryFailure("the web view is gone");
    // Chromium's document has no focus(); calling it would only raise a script error on every key, so
    // the window is focused there, which gives its document the focus.
    const QString script = QStringLiteral(
        "eval(typeof document.focus === \"function\" ? \"document.focus()\" : \"window.focus()\")");
    QCoro::Task<QVariant> scriptTask = scripted(view)->executeScriptAsync(script);
    co_await scriptTask;
    if (!view)
        throw DeliveryFailure("the web view is gone");
}

QCoro::Task<> typeIntoWebView(QPointer<QQuickItem> view, QChar character, Platform::InputInjector &injector)
{
    QCoro::Task<> focused = focusWebView(view);
    co_await focused;
    if (character == LineFeed || character == Backspace) {
        co_await Platform::delay(25ms);
        Platform::InjectedInputKeyboardInfo record;
        record.VirtualKey = character == LineFeed ? 13 : 8;
        bool delivered = false;
        std::function<void()> inject = [&injector, record, view, &delivered] {
            Platform::ScriptedView *web = scripted(view);
            if (!web)
                return;
            // Another keyboard's service may have focused its own view while this one waited.
            web->focusView();
            injector.InjectKeyboardInput({ record });
            delivered = true;
        };
        QCoro::Task<> injected = Platform::Dispatcher::runAndWaitAsync(std::move(inject));
        co_await injected;
        if (!delivered)
            throw DeliveryFailure("the web view is gone");
        co_await Platform::delay(25ms);
        co_return;
    }
    Platform::InjectedInputKeyboardInfo record;
    record.ScanCode = character.unicode();
    record.KeyOptions = Platform::InjectedInputKeyOptions::Unicode;
    // The injector types into whatever has the focus: another keyboard's service may have focused
    // its own view while this one waited for the script, so the focus is taken back with the key.
    Platform::ScriptedView *web = scripted(view);
    if (!web)
        throw DeliveryFailure("the web view is gone");
    web->focusView();
    injector.InjectKeyboardInput({ record });
    co_await Platform::delay(25ms);
}

// Delivers one batch; it touches only the control, never the service, which may go meanwhile.
QCoro::Task<> deliver(QPointer<QQuickItem> control, QString text, Platform::InputInjector &injector)
{
    bool acceptsReturn = false;
    const ControlKind kind = kindOf(control, &acceptsReturn);
    for (const QChar character : std::as_const(text)) {
        if (!control)
            throw DeliveryFailure("the control is gone");
        switch (kind) {
        case ControlKind::None:
            co_return;
        case ControlKind::TextBox:
            typeIntoTextBox(control, character, acceptsReturn);
            break;
        case ControlKind::PasswordBox:
            typeIntoPasswordBox(control, character);
            break;
        case ControlKind::WebView: {
            QCoro::Task<> typed = typeIntoWebView(control, character, injector);
            co_await typed;
            break;
        }
        }
    }
}

} // namespace

InternalInputService::InternalInputService(QObject *host)
    : IInputService(host)
{
    m_pauseTimer.setSingleShot(true);
    connect(&m_pauseTimer, &QTimer::timeout, this, [this] {
        if (const std::coroutine_handle<> loop = std::exchange(m_pausedLoop, {}))
            loop.resume();
    });
    // Started, not awaited: the task lets the coroutine run on and free itself when it ends.
    QCoro::Task<> loop = Run();
    Q_UNUSED(loop);
}

InternalInputService::~InternalInputService()
{
    // A paused loop ends here, while the service still stands; one that is delivering a batch ends
    // when the batch is done.
    m_ending = true;
    m_pauseTimer.stop();
    if (const std::coroutine_handle<> loop = std::exchange(m_pausedLoop, {}))
        loop.resume();
}

void InternalInputService::Pause::await_suspend(std::coroutine_handle<> loop) const
{
    service->m_pausedLoop = loop;
    service->m_pauseTimer.start(duration);
}

int InternalInputService::runningLoops()
{
    return g_runningLoops;
}

qsizetype InternalInputService::pendingPresses() const
{
    QMutexLocker lock(&m_queueLock);
    return qsizetype(_inputQueue.size());
}

QCoro::Task<> InternalInputService::SendKeys(QQuickItem *control, QString value)
{
    {
        QMutexLocker lock(&m_queueLock);
        _inputQueue.emplace_back(control, std::move(value));
    }
    Q_EMIT keysQueued();
    co_return;
}

std::optional<InternalInputService::Batch> InternalInputService::takeBatch()
{
    QMutexLocker lock(&m_queueLock);
    if (_inputQueue.empty())
        return std::nullopt;
    Batch batch { _inputQueue.front().first, _inputQueue.front().second };
    _inputQueue.pop_front();
    while (!_inputQueue.empty() && _inputQueue.front().first.data() == batch.control.data()) {
        batch.text += _inputQueue.front().second;
        _inputQueue.pop_front();
    }
    return batch;
}

QCoro::Task<> InternalInputService::Run()
{
    const LoopCount counted;
    const QPointer<InternalInputService> self = this;

    std::unique_ptr<Platform::InputInjector> injector;
    while (!injector) {
        if (!co_await pause(500ms))
            co_return;
        try {
            injector = Platform::InputInjector::TryCreate();
        } catch (...) {
            // Asked again after the next wait.
        }
    }

    for (;;) {
        // The service may have gone while a batch was delivered.
        if (!self || !co_await self->pause(0ms))
            co_return;
        std::optional<Batch> batch = self->takeBatch();
        if (!batch) {
            if (!co_await self->pause(100ms))
                co_return;
            continue;
        }
        try {
            QCoro::Task<> delivery = deliver(batch->control, batch->text, *injector);
            co_await delivery;
        } catch (...) {
            // The rest of the batch is dropped; the edits already made stay.
        }
    }
}

} // namespace OrvoKeyboard

#pragma once

#include <QList>
#include <QtGlobal>

#include <memory>

class QQuickWindow;

namespace Platform {

// Options of one injected key record (the values of the platform's key-event flags).
enum class InjectedInputKeyOptions : quint32
{
    None = 0,
    ExtendedKey = 0x1,
    KeyUp = 0x2,
    // ScanCode holds a UTF-16 code unit to type, not a key.
    Unicode = 0x4,
    ScanCode = 0x8,
};

constexpr bool hasOption(InjectedInputKeyOptions options, InjectedInputKeyOptions option)
{
    return (static_cast<quint32>(options) & static_cast<quint32>(option)) != 0;
}

// One key record: a virtual key (8 Backspace, 9 Tab, 13 Enter, ...) or, with the Unicode option, a
// character in ScanCode. Without KeyUp it is a key-down.
struct InjectedInputKeyboardInfo
{
    quint16 VirtualKey = 0;
    quint16 ScanCode = 0;
    InjectedInputKeyOptions KeyOptions = InjectedInputKeyOptions::None;
};

// Types into the application as if on a hardware keyboard: each record becomes a key event for the
// item that has the keyboard focus in the focused window (the app's window when none has focus).
// Only the UI thread may inject.
class InputInjector
{
public:
    // An injector, or nothing when the application may not inject input.
    [[nodiscard]] static std::unique_ptr<InputInjector> TryCreate();

    void InjectKeyboardInput(const QList<InjectedInputKeyboardInfo> &input);

    // Whether the application holds the right to inject input (granted unless withdrawn, the way a
    // package declares the capability or not).
    static void setInjectionAllowed(bool allowed);
    [[nodiscard]] static bool isInjectionAllowed();

private:
    InputInjector() = default;
    static QQuickWindow *targetWindow();
};

} // namespace Platform

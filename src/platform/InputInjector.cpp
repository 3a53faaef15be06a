#include "InputInjector.h"

#include "Application.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>

#include <atomic>

namespace Platform {

namespace {

std::atomic_bool g_injectionAllowed { true };

struct KeyFor
{
    int key;
    QString text;
};

// The Qt key and text of a virtual key; unknown keys become Qt::Key_unknown without text.
KeyFor keyForVirtualKey(quint16 virtualKey)
{
    switch (virtualKey) {
    case 0x08:
        return { Qt::Key_Backspace, QStringLiteral("\b") };
    case 0x09:
        return { Qt::Key_Tab, QStringLiteral("\t") };
    case 0x0D:
        return { Qt::Key_Return, QStringLiteral("\r") };
    case 0x1B:
        return { Qt::Key_Escape, QStringLiteral("\x1b") };
    case 0x20:
        return { Qt::Key_Space, QStringLiteral(" ") };
    case 0x25:
        return { Qt::Key_Left, {} };
    case 0x26:
        return { Qt::Key_Up, {} };
    case 0x27:
        return { Qt::Key_Right, {} };
    case 0x28:
        return { Qt::Key_Down, {} };
    case 0x2E:
        return { Qt::Key_Delete, {} };
    default:
        break;
    }
    if ((virtualKey >= '0' && virtualKey <= '9'))
        return { Qt::Key_0 + (virtualKey - '0'), QString(QChar(virtualKey)) };
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return { Qt::Key_A + (virtualKey - 'A'), QString(QChar(virtualKey)).toLower() };
    return { Qt::Key_unknown, {} };
}

// A character typed as itself: Qt names printable Latin-1 keys by their upper-case code point; every
// other character is carried by the text alone.
KeyFor keyForCharacter(quint16 codeUnit)
{
    const QChar character(codeUnit);
    const QString text(character);
    const QChar upper = character.toUpper();
    if (upper.unicode() > 0x20 && upper.unicode() < 0x100 && upper.isPrint())
        return { upper.unicode(), text };
    if (codeUnit == u' ')
        return { Qt::Key_Space, text };
    return { Qt::Key_unknown, text };
}

} // namespace

std::unique_ptr<InputInjector> InputInjector::TryCreate()
{
    if (!g_injectionAllowed || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return nullptr;
    return std::unique_ptr<InputInjector>(new InputInjector());
}

void InputInjector::setInjectionAllowed(bool allowed)
{
    g_injectionAllowed = allowed;
}

bool InputInjector::isInjectionAllowed()
{
    return g_injectionAllowed;
}

QQuickWindow *InputInjector::targetWindow()
{
    if (auto *focused = qobject_cast<QQuickWindow *>(QGuiApplication::focusWindow()))
        return focused;
    return Window::current().quickWindow();
}

void InputInjector::InjectKeyboardInput(const QList<InjectedInputKeyboardInfo> &input)
{
    for (const InjectedInputKeyboardInfo &record : input) {
        QQuickWindow *window = targetWindow();
        if (!window)
            return;
        const KeyFor key = hasOption(record.KeyOptions, InjectedInputKeyOptions::Unicode)
            ? keyForCharacter(record.ScanCode)
            : keyForVirtualKey(record.VirtualKey);
        const QEvent::Type type = hasOption(record.KeyOptions, InjectedInputKeyOptions::KeyUp)
            ? QEvent::KeyRelease
            : QEvent::KeyPress;
        // The window hands the event to its focused item, as it does with a hardware key.
        QKeyEvent event(type, key.key, Qt::NoModifier, key.text);
        QCoreApplication::sendEvent(window, &event);
    }
}

} // namespace Platform

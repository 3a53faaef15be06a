#include "KeyboardViewModel.h"

#include "OnScreenKeyboard.h"

namespace OrvoKeyboard {

namespace {
const QString BackspaceText = QString(QChar(u'\b'));
} // namespace

KeyboardViewModel::KeyboardViewModel(OnScreenKeyboard *container, IInputService *inputService)
    : ViewModel(container)
    , _Layout(KeyboardLayouts::French)
{
    _inputService = inputService;
    this->container = container;
}

void KeyboardViewModel::setTargetBox(QQuickItem *target)
{
    _TargetBox = target;
    Notify(QStringLiteral("IsEnabled"));
    Notify(QStringLiteral("TargetBox"));
}

void KeyboardViewModel::setIsCapsLock(bool value)
{
    if (_IsCapsLock != value)
        _IsCapsLock = value;
    // Every change of caps lock ends a pending shift; otherwise the letters change case.
    if (IsShiftLock())
        setIsShiftLock(false);
    else
        NotifyTheIndividualKeys(QStringLiteral("Text"));
    Notify(QStringLiteral("IsCapsLock"));
}

bool KeyboardViewModel::IsShiftLock()
{
    return KB()->ShiftKey()->IsInShiftState();
}

void KeyboardViewModel::setIsShiftLock(bool value)
{
    if (IsShiftLock() == value)
        return;
    KB()->ShiftKey()->setIsInShiftState(value);
    NotifyTheIndividualKeys(QStringLiteral("Text"));
    Notify(QStringLiteral("IsShiftLock"));
}

bool KeyboardViewModel::IsSpecialLock()
{
    return KB()->SpecialKey()->IsInSpecialState();
}

void KeyboardViewModel::setIsSpecialLock(bool value)
{
    if (IsSpecialLock() == value)
        return;
    KB()->SpecialKey()->setIsInSpecialState(value);
    NotifyTheIndividualKeys(QStringLiteral("Text"));
    Notify(QStringLiteral("IsSpecialLock"));
}

void KeyboardViewModel::setLayout(KeyboardLayouts layout)
{
    // The set is built before anything is stored, so an unsupported layout changes nothing.
    auto *set = new KeyAssignmentSet(this, layout);
    _Layout = layout;
    setKB(set);
    Notify(QStringLiteral("Layout"));
}

KeyAssignmentSet *KeyboardViewModel::KB()
{
    if (!_KeyAssignmentSet) {
        _KeyAssignmentSet = new KeyAssignmentSet(this, _Layout);
        _KeyAssignmentSet->setParent(this);
    }
    return _KeyAssignmentSet;
}

void KeyboardViewModel::setKB(KeyAssignmentSet *set)
{
    KeyAssignmentSet *previous = _KeyAssignmentSet;
    _KeyAssignmentSet = set;
    if (set)
        set->setParent(this);
    Notify(QStringLiteral("KB"));
    if (_IsCapsLock)
        setIsCapsLock(false);
    Notify(QStringLiteral("IsShiftLock"));
    // Bindings may still hold the old keys until the notifications above have been handled.
    if (previous && previous != set)
        previous->deleteLater();
}

QList<KeyModel *> KeyboardViewModel::TheKeyModels()
{
    return KB()->KeyAssignments();
}

void KeyboardViewModel::setIsCloseBtnCollapsed(bool value)
{
    _isCloseBtnCollapsed = value;
    Notify(QStringLiteral("IsCloseBtnCollapsed"));
}

void KeyboardViewModel::setClose(QObject *command)
{
    if (m_close == command)
        return;
    m_close = command;
    Notify(QStringLiteral("Close"));
}

void KeyboardViewModel::NotifyTheIndividualKeys(const QString &propertyName)
{
    const QList<KeyModel *> &keys = KB()->KeyAssignments();
    if (propertyName.isNull())
        return;
    for (KeyModel *key : keys) {
        if (key)
            key->Notify(propertyName);
    }
}

void KeyboardViewModel::ToggleShiftState()
{
    setIsShiftLock(!IsShiftLock());
}

void KeyboardViewModel::ToggleSpecialState()
{
    setIsSpecialLock(!IsSpecialLock());
}

void KeyboardViewModel::send(const QString &text)
{
    if (!_TargetBox || !_inputService)
        return;
    // SendKeys only queues; its operation has completed when it returns and is not awaited.
    QCoro::Task<> queued = _inputService->SendKeys(_TargetBox, text);
    Q_UNUSED(queued);
}

RelayCommand *KeyboardViewModel::BackspaceCommand()
{
    if (!backspaceCommand)
        backspaceCommand = new RelayCommand([this](const QVariant &) { send(BackspaceText); }, this);
    return backspaceCommand;
}

RelayCommand *KeyboardViewModel::KeyPressedCommand()
{
    if (!keyPressedCommand) {
        keyPressedCommand = new RelayCommand(
            [this](const QVariant &parameter) {
                send(parameter.toString());
                // Shift and special work for one key press, with or without a target; caps lock stays.
                if (IsShiftLock())
                    setIsShiftLock(false);
                if (IsSpecialLock())
                    setIsSpecialLock(false);
            },
            this);
    }
    return keyPressedCommand;
}

RelayCommand *KeyboardViewModel::ShiftCommand()
{
    if (!shiftCommand)
        shiftCommand = new RelayCommand([this](const QVariant &) { ToggleShiftState(); }, this);
    return shiftCommand;
}

RelayCommand *KeyboardViewModel::SpecialCommand()
{
    if (!specialCommand)
        specialCommand = new RelayCommand([this](const QVariant &) { ToggleSpecialState(); }, this);
    return specialCommand;
}

RelayCommand *KeyboardViewModel::CapsLockCommand()
{
    if (!capsLockCommand)
        capsLockCommand = new RelayCommand([this](const QVariant &) { setIsCapsLock(!IsCapsLock()); }, this);
    return capsLockCommand;
}

RelayCommand *KeyboardViewModel::InvertLayoutCommand()
{
    if (!_InvertLayoutCommand) {
        _InvertLayoutCommand = new RelayCommand(
            [this](const QVariant &) {
                switch (Layout()) {
                case KeyboardLayouts::English:
                    setLayout(KeyboardLayouts::German);
                    break;
                case KeyboardLayouts::German:
                    setLayout(KeyboardLayouts::French);
                    break;
                case KeyboardLayouts::French:
                    setLayout(KeyboardLayouts::English);
                    break;
                }
            },
            this);
    }
    return _InvertLayoutCommand;
}

} // namespace OrvoKeyboard

#pragma once

#include "IInputService.h"
#include "KeyAssignmentSet.h"
#include "KeyboardLayouts.h"
#include "RelayCommand.h"
#include "ViewModel.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace OrvoKeyboard {

class OnScreenKeyboard;

// The data context of an OnScreenKeyboard: the current key set, the shift, caps-lock and special
// states, and the commands the key buttons run. Shift lock and special lock live on the key set's
// Shift and Special keys, so a new layout starts with both off.
//
// Every notification goes through Notify (PropertyChanged and the Qt change signal of the same name);
// the order of notifications is part of the behaviour and is relied on by the markup and the tests.
class KeyboardViewModel : public ViewModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem *TargetBox READ TargetBox WRITE setTargetBox NOTIFY TargetBoxChanged)
    Q_PROPERTY(bool IsEnabled READ IsEnabled NOTIFY IsEnabledChanged)
    Q_PROPERTY(bool IsCapsLock READ IsCapsLock WRITE setIsCapsLock NOTIFY IsCapsLockChanged)
    Q_PROPERTY(bool IsShiftLock READ IsShiftLock WRITE setIsShiftLock NOTIFY IsShiftLockChanged)
    Q_PROPERTY(bool IsSpecialLock READ IsSpecialLock WRITE setIsSpecialLock NOTIFY IsSpecialLockChanged)
    Q_PROPERTY(OrvoKeyboard::KeyboardLayoutsEnum::KeyboardLayouts Layout READ Layout WRITE setLayout NOTIFY
            LayoutChanged)
    Q_PROPERTY(OrvoKeyboard::KeyAssignmentSet *KB READ KB NOTIFY KBChanged)
    // Follows KB: a new key set brings new key models.
    Q_PROPERTY(QList<OrvoKeyboard::KeyModel *> TheKeyModels READ TheKeyModels NOTIFY KBChanged)
    Q_PROPERTY(bool IsCloseBtnCollapsed READ IsCloseBtnCollapsed WRITE setIsCloseBtnCollapsed NOTIFY
            IsCloseBtnCollapsedChanged)
    Q_PROPERTY(OrvoKeyboard::RelayCommand *BackspaceCommand READ BackspaceCommand CONSTANT)
    Q_PROPERTY(OrvoKeyboard::RelayCommand *CapsLockCommand READ CapsLockCommand CONSTANT)
    Q_PROPERTY(OrvoKeyboard::RelayCommand *KeyPressedCommand READ KeyPressedCommand CONSTANT)
    Q_PROPERTY(OrvoKeyboard::RelayCommand *ShiftCommand READ ShiftCommand CONSTANT)
    Q_PROPERTY(OrvoKeyboard::RelayCommand *SpecialCommand READ SpecialCommand CONSTANT)
    Q_PROPERTY(OrvoKeyboard::RelayCommand *InvertLayoutCommand READ InvertLayoutCommand CONSTANT)
    Q_PROPERTY(QObject *Close READ Close WRITE setClose NOTIFY CloseChanged)
public:
    // The layout is French from the start; no key set is built until one is asked for. The view model
    // becomes a child of the keyboard it serves.
    KeyboardViewModel(OnScreenKeyboard *container, IInputService *inputService);

    [[nodiscard]] QQuickItem *TargetBox() const { return _TargetBox; }
    void setTargetBox(QQuickItem *target);
    [[nodiscard]] bool IsEnabled() const { return _TargetBox != nullptr; }

    [[nodiscard]] bool IsCapsLock() const { return _IsCapsLock; }
    void setIsCapsLock(bool value);
    [[nodiscard]] bool IsShiftLock();
    void setIsShiftLock(bool value);
    [[nodiscard]] bool IsSpecialLock();
    void setIsSpecialLock(bool value);

    [[nodiscard]] KeyboardLayouts Layout() const { return _Layout; }
    // Builds a new key set even for the current layout. Throws NotSupportedException for a layout
    // without a key table, leaving the view model as it was.
    void setLayout(KeyboardLayouts layout);

    // The current key set, built for the current layout on first read.
    [[nodiscard]] KeyAssignmentSet *KB();
    // Takes ownership of the set; the previous one is released.
    void setKB(KeyAssignmentSet *set);
    [[nodiscard]] QList<KeyModel *> TheKeyModels();

    [[nodiscard]] bool IsCloseBtnCollapsed() const { return _isCloseBtnCollapsed; }
    void setIsCloseBtnCollapsed(bool value);

    [[nodiscard]] RelayCommand *BackspaceCommand();
    [[nodiscard]] RelayCommand *CapsLockCommand();
    [[nodiscard]] RelayCommand *KeyPressedCommand();
    [[nodiscard]] RelayCommand *ShiftCommand();
    [[nodiscard]] RelayCommand *SpecialCommand();
    [[nodiscard]] RelayCommand *InvertLayoutCommand();

    [[nodiscard]] QObject *Close() const { return m_close; }
    void setClose(QObject *command);

    // Notifies `propertyName` on each of the 47 character keys (not Tab, Enter, Shift, Special).
    void NotifyTheIndividualKeys(const QString &propertyName);
    void ToggleShiftState();
    void ToggleSpecialState();

    [[nodiscard]] IInputService *inputService() const { return _inputService; }

Q_SIGNALS:
    void TargetBoxChanged();
    void IsEnabledChanged();
    void IsCapsLockChanged();
    void IsShiftLockChanged();
    void IsSpecialLockChanged();
    void LayoutChanged();
    void KBChanged();
    void IsCloseBtnCollapsedChanged();
    void CloseChanged();

private:
    void send(const QString &text);

    QPointer<QQuickItem> _TargetBox;
    QPointer<IInputService> _inputService;
    bool _isCloseBtnCollapsed = false;
    bool _IsCapsLock = false;
    KeyboardLayouts _Layout = KeyboardLayouts::French;
    KeyAssignmentSet *_KeyAssignmentSet = nullptr;
    RelayCommand *backspaceCommand = nullptr;
    RelayCommand *capsLockCommand = nullptr;
    RelayCommand *keyPressedCommand = nullptr;
    RelayCommand *shiftCommand = nullptr;
    RelayCommand *specialCommand = nullptr;
    RelayCommand *_InvertLayoutCommand = nullptr;
    QPointer<OnScreenKeyboard> container;
    QPointer<QObject> m_close;
};

} // namespace OrvoKeyboard

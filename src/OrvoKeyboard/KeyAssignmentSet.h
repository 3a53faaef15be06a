#pragma once

#include "KeyModel.h"
#include "KeyboardLayouts.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>
#include <stdexcept>

namespace OrvoKeyboard {

class KeyboardViewModel;

// Raised for a layout that has no key table.
class NotSupportedException : public std::runtime_error
{
public:
    explicit NotSupportedException(const QString &message)
        : std::runtime_error(message.toStdString())
    { }
    [[nodiscard]] QString message() const { return QString::fromStdString(what()); }
};

// The keys of one layout: 47 character keys, named after the virtual key at their place on a US
// keyboard, and the Tab, Enter, Space, Shift and Special keys. It raises no change notification: a layout
// change replaces the whole set.
class KeyAssignmentSet : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(OrvoKeyboard::KeyModel *TabKey READ TabKey CONSTANT)
    Q_PROPERTY(OrvoKeyboard::KeyModel *EnterKey READ EnterKey CONSTANT)
    Q_PROPERTY(OrvoKeyboard::KeyModel *SpaceKey READ SpaceKey CONSTANT)
    Q_PROPERTY(OrvoKeyboard::ShiftKeyViewModel *ShiftKey READ ShiftKey CONSTANT)
    Q_PROPERTY(OrvoKeyboard::SpecialKeyViewModel *SpecialKey READ SpecialKey CONSTANT)
    // Built on first read and then kept, so it is the same list for the life of the set.
    Q_PROPERTY(QList<OrvoKeyboard::KeyModel *> KeyAssignments READ KeyAssignments CONSTANT)
public:
    static constexpr int CharacterKeyCount = 47;

    // Throws NotSupportedException for a layout other than English, German or French.
    KeyAssignmentSet(KeyboardViewModel *keyboardViewModel, KeyboardLayouts layout);

    [[nodiscard]] KeyModel *TabKey() const { return m_tabKey; }
    [[nodiscard]] KeyModel *EnterKey() const { return m_enterKey; }
    [[nodiscard]] KeyModel *SpaceKey() const { return m_spaceKey; }
    [[nodiscard]] ShiftKeyViewModel *ShiftKey() const { return m_shiftKey; }
    [[nodiscard]] SpecialKeyViewModel *SpecialKey() const { return m_specialKey; }

    // The 47 character keys in row order: number row, top row, home row, bottom row.
    [[nodiscard]] const QList<KeyModel *> &KeyAssignments();

#define ORVO_KEY_PROPERTY(name, index)                                                                       \
    [[nodiscard]] KeyModel *name() const                                                                     \
    {                                                                                                        \
        return m_keys[index];                                                                                \
    }                                                                                                        \
    void set##name(KeyModel *key)                                                                            \
    {                                                                                                        \
        m_keys[index] = key;                                                                                 \
    }

    ORVO_KEY_PROPERTY(KeyVK_Oem3, 0)
    ORVO_KEY_PROPERTY(KeyVK_1, 1)
    ORVO_KEY_PROPERTY(KeyVK_2, 2)
    ORVO_KEY_PROPERTY(KeyVK_3, 3)
    ORVO_KEY_PROPERTY(KeyVK_4, 4)
    ORVO_KEY_PROPERTY(KeyVK_5, 5)
    ORVO_KEY_PROPERTY(KeyVK_6, 6)
    ORVO_KEY_PROPERTY(KeyVK_7, 7)
    ORVO_KEY_PROPERTY(KeyVK_8, 8)
    ORVO_KEY_PROPERTY(KeyVK_9, 9)
    ORVO_KEY_PROPERTY(KeyVK_0, 10)
    ORVO_KEY_PROPERTY(KeyVK_OemMinus, 11)
    ORVO_KEY_PROPERTY(KeyVK_OemPlus, 12)
    ORVO_KEY_PROPERTY(KeyVK_Q, 13)
    ORVO_KEY_PROPERTY(KeyVK_W, 14)
    ORVO_KEY_PROPERTY(KeyVK_E, 15)
    ORVO_KEY_PROPERTY(KeyVK_R, 16)
    ORVO_KEY_PROPERTY(KeyVK_T, 17)
    ORVO_KEY_PROPERTY(KeyVK_Y, 18)
    ORVO_KEY_PROPERTY(KeyVK_U, 19)
    ORVO_KEY_PROPERTY(KeyVK_I, 20)
    ORVO_KEY_PROPERTY(KeyVK_O, 21)
    ORVO_KEY_PROPERTY(KeyVK_P, 22)
    ORVO_KEY_PROPERTY(KeyVK_OemOpenBrackets, 23)
    ORVO_KEY_PROPERTY(KeyVK_Oem6, 24)
    ORVO_KEY_PROPERTY(KeyVK_Oem5, 25)
    ORVO_KEY_PROPERTY(KeyVK_A, 26)
    ORVO_KEY_PROPERTY(KeyVK_S, 27)
    ORVO_KEY_PROPERTY(KeyVK_D, 28)
    ORVO_KEY_PROPERTY(KeyVK_F, 29)
    ORVO_KEY_PROPERTY(KeyVK_G, 30)
    ORVO_KEY_PROPERTY(KeyVK_H, 31)
    ORVO_KEY_PROPERTY(KeyVK_J, 32)
    ORVO_KEY_PROPERTY(KeyVK_K, 33)
    ORVO_KEY_PROPERTY(KeyVK_L, 34)
    ORVO_KEY_PROPERTY(KeyVK_Oem1, 35)
    ORVO_KEY_PROPERTY(KeyVK_Oem7, 36)
    ORVO_KEY_PROPERTY(KeyVK_Z, 37)
    ORVO_KEY_PROPERTY(KeyVK_X, 38)
    ORVO_KEY_PROPERTY(KeyVK_C, 39)
    ORVO_KEY_PROPERTY(KeyVK_V, 40)
    ORVO_KEY_PROPERTY(KeyVK_B, 41)
    ORVO_KEY_PROPERTY(KeyVK_N, 42)
    ORVO_KEY_PROPERTY(KeyVK_M, 43)
    ORVO_KEY_PROPERTY(KeyVK_OemComma, 44)
    ORVO_KEY_PROPERTY(KeyVK_OemPeriod, 45)
    ORVO_KEY_PROPERTY(KeyVK_OemQuestion, 46)
#undef ORVO_KEY_PROPERTY

private:
    KeyModel *m_tabKey = nullptr;
    KeyModel *m_enterKey = nullptr;
    KeyModel *m_spaceKey = nullptr;
    ShiftKeyViewModel *m_shiftKey = nullptr;
    SpecialKeyViewModel *m_specialKey = nullptr;
    std::array<KeyModel *, CharacterKeyCount> m_keys {};
    std::optional<QList<KeyModel *>> _AllKeys;
};

} // namespace OrvoKeyboard

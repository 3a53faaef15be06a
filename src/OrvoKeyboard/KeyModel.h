#pragma once

#include "ViewModel.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace OrvoKeyboard {

class KeyboardViewModel;

// One key of the keyboard: the characters it can show and, through the keyboard view model's states,
// the one it shows now. Characters are UTF-16 code units; 0 means "none".
//
// The constructors take char16_t rather than QChar so that (model, u'a', u'A') can never be taken for
// the (model, character, letter flag) form through an integral-to-bool conversion.
class KeyModel : public ViewModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString Text READ Text NOTIFY TextChanged)
    Q_PROPERTY(QString CodePointString READ CodePointString NOTIFY TextChanged)
    Q_PROPERTY(QString Name READ Name NOTIFY nameChanged)
    Q_PROPERTY(QString KeyName READ KeyName NOTIFY nameChanged)
    Q_PROPERTY(bool IsLetter READ IsLetter NOTIFY nameChanged)
public:
    // "?" with nothing shifted or special, not a letter.
    explicit KeyModel(KeyboardViewModel *keyboardViewModel);
    KeyModel(KeyboardViewModel *keyboardViewModel, char16_t unshifted, bool isLetter);
    // A letter: caps lock applies to it.
    KeyModel(KeyboardViewModel *keyboardViewModel, char16_t unshifted, char16_t shifted);
    KeyModel(KeyboardViewModel *keyboardViewModel, char16_t unshifted, char16_t shifted, char16_t special,
        bool isLetter);

    [[nodiscard]] char16_t UnshiftedCodePoint() const { return unshiftedCodePoint; }
    void setUnshiftedCodePoint(char16_t value);
    [[nodiscard]] char16_t ShiftedCodePoint() const { return shiftedCodePoint; }
    void setShiftedCodePoint(char16_t value);
    [[nodiscard]] char16_t SpecialCodePoint() const { return specialCodePoint; }
    void setSpecialCodePoint(char16_t value);
    [[nodiscard]] bool IsLetter() const { return isThisALetter; }
    void setIsLetter(bool value) { isThisALetter = value; }
    [[nodiscard]] QString KeyName() const { return keyName.isEmpty() ? QStringLiteral("") : keyName; }
    void setKeyName(const QString &value) { keyName = value; }
    [[nodiscard]] QString Name() const;

    // The character the key shows under the keyboard's current states, as a one-character text.
    [[nodiscard]] QString CodePointString() const;
    // What the key button shows and what pressing it sends.
    [[nodiscard]] QString Text() const;

    [[nodiscard]] virtual QString ToString() const;

    [[nodiscard]] KeyboardViewModel *keyboardViewModel() const;

Q_SIGNALS:
    void TextChanged();
    // Never emitted: name and letter flag are fixed once the key set is built.
    void nameChanged();

private:
    bool isThisALetter = false;
    QString keyName;
    QString text;
    QPointer<KeyboardViewModel> theKeyboardViewModel;
    char16_t unshiftedCodePoint = u'?';
    char16_t shiftedCodePoint = 0;
    char16_t specialCodePoint = 0;
};

class KeyModelWithTwoGlyphs : public KeyModel
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    KeyModelWithTwoGlyphs(
        KeyboardViewModel *keyboardViewModel, char16_t unshifted, char16_t shifted, bool isLetter);
    [[nodiscard]] QString ToString() const override { return CodePointString(); }
};

class KeyModelWithThreeGlyphs : public KeyModel
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    KeyModelWithThreeGlyphs(KeyboardViewModel *keyboardViewModel, char16_t unshifted, char16_t shifted,
        char16_t special, bool isLetter);
    [[nodiscard]] QString ToString() const override { return CodePointString(); }
};

// The Shift key; it holds the keyboard's shift-lock state, so every new key set starts with it off.
class ShiftKeyViewModel : public KeyModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool IsInShiftState READ IsInShiftState NOTIFY TextChanged)
public:
    explicit ShiftKeyViewModel(KeyboardViewModel *keyboardViewModel);
    [[nodiscard]] bool IsInShiftState() const { return isInShiftState; }
    void setIsInShiftState(bool value);

private:
    bool isInShiftState = false;
};

// The Special key; it holds the special-character state.
class SpecialKeyViewModel : public KeyModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool IsInSpecialState READ IsInSpecialState NOTIFY TextChanged)
public:
    explicit SpecialKeyViewModel(KeyboardViewModel *keyboardViewModel);
    [[nodiscard]] bool IsInSpecialState() const { return isInSpecialState; }
    void setIsInSpecialState(bool value);

private:
    bool isInSpecialState = false;
};

} // namespace OrvoKeyboard

#include "KeyModel.h"

#include "KeyboardViewModel.h"

namespace OrvoKeyboard {

KeyModel::KeyModel(KeyboardViewModel *keyboardViewModel)
    : theKeyboardViewModel(keyboardViewModel)
{ }

KeyModel::KeyModel(KeyboardViewModel *keyboardViewModel, char16_t unshifted, bool isLetter)
    : isThisALetter(isLetter)
    , theKeyboardViewModel(keyboardViewModel)
    , unshiftedCodePoint(unshifted)
{ }

KeyModel::KeyModel(KeyboardViewModel *keyboardViewModel, char16_t unshifted, char16_t shifted)
    : isThisALetter(true)
    , theKeyboardViewModel(keyboardViewModel)
    , unshiftedCodePoint(unshifted)
    , shiftedCodePoint(shifted)
{ }

KeyModel::KeyModel(KeyboardViewModel *keyboardViewModel, char16_t unshifted, char16_t shifted,
    char16_t special, bool isLetter)
    : isThisALetter(isLetter)
    , theKeyboardViewModel(keyboardViewModel)
    , unshiftedCodePoint(unshifted)
    , shiftedCodePoint(shifted)
    , specialCodePoint(special)
{ }

void KeyModel::setUnshiftedCodePoint(char16_t value)
{
    if (unshiftedCodePoint != value)
        unshiftedCodePoint = value;
}

void KeyModel::setShiftedCodePoint(char16_t value)
{
    if (shiftedCodePoint == value)
        return;
    shiftedCodePoint = value;
    Notify(QStringLiteral("Text"));
}

void KeyModel::setSpecialCodePoint(char16_t value)
{
    if (specialCodePoint == value)
        return;
    specialCodePoint = value;
    Notify(QStringLiteral("Text"));
}

QString KeyModel::Name() const
{
    const QString name = KeyName();
    return name.isEmpty() ? QStringLiteral("NA") : name;
}

QString KeyModel::CodePointString() const
{
    KeyboardViewModel *model = theKeyboardViewModel;
    if (!model)
        return QStringLiteral("-");
    // Shift (or caps lock on a letter) wins over special lock wherever the key has a shifted character;
    // a state the key has no character for falls through to the next rule.
    if ((model->IsShiftLock() || (isThisALetter && model->IsCapsLock())) && shiftedCodePoint != 0)
        return QString(QChar(shiftedCodePoint));
    if (model->IsSpecialLock() && specialCodePoint != 0)
        return QString(QChar(specialCodePoint));
    return QString(QChar(unshiftedCodePoint));
}

QString KeyModel::Text() const
{
    return text.isEmpty() ? CodePointString() : text;
}

KeyboardViewModel *KeyModel::keyboardViewModel() const
{
    return theKeyboardViewModel;
}

QString KeyModel::ToString() const
{
    return QString::fromLatin1(metaObject()->className());
}

KeyModelWithTwoGlyphs::KeyModelWithTwoGlyphs(
    KeyboardViewModel *keyboardViewModel, char16_t unshifted, char16_t shifted, bool isLetter)
    : KeyModel(keyboardViewModel)
{
    setUnshiftedCodePoint(unshifted);
    setShiftedCodePoint(shifted);
    setIsLetter(isLetter);
}

KeyModelWithThreeGlyphs::KeyModelWithThreeGlyphs(KeyboardViewModel *keyboardViewModel, char16_t unshifted,
    char16_t shifted, char16_t special, bool isLetter)
    : KeyModel(keyboardViewModel)
{
    setUnshiftedCodePoint(unshifted);
    setShiftedCodePoint(shifted);
    setSpecialCodePoint(special);
    setIsLetter(isLetter);
}

ShiftKeyViewModel::ShiftKeyViewModel(KeyboardViewModel *keyboardViewModel)
    : KeyModel(keyboardViewModel)
{ }

void ShiftKeyViewModel::setIsInShiftState(bool value)
{
    if (isInShiftState == value)
        return;
    isInShiftState = value;
    Notify(QStringLiteral("Text"));
}

SpecialKeyViewModel::SpecialKeyViewModel(KeyboardViewModel *keyboardViewModel)
    : KeyModel(keyboardViewModel)
{ }

void SpecialKeyViewModel::setIsInSpecialState(bool value)
{
    if (isInSpecialState == value)
        return;
    isInSpecialState = value;
    Notify(QStringLiteral("Text"));
}

} // namespace OrvoKeyboard

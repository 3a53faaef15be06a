#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace OrvoKeyboard {

// The keyboard's layout selector.
namespace KeyboardLayoutsEnum {
Q_NAMESPACE
QML_NAMED_ELEMENT(KeyboardLayouts)
enum KeyboardLayouts
{
    English = 0,
    German = 1,
    French = 2
};
Q_ENUM_NS(KeyboardLayouts)
} // namespace KeyboardLayoutsEnum

using KeyboardLayouts = KeyboardLayoutsEnum::KeyboardLayouts;

} // namespace OrvoKeyboard

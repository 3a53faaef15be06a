#pragma once

#include <QStringView>

#include <limits>
#include <optional>

// Whole numbers read from text, for the readers that take them in the same plain form: ASCII digits,
// an optional sign, nothing else. Each caller trims the text its own way first, and keeps its own
// form where that differs (the tree file's doubles, the JSON numbers, the browser's host numbers).
namespace VantorelKiosk::DataModel::NumberText {

// The digits in `base` (2 to 16, letters in either case) at the start of a text.
struct Digits
{
    // Stops growing at the limit it was read with, so that no run of digits can overflow.
    quint64 value = 0;
    // How many characters are digits; 0 when the text does not start with one.
    qsizetype length = 0;
};

inline constexpr quint64 NoLimit = std::numeric_limits<quint64>::max();

[[nodiscard]] Digits leadingDigits(QStringView text, int base = 10, quint64 limit = NoLimit);

// The value of a text that is nothing but digits in `base`, at least one of them; none otherwise.
[[nodiscard]] std::optional<quint64> digitsValue(QStringView text, int base = 10, quint64 limit = NoLimit);

enum class WholeNumberError
{
    None,
    // No digit, a sign alone, or anything but digits after the sign.
    NotANumber,
    // A whole number outside [minimum, maximum].
    OutOfRange
};

struct WholeNumber
{
    qint64 value = 0;
    WholeNumberError error = WholeNumberError::None;
};

// An optional '+' or '-' followed by decimal digits, within [minimum, maximum] ("-0" is 0).
[[nodiscard]] WholeNumber parseWholeNumber(QStringView text, qint64 minimum, qint64 maximum);

} // namespace VantorelKiosk::DataModel::NumberText

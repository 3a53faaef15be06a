/*
 * Reads digit text into unsigned values that saturate at a limit, and builds signed parsing on
 * top. leadingDigits stops at the first non-digit, digitsValue demands that nothing is left over,
 * and parseWholeNumber strips one sign and checks the range.
 */
#include "NumberText.h"

namespace VantorelKiosk::DataModel::NumberText {

namespace {

int digitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    // 16 is no digit in any supported base, so the caller's `digit >= base` test stops here.
    return 16;
}

} // namespace

Digits leadingDigits(QStringView text, int base, quint64 limit)
{
    Q_ASSERT(base >= 2 && base <= 16);
    Digits digits;
    for (; digits.length < text.size(); ++digits.length) {
        const int digit = digitValue(text[digits.length].unicode());
        if (digit >= base)
            break;
        const auto wide = quint64(base);
        const auto next = quint64(digit);
        // Tested before multiplying, so nothing wraps: with base 10 and limit 255, "256" reaches
        // 25, and 25 > (255 - 6) / 10 = 24 pins the value at 255.
        const bool beyond = next > limit || digits.value > (limit - next) / wide;
        digits.value = beyond ? limit : digits.value * wide + next;
    }
    return digits;
}

std::optional<quint64> digitsValue(QStringView text, int base, quint64 limit)
{
    const Digits digits = leadingDigits(text, base, limit);
    if (digits.length == 0 || digits.length != text.size())
        return std::nullopt;
    return digits.value;
}

WholeNumber parseWholeNumber(QStringView text, qint64 minimum, qint64 maximum)
{
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.sliced(1);
    }
    // The magnitude of the smallest qint64; anything beyond it is out of every range.
    constexpr quint64 largestMagnitude = quint64(1) << 63;
    // One above the largest magnitude, because a saturated value looks the same as one equal to
    // the limit.
    const auto magnitude = digitsValue(text, 10, largestMagnitude + 1);
    if (!magnitude)
        return { 0, WholeNumberError::NotANumber };
    if (*magnitude > largestMagnitude - (negative ? 0 : 1))
        return { 0, WholeNumberError::OutOfRange };
    // Unsigned negation wraps, so magnitude 2^63 becomes the smallest qint64 without signed
    // overflow.
    const qint64 value = negative ? qint64(0 - *magnitude) : qint64(*magnitude);
    if (value < minimum || value > maximum)
        return { 0, WholeNumberError::OutOfRange };
    return { value, WholeNumberError::None };
}

} // namespace VantorelKiosk::DataModel::NumberText

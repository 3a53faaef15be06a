/*
 * Turns the text of booleans, doubles and bytes in the tree file into values, and doubles back
 * into text. Each parser first cuts the surrounding XML white space through trimmed, then accepts
 * the remaining text whole or throws a FormatException that quotes the text as it came in. The
 * functions keep no state, so they can be called in any order. formatDouble spells the special
 * values so that parseDouble accepts them again.
 */
#include "TreeFileValues.h"

#include "NumberText.h"

#include "platform/Exceptions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace VantorelKiosk::DataModel::TreeXml {

using Platform::FormatException;

// Narrower than QChar::isSpace, which also accepts a no-break space; a value padded with one is
// refused by the parsers, not trimmed.
bool isXmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// The result is a view into the caller's buffer, so it must not outlive that buffer. For text that
// is all white space the first loop runs begin up to end and the second stops at once, which gives
// an empty view.
QStringView trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isXmlSpace(text[begin]))
        ++begin;
    while (end > begin && isXmlSpace(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// The comparison is exact and case-sensitive: " 1 " gives true, while "True" and an empty text
// throw.
bool parseBoolean(QStringView text)
{
    const QStringView value = trimmed(text);
    if (value == u"true" || value == u"1")
        return true;
    if (value == u"false" || value == u"0")
        return false;
    throw FormatException(QStringLiteral("The string '%1' is not a valid Boolean value.").arg(text));
}

double parseDouble(QStringView text)
{
    const QStringView value = trimmed(text);
    // The special values are matched here because the digit scan below refuses anything without a
    // mantissa digit.
    if (value == u"INF" || value == u"+INF")
        return std::numeric_limits<double>::infinity();
    if (value == u"-INF")
        return -std::numeric_limits<double>::infinity();
    if (value == u"NaN")
        return std::numeric_limits<double>::quiet_NaN();

    const auto invalid = [&]() {
        return FormatException(QStringLiteral("The string '%1' is not a valid Double value.").arg(text));
    };
    // The decimal form: [sign] digits [. digits] [(e|E) [sign] digits], at least one mantissa digit.
    std::string ascii;
    // std::from_chars reads char, not UTF-16. The scan copies only characters it has checked as
    // ASCII, so the narrowing casts lose nothing.
    ascii.reserve(std::size_t(value.size()));
    qsizetype i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == u'+' || value[i] == u'-')) {
        negative = value[i] == u'-';
        ascii.push_back(negative ? '-' : '+');
        ++i;
    }
    int mantissaDigits = 0;
    // Decimal exponent of the first significant digit, to tell overflow from underflow.
    qint64 leadExponent = 0;
    bool seenSignificant = false;
    bool inFraction = false;
    qint64 integerDigits = 0;
    qint64 fractionZeros = 0;
    for (; i < value.size(); ++i) {
        const char16_t c = value[i].unicode();
        if (c >= u'0' && c <= u'9') {
            ++mantissaDigits;
            // Leading zeros are not significant. "0012.5" gives integerDigits 2, and "0.001" gives
            // integerDigits 0 with fractionZeros 2.
            if (c != u'0')
                seenSignificant = true;
            if (!inFraction && (seenSignificant || c != u'0'))
                ++integerDigits;
            else if (inFraction && !seenSignificant && integerDigits == 0)
                ++fractionZeros;
        } else if (c == u'.' && !inFraction) {
            inFraction = true;
        } else {
            break;
        }
        ascii.push_back(char(c));
    }
    // Refuses "", "-" and ".", and also spellings such as "nan" or "infinity", which
    // std::from_chars would take by itself.
    if (mantissaDigits == 0)
        throw invalid();
    qint64 exponent = 0;
    if (i < value.size() && (value[i] == u'e' || value[i] == u'E')) {
        ascii.push_back('e');
        ++i;
        bool negativeExponent = false;
        if (i < value.size() && (value[i] == u'+' || value[i] == u'-')) {
            negativeExponent = value[i] == u'-';
            ascii.push_back(char(value[i].unicode()));
            ++i;
        }
        // The limit lies far beyond any count of mantissa digits, so a saturated exponent still
        // tells overflow from underflow.
        const NumberText::Digits digits
            = NumberText::leadingDigits(value.sliced(i), 10, 1'000'000'000'000'000);
        if (digits.length == 0)
            throw invalid();
        for (const QChar c : value.sliced(i, digits.length))
            ascii.push_back(char(c.unicode()));
        i += digits.length;
        exponent = qint64(digits.value);
        if (negativeExponent)
            exponent = -exponent;
    }
    // Anything left after the number, such as a second point or an inner space, makes the whole
    // text invalid.
    if (i != value.size())
        throw invalid();

    // std::from_chars accepts a leading minus but no plus, so the plus is stepped over.
    const char *first = ascii.data();
    if (*first == '+')
        ++first;
    double result = 0;
    const auto [end, error]
        = std::from_chars(first, ascii.data() + ascii.size(), result, std::chars_format::general);
    // On this error from_chars leaves result unchanged and does not say which end of the range was
    // passed, so the size of the first significant digit decides. "123e400" gives 400 + 2 = 402
    // and becomes infinity; "0.001e-400" gives -400 - 3 = -403 and becomes zero. The sign is kept,
    // so a negative underflow returns -0.0.
    if (error == std::errc::result_out_of_range) {
        leadExponent = exponent + (integerDigits > 0 ? integerDigits - 1 : -(fractionZeros + 1));
        result = leadExponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -result : result;
    }
    if (error != std::errc() || end != ascii.data() + ascii.size())
        throw invalid();
    return result;
}

quint8 parseByte(QStringView text)
{
    const NumberText::WholeNumber number = NumberText::parseWholeNumber(trimmed(text), 0, 255);
    if (number.error != NumberText::WholeNumberError::None)
        throw FormatException(QStringLiteral("The string '%1' is not a byte value from 0 to 255.").arg(text));
    return quint8(number.value);
}

QString formatDouble(double value)
{
    // NaN and the infinities must be caught before std::to_chars, which would write "nan" and
    // "inf", forms that parseDouble refuses.
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // at most 24 characters. It adds no terminating null, so the length comes from result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace VantorelKiosk::DataModel::TreeXml

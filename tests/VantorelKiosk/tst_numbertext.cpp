/*
 * Table-driven checks of the text-to-number parsers: parseWholeNumber() for signed text within a
 * range, and leadingDigits() with digitsValue() for digit runs in a chosen base. Each test runs
 * once per row of the data function that shares its name. The rows sit mostly at the edges, such
 * as the 64-bit limits, saturation, signs and digits outside ASCII.
 */
#include <QTest>

#include "DataModel/NumberText.h"

#include <limits>

using namespace VantorelKiosk::DataModel::NumberText;

// Lets the enum be a column of the data table, which stores its values by meta type.
Q_DECLARE_METATYPE(WholeNumberError)

class TestNumberText : public QObject
{
    Q_OBJECT
private slots:
    void wholeNumbers_data();
    void wholeNumbers();
    void digitRuns_data();
    void digitRuns();
};

void TestNumberText::wholeNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("minimum");
    QTest::addColumn<qint64>("maximum");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<WholeNumberError>("error");
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    constexpr qint64 highest = std::numeric_limits<qint64>::max();
    const auto ok = WholeNumberError::None;
    const auto nan = WholeNumberError::NotANumber;
    const auto range = WholeNumberError::OutOfRange;
    // clang-format off
    QTest::newRow("smallest qint64") << "-9223372036854775808" << lowest << highest << lowest << ok;
    QTest::newRow("largest qint64") << "+9223372036854775807" << lowest << highest << highest << ok;
    QTest::newRow("one past the largest") << "9223372036854775808" << lowest << highest << 0LL << range;
    QTest::newRow("one past the smallest") << "-9223372036854775809" << lowest << highest << 0LL << range;
    // This is 2^64 + 1, which plain 64-bit arithmetic would wrap to a valid-looking 1.
    QTest::newRow("wraps 64 bits") << "18446744073709551617" << lowest << highest << 0LL << range;
    QTest::newRow("forty digits") << QString(40, u'9') << lowest << highest << 0LL << range;
    // Minus zero is a well-formed 0, so it fails for lying below the minimum of 1 and not as text.
    QTest::newRow("minus zero in a positive range") << "-0" << 1LL << 9LL << 0LL << range;
    QTest::newRow("negative below a positive range") << "-3" << 0LL << 9LL << 0LL << range;
    QTest::newRow("leading zeros") << "-0007" << -9LL << 9LL << -7LL << ok;
    QTest::newRow("empty") << "" << lowest << highest << 0LL << nan;
    QTest::newRow("sign alone") << "-" << lowest << highest << 0LL << nan;
    QTest::newRow("two signs") << "+-1" << lowest << highest << 0LL << nan;
    QTest::newRow("space inside the text") << "1 " << lowest << highest << 0LL << nan;
    // The whole text is judged even after the value has overflowed, so the trailing letter decides
    // the error, not the size.
    QTest::newRow("text after many digits") << QString(30, u'9') + u'x' << lowest << highest << 0LL << nan;
    // Unicode counts this and the next one as decimal digits, so a check with QChar::isDigit()
    // would let them through.
    QTest::newRow("Arabic-Indic digit") << QStringLiteral(u"\u0661") << lowest << highest << 0LL << nan;
    QTest::newRow("full-width digit") << QStringLiteral(u"\uFF11") << lowest << highest << 0LL << nan;
    QTest::newRow("hexadecimal letters") << "1f" << lowest << highest << 0LL << nan;
    // clang-format on
}

void TestNumberText::wholeNumbers()
{
    QFETCH(QString, text);
    QFETCH(qint64, minimum);
    QFETCH(qint64, maximum);
    QFETCH(qint64, value);
    QFETCH(WholeNumberError, error);
    const WholeNumber number = parseWholeNumber(text, minimum, maximum);
    QCOMPARE(number.error, error);
    // On an error the value is not compared; the zeros in those rows only fill the column.
    if (error == WholeNumberError::None)
        QCOMPARE(number.value, value);
}

void TestNumberText::digitRuns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("base");
    QTest::addColumn<quint64>("limit");
    QTest::addColumn<quint64>("value");
    QTest::addColumn<qsizetype>("length");
    // clang-format off
    QTest::newRow("decimal run then text") << "12ab" << 10 << NoLimit << quint64(12) << qsizetype(2);
    // No prefix is recognised: f, F and 0 are plain digits giving 0xff0, and the x ends the run.
    QTest::newRow("hexadecimal, both cases") << "fF0x" << 16 << NoLimit << quint64(0xff0) << qsizetype(3);
    QTest::newRow("octal stops at 8") << "778" << 8 << NoLimit << quint64(077) << qsizetype(2);
    QTest::newRow("no digit") << "x1" << 10 << NoLimit << quint64(0) << qsizetype(0);
    // The value stops at the limit but the scan goes on, so the length still counts all six
    // digits.
    QTest::newRow("saturates at the limit") << "123456" << 10 << quint64(1000) << quint64(1000) << qsizetype(6);
    QTest::newRow("limit below one digit") << "7" << 10 << quint64(5) << quint64(5) << qsizetype(1);
    // The text is 2^64, one more than fits. NoLimit is itself the largest quint64, so the value
    // stays there.
    QTest::newRow("saturates instead of wrapping") << "18446744073709551616" << 10 << NoLimit << NoLimit << qsizetype(20);
    QTest::newRow("largest unsigned") << "ffffffffffffffff" << 16 << NoLimit << NoLimit << qsizetype(16);
    // clang-format on
}

void TestNumberText::digitRuns()
{
    QFETCH(QString, text);
    QFETCH(int, base);
    QFETCH(quint64, limit);
    QFETCH(quint64, value);
    QFETCH(qsizetype, length);
    const Digits digits = leadingDigits(text, base, limit);
    QCOMPARE(digits.value, value);
    QCOMPARE(digits.length, length);
    // The whole-text form takes exactly the texts that are one run of digits.
    const std::optional<quint64> whole = digitsValue(text, base, limit);
    // "12ab" has a run of 2 in 4 characters and gives no value; "123456" with limit 1000 is one
    // full run and gives 1000.
    QCOMPARE(whole.has_value(), length > 0 && length == text.size());
    if (whole)
        QCOMPARE(*whole, value);
}

QTEST_GUILESS_MAIN(TestNumberText)

#include "tst_numbertext.moc"

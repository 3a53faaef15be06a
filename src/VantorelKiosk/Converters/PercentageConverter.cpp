/*
 * Multiplies the bound value by the converter parameter after reading both through the same
 * lenient number conversion. The result is a double, and the conversion is one-way.
 */
#include "PercentageConverter.h"

#include "platform/Exceptions.h"

#include <QLocale>

namespace VantorelKiosk::Converters {

namespace {
// The general number conversion: none is 0, a text is read in the current culture.
double toDouble(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return 0;
    switch (value.metaType().id()) {
    case QMetaType::QString: {
        bool ok = false;
        // Text follows the default QLocale: "0,5" is one half where the comma is the decimal sign.
        // Surrounding blanks are dropped first, but empty text is still a FormatException, unlike
        // a null value.
        const double number = QLocale().toDouble(value.toString().trimmed(), &ok);
        if (!ok)
            throw Platform::FormatException(QStringLiteral("\"%1\" is not a number").arg(value.toString()));
        return number;
    }
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Float:
    case QMetaType::Double:
        return value.toDouble();
    default:
        throw Platform::InvalidCastException(QStringLiteral("the value cannot be read as a number"));
    }
}
} // namespace

PercentageConverter::PercentageConverter(QObject *parent)
    : IValueConverter(parent)
{ }

QVariant PercentageConverter::Convert(
    const QVariant &value, const QString &, const QVariant &parameter, const QString &)
{
    // A value of 200 with a parameter of 0.5 gives 100; a missing parameter counts as 0 and makes
    // the product 0.
    return toDouble(value) * toDouble(parameter);
}

QVariant PercentageConverter::ConvertBack(
    const QVariant &, const QString &, const QVariant &, const QString &)
{
    throw Platform::NotImplementedException();
}

} // namespace VantorelKiosk::Converters

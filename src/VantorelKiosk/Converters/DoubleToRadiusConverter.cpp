/*
 * Turns a double into a radius shared by four corners; there is no way back, as ConvertBack always
 * throws.
 */
#include "DoubleToRadiusConverter.h"

#include "platform/Exceptions.h"

namespace VantorelKiosk {

DoubleToRadiusConverter::DoubleToRadiusConverter(QObject *parent)
    : IValueConverter(parent)
{ }

QVariant DoubleToRadiusConverter::Convert(
    const QVariant &value, const QString &, const QVariant &, const QString &)
{
    // The type must be exactly double: an int such as 8 is refused rather than widened.
    if (value.metaType() != QMetaType::fromType<double>())
        throw Platform::InvalidCastException(QStringLiteral("the value is not a double"));
    return QVariant::fromValue(CornerRadius::uniform(value.toDouble()));
}

QVariant DoubleToRadiusConverter::ConvertBack(
    const QVariant &, const QString &, const QVariant &, const QString &)
{
    throw Platform::NotImplementedException();
}

} // namespace VantorelKiosk

/*
 * Maps a bool to one of two configurable visibilities, and a visibility back to a bool by
 * comparing it with the one held for true.
 */
#include "BooleanToVisibilityConverter.h"

#include "platform/Exceptions.h"

namespace VantorelKiosk::Converters {

BooleanToVisibilityConverter::BooleanToVisibilityConverter(QObject *parent)
    : IValueConverter(parent)
{ }

QVariant BooleanToVisibilityConverter::Convert(
    const QVariant &value, const QString &, const QVariant &, const QString &)
{
    if (value.metaType() != QMetaType::fromType<bool>())
        throw Platform::InvalidCastException(QStringLiteral("the value is not a truth value"));
    return QVariant::fromValue(value.toBool() ? m_onTrue : m_onFalse);
}

QVariant BooleanToVisibilityConverter::ConvertBack(
    const QVariant &value, const QString &, const QVariant &, const QString &)
{
    // Unlike Convert, a value of another type does not throw here but yields the unset marker.
    if (value.metaType() != QMetaType::fromType<Visibility>())
        return unsetValue();
    return value.value<Visibility>() == m_onTrue;
}

} // namespace VantorelKiosk::Converters

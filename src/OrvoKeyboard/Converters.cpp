/*
 * Stateless, one-way conversion of an on/off value for QML: Convert turns it into a visibility or
 * a colour, and both ConvertBack methods ignore their arguments and give an invalid QVariant.
 */
#include "Converters.h"

#include <QColor>

namespace OrvoKeyboard {

BoolToVisibilityConverter::BoolToVisibilityConverter(QObject *parent)
    : QObject(parent)
{ }

QVariant BoolToVisibilityConverter::Convert(const QVariant &value, const QVariant &parameter) const
{
    // An invalid QVariant converts to false, so with VisibleIfTrue it gives Collapsed.
    const bool on = value.toBool();
    const QString way = parameter.toString();
    if (way == QLatin1String("VisibleIfTrue"))
        return QVariant::fromValue(on ? Visible : Collapsed);
    if (way == QLatin1String("CollapsedIfTrue"))
        return QVariant::fromValue(on ? Collapsed : Visible);
    return {};
}

QVariant BoolToVisibilityConverter::ConvertBack(const QVariant &, const QVariant &) const
{
    return {};
}

BoolToSolidBrushConverter::BoolToSolidBrushConverter(QObject *parent)
    : QObject(parent)
{ }

QVariant BoolToSolidBrushConverter::Convert(const QVariant &value, const QVariant &) const
{
    // The fourth argument is alpha: 0xB0 is 176 of 255, about 69 % opaque.
    return value.toBool() ? QColor(0xFF, 0xFF, 0xFF, 0xB0) : QColor(0, 0, 0, 0);
}

QVariant BoolToSolidBrushConverter::ConvertBack(const QVariant &, const QVariant &) const
{
    return {};
}

} // namespace OrvoKeyboard

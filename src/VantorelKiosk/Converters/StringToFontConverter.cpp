/*
 * Takes the selected combo-box item, reads its Content property by name and returns that as text;
 * ConvertBack always throws.
 */
#include "StringToFontConverter.h"

#include "platform/Exceptions.h"

namespace VantorelKiosk {

StringToFontConverter::StringToFontConverter(QObject *parent)
    : IValueConverter(parent)
{ }

QVariant StringToFontConverter::Convert(
    const QVariant &value, const QString &, const QVariant &, const QString &)
{
    // A combo-box item is an object whose Content holds the family's name.
    QObject *item
        = value.metaType().flags().testFlag(QMetaType::PointerToQObject) ? value.value<QObject *>() : nullptr;
    // The property is looked up at run time, so a null item, a value that is no QObject and an
    // object without Content all end as an invalid variant and are refused below.
    const QVariant content = item ? item->property("Content") : QVariant();
    if (!content.isValid())
        throw Platform::InvalidCastException(QStringLiteral("the value is not a combo-box item"));
    return content.toString();
}

QVariant StringToFontConverter::ConvertBack(
    const QVariant &, const QString &, const QVariant &, const QString &)
{
    throw Platform::NotImplementedException();
}

} // namespace VantorelKiosk

/*
 * Gives the absolute text of an address held as a Platform::Uri or a QUrl; ConvertBack always
 * throws.
 */
#include "UriToStringConverter.h"

#include "platform/Exceptions.h"
#include "platform/Uri.h"

#include <QUrl>

namespace VantorelKiosk {

UriToStringConverter::UriToStringConverter(QObject *parent)
    : IValueConverter(parent)
{ }

QVariant UriToStringConverter::Convert(
    const QVariant &value, const QString &, const QVariant &, const QString &)
{
    if (value.metaType() == QMetaType::fromType<Platform::Uri>())
        return value.value<Platform::Uri>().absoluteUri();
    // A QUrl goes through Platform::Uri first, so that both types get their text from the same
    // absoluteUri call. Plain text is refused, even if it spells an address.
    if (value.metaType() == QMetaType::fromType<QUrl>())
        return Platform::Uri::fromQUrl(value.toUrl()).absoluteUri();
    throw Platform::InvalidCastException(QStringLiteral("the value is not a web address"));
}

QVariant UriToStringConverter::ConvertBack(
    const QVariant &, const QString &, const QVariant &, const QString &)
{
    throw Platform::NotImplementedException();
}

} // namespace VantorelKiosk

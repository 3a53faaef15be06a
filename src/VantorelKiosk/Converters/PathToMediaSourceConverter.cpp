#include "PathToMediaSourceConverter.h"

#include "ValueConverter.h"

#include "DataModel/FileLimits.h"

#include "platform/Exceptions.h"
#include "platform/Uri.h"

#include <QUrl>

namespace VantorelKiosk::Converters {

PathToMediaSourceConverter::PathToMediaSourceConverter(QObject *parent)
    : IValueConverter(parent)
{ }

QVariant PathToMediaSourceConverter::Convert(
    const QVariant &value, const QString &, const QVariant &, const QString &)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (value.metaType() != QMetaType::fromType<QString>())
        throw Platform::InvalidCastException(QStringLiteral("the value is not a text"));
    // A record without a path reaches the binding as a null or empty text: it has no source.
    if (value.toString().isEmpty())
        return {};
    // Throws UriFormatException for a text that is neither an absolute address nor an absolute path.
    const Platform::Uri address(value.toString());
    const QUrl url = address.toQUrl();
    if (url.isLocalFile())
        return QVariant::fromValue(
            ConverterResources::localMediaSource(url.toLocalFile(), DataModel::FileLimits::Video));
    return QVariant::fromValue(url);
}

QVariant PathToMediaSourceConverter::ConvertBack(
    const QVariant &, const QString &, const QVariant &, const QString &)
{
    throw Platform::NotImplementedException();
}

} // namespace VantorelKiosk::Converters

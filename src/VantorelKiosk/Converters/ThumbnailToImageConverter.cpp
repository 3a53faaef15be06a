#include "ThumbnailToImageConverter.h"

#include "platform/Exceptions.h"

#include <QImage>

namespace VantorelKiosk::Converters {

ThumbnailToImageConverter::ThumbnailToImageConverter(QObject *parent)
    : IValueConverter(parent)
{ }

QVariant ThumbnailToImageConverter::Convert(
    const QVariant &value, const QString &, const QVariant &, const QString &)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (value.metaType() != QMetaType::fromType<QByteArray>())
        throw Platform::InvalidCastException(QStringLiteral("the value is not a thumbnail"));
    QImage image;
    image.loadFromData(value.toByteArray());
    return image;
}

QVariant ThumbnailToImageConverter::ConvertBack(
    const QVariant &, const QString &, const QVariant &, const QString &)
{
    throw Platform::NotImplementedException();
}

} // namespace VantorelKiosk::Converters

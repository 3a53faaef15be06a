#include "ThumbnailToImageConverter.h"

#include "platform/Exceptions.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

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
    // Thumbnails are PNG by construction: read as such, without asking every image plugin of the
    // system (which loads them all) what the bytes are unless they are not PNG.
    QByteArray bytes = value.toByteArray();
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return reader.canRead() ? reader.read() : QImage::fromData(bytes);
}

QVariant ThumbnailToImageConverter::ConvertBack(
    const QVariant &, const QString &, const QVariant &, const QString &)
{
    throw Platform::NotImplementedException();
}

} // namespace VantorelKiosk::Converters

#pragma once

#include "ValueConverter.h"

namespace VantorelKiosk::Converters {

// The bytes of a file thumbnail (as the thumbnail service gives them) decoded into an image at once.
class ThumbnailToImageConverter : public VantorelKiosk::IValueConverter
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ThumbnailToImageConverter(QObject *parent = nullptr);

    QVariant Convert(const QVariant &value, const QString &targetType, const QVariant &parameter,
        const QString &language) override;
    QVariant ConvertBack(const QVariant &value, const QString &targetType, const QVariant &parameter,
        const QString &language) override;
};

} // namespace VantorelKiosk::Converters

#pragma once

#include "ValueConverter.h"

namespace VantorelKiosk::Converters {

// A file path or an absolute address as the media player's source (a URL).
class PathToMediaSourceConverter : public VantorelKiosk::IValueConverter
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PathToMediaSourceConverter(QObject *parent = nullptr);

    QVariant Convert(const QVariant &value, const QString &targetType, const QVariant &parameter,
        const QString &language) override;
    QVariant ConvertBack(const QVariant &value, const QString &targetType, const QVariant &parameter,
        const QString &language) override;
};

} // namespace VantorelKiosk::Converters

#pragma once

#include "ValueConverter.h"

namespace VantorelKiosk::Converters {

// The product of the value and the parameter, both read as numbers.
class PercentageConverter : public VantorelKiosk::IValueConverter
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PercentageConverter(QObject *parent = nullptr);

    QVariant Convert(const QVariant &value, const QString &targetType, const QVariant &parameter,
        const QString &language) override;
    QVariant ConvertBack(const QVariant &value, const QString &targetType, const QVariant &parameter,
        const QString &language) override;
};

} // namespace VantorelKiosk::Converters

#pragma once

#include "Converters/ValueConverter.h"

namespace VantorelKiosk {

// The font family named by the text of a combo-box item's content.
class StringToFontConverter : public VantorelKiosk::IValueConverter
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit StringToFontConverter(QObject *parent = nullptr);

    QVariant Convert(const QVariant &value, const QString &targetType, const QVariant &parameter,
        const QString &language) override;
    QVariant ConvertBack(const QVariant &value, const QString &targetType, const QVariant &parameter,
        const QString &language) override;
};

} // namespace VantorelKiosk

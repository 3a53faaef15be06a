/*
 * Declares a one-way converter for the markup: Convert takes a Platform::Uri or a QUrl and throws
 * for other types, and ConvertBack is not implemented.
 */
#pragma once

#include "Converters/ValueConverter.h"

namespace VantorelKiosk {

// A web address as its canonical absolute text.
class UriToStringConverter : public VantorelKiosk::IValueConverter
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit UriToStringConverter(QObject *parent = nullptr);

    QVariant Convert(const QVariant &value, const QString &targetType, const QVariant &parameter,
        const QString &language) override;
    QVariant ConvertBack(const QVariant &value, const QString &targetType, const QVariant &parameter,
        const QString &language) override;
};

} // namespace VantorelKiosk

#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace OrvoKeyboard {

// Turns a keyboard state into shown or hidden. The parameter says which way round: "VisibleIfTrue" or
// "CollapsedIfTrue"; any other parameter gives no value (null), so a mistyped parameter is noticed.
class BoolToVisibilityConverter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    enum Visibility
    {
        Visible,
        Collapsed
    };
    Q_ENUM(Visibility)

    explicit BoolToVisibilityConverter(QObject *parent = nullptr);

    Q_INVOKABLE QVariant Convert(const QVariant &value, const QVariant &parameter = {}) const;
    Q_INVOKABLE QVariant ConvertBack(const QVariant &value, const QVariant &parameter = {}) const;
};

// Turns a keyboard state into the colour of its indicator: translucent white when on, transparent
// when off.
class BoolToSolidBrushConverter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit BoolToSolidBrushConverter(QObject *parent = nullptr);

    Q_INVOKABLE QVariant Convert(const QVariant &value, const QVariant &parameter = {}) const;
    Q_INVOKABLE QVariant ConvertBack(const QVariant &value, const QVariant &parameter = {}) const;
};

} // namespace OrvoKeyboard

/*
 * Holds the two visibilities that Convert hands out and that decide what ConvertBack returns. Both
 * properties share one change signal, so bindings to either are evaluated again when one of them
 * is set.
 */
#pragma once

#include "ValueConverter.h"

namespace VantorelKiosk::Converters {

// A truth value as a visibility; the two visibilities can be swapped to invert it.
class BooleanToVisibilityConverter : public VantorelKiosk::IValueConverter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VantorelKiosk::VisibilityNS::Visibility OnTrue READ onTrue WRITE setOnTrue NOTIFY changed)
    Q_PROPERTY(VantorelKiosk::VisibilityNS::Visibility OnFalse READ onFalse WRITE setOnFalse NOTIFY changed)
public:
    explicit BooleanToVisibilityConverter(QObject *parent = nullptr);

    QVariant Convert(const QVariant &value, const QString &targetType, const QVariant &parameter,
        const QString &language) override;
    QVariant ConvertBack(const QVariant &value, const QString &targetType, const QVariant &parameter,
        const QString &language) override;

    [[nodiscard]] Visibility onTrue() const { return m_onTrue; }
    void setOnTrue(Visibility value)
    {
        // The signal is emitted without comparing old and new value, so assigning the same
        // visibility again still wakes the bindings.
        m_onTrue = value;
        Q_EMIT changed();
    }
    [[nodiscard]] Visibility onFalse() const { return m_onFalse; }
    void setOnFalse(Visibility value)
    {
        m_onFalse = value;
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    // With these defaults true gives Visible and false gives Collapsed; ConvertBack looks at
    // m_onTrue alone.
    Visibility m_onTrue = Visibility::Visible;
    Visibility m_onFalse = Visibility::Collapsed;
};

} // namespace VantorelKiosk::Converters

#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

namespace VantorelKiosk::DataModel {

// A colour value: four bytes A, R, G, B.
struct Color
{
    quint8 A = 0;
    quint8 R = 0;
    quint8 G = 0;
    quint8 B = 0;

    static Color fromArgb(quint8 a, quint8 r, quint8 g, quint8 b) { return Color { a, r, g, b }; }
    // "#AARRGGBB" in hexadecimal, the text form that QColor and QML read.
    [[nodiscard]] QString name() const
    {
        return QStringLiteral("#%1").arg(
            quint32(A) << 24 | quint32(R) << 16 | quint32(G) << 8 | B, 8, 16, QLatin1Char('0'));
    }
    friend bool operator==(const Color &, const Color &) = default;
};

} // namespace VantorelKiosk::DataModel

Q_DECLARE_METATYPE(VantorelKiosk::DataModel::Color)

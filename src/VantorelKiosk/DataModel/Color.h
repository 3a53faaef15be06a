/*
 * Stores a colour as four bytes and converts it to and from QColor. Members stand alpha first,
 * which brace initialisation depends on, while QColor takes alpha last; a default Color is fully
 * transparent.
 */
#pragma once

#include <QColor>
#include <QMetaType>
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
    [[nodiscard]] QColor toQColor() const { return QColor(R, G, B, A); }
    static Color fromQColor(const QColor &c)
    {
        return Color { quint8(c.alpha()), quint8(c.red()), quint8(c.green()), quint8(c.blue()) };
    }
    friend bool operator==(const Color &, const Color &) = default;
};

} // namespace VantorelKiosk::DataModel

Q_DECLARE_METATYPE(VantorelKiosk::DataModel::Color)

#pragma once

#include "DataModel/Color.h"

#include <QColor>

// The record's colour (the data library knows no QColor) and the colour the controls show.
namespace VantorelKiosk {

[[nodiscard]] inline QColor toQColor(const DataModel::Color &color)
{
    return QColor(color.R, color.G, color.B, color.A);
}

[[nodiscard]] inline DataModel::Color fromQColor(const QColor &color)
{
    return DataModel::Color { quint8(color.alpha()), quint8(color.red()), quint8(color.green()),
        quint8(color.blue()) };
}

} // namespace VantorelKiosk

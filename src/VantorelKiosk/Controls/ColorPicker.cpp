/*
 * Keeps hue, saturation, value and alpha next to the colour they make, each in the range 0 to 1.
 * The single setters go through update(), which clamps, recomputes the colour and reports an edit.
 * setColor() works the other way, deriving the parts from a colour without reporting an edit, and
 * setHexText() builds on it.
 */
#include "ColorPicker.h"

#include "DataModel/NumberText.h"

#include <algorithm>

namespace VantorelKiosk::Controls {

namespace {

double unit(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

} // namespace

ColorPickerBase::ColorPickerBase(QQuickItem *parent)
    : QQuickItem(parent)
{ }

void ColorPickerBase::update(double hue, double saturation, double value, double alpha)
{
    hue = unit(hue);
    saturation = unit(saturation);
    value = unit(value);
    alpha = unit(alpha);
    const QColor color = QColor::fromHsvF(float(hue), float(saturation), float(value), float(alpha));
    // The parts are compared as well as the colour: at saturation 0 a new hue leaves the colour
    // grey, yet it must be stored and signalled.
    if (hue == m_hue && saturation == m_saturation && value == m_value && alpha == m_alpha
        && color == m_color)
        return;
    m_hue = hue;
    m_saturation = saturation;
    m_value = value;
    m_alpha = alpha;
    m_color = color;
    Q_EMIT ColorChanged();
    Q_EMIT colorEdited();
}

void ColorPickerBase::setColor(const QColor &color)
{
    // A colour equal in its 8-bit channels is ignored, so a binding that writes the picker's own
    // colour back does not disturb the finer stored parts.
    if (!color.isValid() || color.rgba() == m_color.rgba())
        return;
    const QColor hsv = color.toHsv();
    // Black, grey and white have no hue, black no saturation either: the picker keeps what it had.
    const double hue = hsv.hsvHueF() < 0 ? m_hue : hsv.hsvHueF();
    // After blue, setting black changes only the value to 0; raising the value to 1 again brings
    // blue back.
    const double saturation = hsv.valueF() == 0 ? m_saturation : hsv.hsvSaturationF();
    m_hue = unit(hue);
    m_saturation = unit(saturation);
    m_value = unit(hsv.valueF());
    m_alpha = unit(hsv.alphaF());
    // The colour is kept as given, so that a stored colour comes back byte for byte.
    m_color = color.toRgb();
    Q_EMIT ColorChanged();
}

void ColorPickerBase::setHue(double hue)
{
    update(hue, m_saturation, m_value, m_alpha);
}

void ColorPickerBase::setSaturation(double saturation)
{
    update(m_hue, saturation, m_value, m_alpha);
}

void ColorPickerBase::setValue(double value)
{
    update(m_hue, m_saturation, value, m_alpha);
}

void ColorPickerBase::setAlpha(double alpha)
{
    update(m_hue, m_saturation, m_value, alpha);
}

void ColorPickerBase::setSaturationValue(double saturation, double value)
{
    // One update for both parts gives no colour in between and no second pair of signals.
    update(m_hue, saturation, value, m_alpha);
}

QString ColorPickerBase::hexText() const
{
    // Padding to eight digits keeps a zero alpha visible: transparent red is "#00FF0000".
    return QStringLiteral("#%1").arg(m_color.rgba(), 8, 16, QLatin1Char('0')).toUpper();
}

std::optional<QColor> ColorPickerBase::parseHex(const QString &text)
{
    QString digits = text.trimmed();
    if (digits.startsWith(QLatin1Char('#')))
        digits.remove(0, 1);
    if (digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    const auto value = DataModel::NumberText::digitsValue(digits, 16);
    if (!value)
        return std::nullopt;
    const auto rgba = QRgb(*value);
    // Six digits carry no alpha and would read as transparent, so it is set to full: 1E90FF
    // becomes FF1E90FF.
    return QColor::fromRgba(digits.size() == 6 ? (rgba | 0xff000000u) : rgba);
}

bool ColorPickerBase::setHexText(const QString &text)
{
    const auto color = parseHex(text);
    if (!color)
        return false;
    if (color->rgba() != m_color.rgba()) {
        setColor(*color);
        // setColor() does not report an edit, so it is done here. Retyping the present colour
        // returns true without a signal.
        Q_EMIT colorEdited();
    }
    return true;
}

} // namespace VantorelKiosk::Controls

#pragma once

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace VantorelKiosk::Controls {

// The state of the touch colour picker: hue, saturation and value with alpha, and the colour they
// make. The hue (and the saturation) survive a trip through black, grey or white, where the colour
// alone no longer tells them. The markup (ColorPicker.qml) draws the areas and the hex box.
class ColorPickerBase : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ColorPickerBase)
    Q_PROPERTY(QColor Color READ color WRITE setColor NOTIFY ColorChanged)
    // The same colour under the name that Qt Quick's own items use.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY ColorChanged)
    Q_PROPERTY(double hue READ hue WRITE setHue NOTIFY ColorChanged)
    Q_PROPERTY(double saturation READ saturation WRITE setSaturation NOTIFY ColorChanged)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY ColorChanged)
    Q_PROPERTY(double alpha READ alpha WRITE setAlpha NOTIFY ColorChanged)
    Q_PROPERTY(QString hexText READ hexText NOTIFY ColorChanged)
public:
    explicit ColorPickerBase(QQuickItem *parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);
    [[nodiscard]] double hue() const { return m_hue; }
    void setHue(double hue);
    [[nodiscard]] double saturation() const { return m_saturation; }
    void setSaturation(double saturation);
    [[nodiscard]] double value() const { return m_value; }
    void setValue(double value);
    [[nodiscard]] double alpha() const { return m_alpha; }
    void setAlpha(double alpha);
    Q_INVOKABLE void setSaturationValue(double saturation, double value);

    // "#AARRGGBB".
    [[nodiscard]] QString hexText() const;
    // Takes "#RRGGBB" or "#AARRGGBB" (the "#" may be left out); false, changing nothing, otherwise.
    Q_INVOKABLE bool setHexText(const QString &text);
    [[nodiscard]] static std::optional<QColor> parseHex(const QString &text);

Q_SIGNALS:
    void ColorChanged();
    // The administrator changed the colour (setting Color from outside does not raise it).
    void colorEdited();
    // The hex box got focus, for a page that points its keyboard at it.
    void textBoxFocused(QQuickItem *box);

private:
    // The interactive setters: each one that changes the colour raises colorEdited.
    void update(double hue, double saturation, double value, double alpha);

    double m_hue = 0;
    double m_saturation = 0;
    double m_value = 1;
    double m_alpha = 1;
    QColor m_color = Qt::white;
};

} // namespace VantorelKiosk::Controls

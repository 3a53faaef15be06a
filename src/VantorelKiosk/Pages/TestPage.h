#pragma once

#include "platform/Page.h"

#include <QPointer>

namespace VantorelKiosk {

class BrowserControl;

// Two browsers and the buttons that turn them; no page of the kiosk opens it.
class TestPage : public Platform::Page
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TestPageBase)
    Q_CLASSINFO("Markup", "qrc:/qt/qml/VantorelKiosk/Viewers/Pages/TestPage.qml")
    Q_PROPERTY(int LayoutStyle READ layoutStyle WRITE setLayoutStyle NOTIFY LayoutStyleChanged)
public:
    explicit TestPage(QQuickItem *parent = nullptr);
    ~TestPage() override;

    Q_INVOKABLE void rotate_Click();
    Q_INVOKABLE void reset_Click();
    // With LayoutStyle 4, gives `browser` the page's half size, width and height swapped while it is
    // turned by a positive whole number of quarter turns (modulo four).
    void UpdateSize(BrowserControl *browser);

    [[nodiscard]] int layoutStyle() const { return m_layoutStyle; }
    void setLayoutStyle(int style);

    // The quarter turns of `rotation` degrees as UpdateSize counts them: rotation / 90 in single
    // precision, rounded to the nearest whole number with halves to even, then the remainder of its
    // division by four, with the sign of the dividend.
    [[nodiscard]] static int quarterTurns(float rotation);

    QPointer<BrowserControl> browser1;
    QPointer<BrowserControl> browser2;

Q_SIGNALS:
    void LayoutStyleChanged();

protected:
    void componentComplete() override;

private:
    int m_layoutStyle = 0;
};

} // namespace VantorelKiosk

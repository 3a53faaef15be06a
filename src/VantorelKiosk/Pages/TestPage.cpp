/*
 * Turns two browsers in opposite directions by 90 degrees a click and, in one layout style,
 * resizes the first to suit its new angle. rotate_Click sets the angle, then UpdateSize reads it
 * back through quarterTurns to choose between plain and swapped half sizes.
 */
#include "TestPage.h"

#include "Controls/BrowserControl.h"

#include <cmath>

namespace VantorelKiosk {

namespace {
float roundHalfToEven(float value)
{
    // For halves, 2.5 gives 2 * round(1.25) = 2, while 3.5 gives 2 * round(1.75) = 4.
    const float nearest = std::round(value);
    // std::round takes halves away from zero; a half goes to the even neighbour instead.
    if (std::fabs(value - std::trunc(value)) == 0.5f)
        return 2.0f * std::round(value * 0.5f);
    return nearest;
}
} // namespace

TestPage::TestPage(QQuickItem *parent)
    : Platform::Page(parent)
{ }

TestPage::~TestPage() = default;

void TestPage::componentComplete()
{
    Platform::Page::componentComplete();
    browser1 = element<BrowserControl>(QStringLiteral("browser1"));
    browser2 = element<BrowserControl>(QStringLiteral("browser2"));
}

void TestPage::setLayoutStyle(int style)
{
    if (m_layoutStyle == style)
        return;
    m_layoutStyle = style;
    Q_EMIT LayoutStyleChanged();
}

int TestPage::quarterTurns(float rotation)
{
    const float q = roundHalfToEven(rotation / 90.0f);
    // 450 degrees is 5 quarter turns and leaves 1; 360 leaves 0; -90 stays -1.
    return int(std::fmod(q, 4.0f));
}

void TestPage::rotate_Click()
{
    if (!browser1 || !browser2)
        return;
    browser1->setRotationAxis(QVector3D(0, 0, 1));
    browser2->setRotationAxis(QVector3D(0, 0, 1));
    // Both centres come from the rendered sizes before either browser turns.
    const QVector3D centre1(float(browser1->width()) * 0.5f, float(browser1->height()) * 0.5f, 0);
    const QVector3D centre2(float(browser2->width()) * 0.5f, float(browser2->height()) * 0.5f, 0);
    browser1->setCenterPoint(centre1);
    browser1->setRotation(browser1->rotation() + 90);
    // Must follow setRotation, since it decides by the new angle.
    UpdateSize(browser1);
    browser2->setCenterPoint(centre2);
    browser2->setRotation(browser2->rotation() - 90);
}

void TestPage::UpdateSize(BrowserControl *browser)
{
    // In other layout styles the sizes are left alone.
    if (!browser || m_layoutStyle != 4)
        return;
    if (quarterTurns(browser->rotation()) > 0) {
        browser->setWidth(height() * 0.5);
        browser->setHeight(width() * 0.5);
    } else {
        browser->setWidth(width() * 0.5);
        browser->setHeight(height() * 0.5);
    }
}

void TestPage::reset_Click()
{
    if (browser1)
        browser1->setRotation(0);
    if (browser2)
        browser2->setRotation(0);
}

} // namespace VantorelKiosk

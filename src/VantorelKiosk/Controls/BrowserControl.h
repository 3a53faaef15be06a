#pragma once

#include "BrowserKeyboard.h"

#include "platform/Page.h"
#include "platform/Uri.h"
#include "platform/WebView.h"

#include <QList>
#include <QPointer>
#include <QVector3D>

namespace OrvoKeyboard {
class OnScreenKeyboard;
} // namespace OrvoKeyboard

namespace VantorelKiosk {

class SiteNavigation;

// One browser of the split layout: a tool bar, the web view and the on-screen keyboard in its
// expander, the whole control turned about a centre point in the screen plane. The view opens the
// default start address as soon as the control is built and may reach only what the site view page
// may reach, plus the host of that address.
class BrowserControl : public Platform::Page
{
    Q_OBJECT
    QML_NAMED_ELEMENT(BrowserControlBase)
    Q_CLASSINFO("Markup", "qrc:/qt/qml/VantorelKiosk/Viewers/Controls/BrowserControl.qml")
    // The turn of the whole control; its markup applies them as one rotation (axis, origin, angle).
    Q_PROPERTY(QVector3D RotationAxis READ rotationAxis WRITE setRotationAxis NOTIFY RotationAxisChanged)
    Q_PROPERTY(QVector3D CenterPoint READ centerPoint WRITE setCenterPoint NOTIFY CenterPointChanged)
    Q_PROPERTY(float Rotation READ rotation WRITE setRotation NOTIFY RotationChanged)
    // The keyboard's expander and the tool bar's keyboard button follow it.
    Q_PROPERTY(VantorelKiosk::BrowserKeyboard *keyboard READ keyboard CONSTANT)
public:
    explicit BrowserControl(QQuickItem *parent = nullptr);
    ~BrowserControl() override;

    void InitKeyboard();
    // Turns the control further by `angle` degrees about the centre of its set size.
    Q_INVOKABLE void Rotate(float angle);
    // Nothing calls it.
    Q_INVOKABLE void Resize();

    Q_INVOKABLE void closeBtn_Click();
    Q_INVOKABLE void homeBtn_Click();
    Q_INVOKABLE void backBtn_Click();
    void mainWebView_NavigationStarting(
        Platform::WebView *sender, Platform::WebViewNavigationStartingEventArgs *args);
    void mainWebView_NewWindowRequested(
        Platform::WebView *sender, Platform::WebViewNewWindowRequestedEventArgs *args);

    [[nodiscard]] bool IsPageAllowed(const Platform::Uri &address) const;

    [[nodiscard]] QVector3D rotationAxis() const { return m_rotationAxis; }
    void setRotationAxis(const QVector3D &axis);
    [[nodiscard]] QVector3D centerPoint() const { return m_centerPoint; }
    void setCenterPoint(const QVector3D &point);
    [[nodiscard]] float rotation() const { return m_rotation; }
    void setRotation(float degrees);

    [[nodiscard]] Platform::WebView *mainWebView() const { return m_mainWebView; }
    [[nodiscard]] BrowserKeyboard *keyboard() const { return m_keyboard; }

    QList<Platform::Uri> allowedDomains;
    QList<Platform::Uri> allowedUris;

Q_SIGNALS:
    void RotationAxisChanged();
    void CenterPointChanged();
    void RotationChanged();

protected:
    void componentComplete() override;

private:
    Platform::WebView *createWebView();
    void loadAllowance();

    QPointer<Platform::WebView> m_mainWebView;
    QPointer<QQuickItem> m_webGrid;
    QPointer<OrvoKeyboard::OnScreenKeyboard> m_kb;
    BrowserKeyboard *m_keyboard = nullptr;
    SiteNavigation *m_navigation = nullptr;
    QVector3D m_rotationAxis { 0, 0, 1 };
    QVector3D m_centerPoint;
    float m_rotation = 0;
};

} // namespace VantorelKiosk

/*
 * Runs one web view with its on-screen keyboard and turns the whole control in the screen plane.
 * Once the markup is complete, the control finds its elements, fills the allowance lists, builds
 * the view, sets up the keyboard and only then opens the start address. Navigations of the view go
 * through SiteNavigation, which is handed a check against those lists. The view, the grid and the
 * keyboard element are held by weak pointers and can be null.
 */
#include "BrowserControl.h"

#include "Settings.h"

#include "Rules/SiteAllowance.h"
#include "Rules/SiteNavigation.h"

#include "OrvoKeyboard/OnScreenKeyboard.h"

#include "platform/ApplicationData.h"
#include "platform/Exceptions.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

Q_LOGGING_CATEGORY(lcBrowserControl, "kiosk.browsercontrol")

namespace VantorelKiosk {

BrowserControl::BrowserControl(QQuickItem *parent)
    : Platform::Page(parent)
    , m_keyboard(new BrowserKeyboard(this))
    , m_navigation(new SiteNavigation(this))
{ }

BrowserControl::~BrowserControl()
{
    // The control goes with its canvas or its page: the keyboard's loop ends with its service, and
    // the view, with its renderer, goes now rather than with the window.
    m_keyboard->release();
    if (m_mainWebView) {
        // Cut first, so that no signal sent while the view is torn down reaches a control that is
        // itself being destroyed.
        m_mainWebView->disconnect(this);
        delete m_mainWebView.data();
    }
}

void BrowserControl::componentComplete()
{
    // The order matters: the lists must be filled and the handlers connected before navigate(), or
    // the first navigation would start without its check. The keyboard needs the view as its
    // target, so it follows the view's creation.
    Platform::Page::componentComplete();
    m_webGrid = element<QQuickItem>(QStringLiteral("webGrid"));
    m_kb = element<OrvoKeyboard::OnScreenKeyboard>(QStringLiteral("kb"));
    loadAllowance();
    m_mainWebView = createWebView();
    if (m_mainWebView) {
        connect(m_mainWebView, &Platform::WebView::navigationStarting, this,
            &BrowserControl::mainWebView_NavigationStarting);
        connect(m_mainWebView, &Platform::WebView::newWindowRequested, this,
            &BrowserControl::mainWebView_NewWindowRequested);
    }
    InitKeyboard();
    if (m_mainWebView)
        m_mainWebView->navigate(defaultStartAddress().toQUrl());
}

Platform::WebView *BrowserControl::createWebView()
{
    // The markup's component: built through the engine, the view is set up as any view of the
    // markup is; every view is its own page with its own renderer process.
    auto *component = qobject_cast<QQmlComponent *>(property("webViewComponent").value<QObject *>());
    QQmlContext *context = qmlContext(this);
    // Without the component, a context or the grid there is no view; the control then runs on with
    // a null one, and componentComplete() skips the connections and the navigation.
    if (!component || !context || !m_webGrid)
        return nullptr;
    QObject *object = component->beginCreate(context);
    auto *view = qobject_cast<Platform::WebView *>(object);
    if (!view) {
        qCWarning(lcBrowserControl).noquote() << "cannot create the web view:" << component->errorString();
        delete object;
        return nullptr;
    }
    // The engine's garbage collector must not take the view: its parent or the destructor deletes
    // it. The parents are set between beginCreate() and completeCreate(), so they are in place
    // when the view's own completion runs.
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    view->setParent(m_webGrid);
    view->setParentItem(m_webGrid);
    view->setObjectName(QStringLiteral("mainWebView"));
    component->completeCreate();
    return view;
}

void BrowserControl::loadAllowance()
{
    // Starts from empty lists, so that loading again does not pile up entries.
    allowedDomains.clear();
    allowedUris.clear();
    // The default start address is the control's own: its host is always reachable.
    allowedDomains.append(defaultStartAddress());
    Platform::ApplicationDataContainer &store = Platform::ApplicationData::current().localSettings();
    for (const QString &key : { SettingsKeys::SiteList, SettingsKeys::WhiteList }) {
        if (!store.contains(key))
            continue;
        // The try block stands inside the loop so that one unreadable list does not keep the next
        // key from being read.
        try {
            addAllowedAddresses(readStoredSiteList(store, key), allowedDomains, allowedUris);
        } catch (const Platform::PlatformException &error) {
            // The list allows nothing more; the other one and the start address stay allowed.
            qCWarning(lcBrowserControl).noquote()
                << "the stored" << key << "cannot be read:" << error.message();
        }
    }
}

bool BrowserControl::IsPageAllowed(const Platform::Uri &address) const
{
    return SiteAllowance::IsPageAllowed(address, allowedDomains, allowedUris);
}

void BrowserControl::mainWebView_NavigationStarting(
    Platform::WebView *, Platform::WebViewNavigationStartingEventArgs *args)
{
    m_navigation->NavigationStarting(
        args, [this](const Platform::Uri &address) { return IsPageAllowed(address); });
}

void BrowserControl::mainWebView_NewWindowRequested(
    Platform::WebView *, Platform::WebViewNewWindowRequestedEventArgs *args)
{
    SiteNavigation::NewWindowRequested(m_mainWebView, args);
}

void BrowserControl::InitKeyboard()
{
    m_keyboard->setUp(m_kb, m_mainWebView);
}

void BrowserControl::Rotate(float angle)
{
    // Axis and centre come before the angle, so a binding never applies the new angle about the
    // old centre. A control of 200 by 100 turns about (100, 50, 0). Turns add up and are not
    // wrapped: 270 and then 180 give 450.
    setRotationAxis(QVector3D(0, 0, 1));
    setCenterPoint(QVector3D(float(width()) * 0.5f, float(height()) * 0.5f, 0));
    setRotation(m_rotation + angle);
}

void BrowserControl::Resize() { }

void BrowserControl::closeBtn_Click()
{
    // Opens or folds the keyboard; the view and its page are left alone.
    m_keyboard->toggle();
}

void BrowserControl::homeBtn_Click() { }

void BrowserControl::backBtn_Click() { }

void BrowserControl::setRotationAxis(const QVector3D &axis)
{
    if (m_rotationAxis == axis)
        return;
    m_rotationAxis = axis;
    Q_EMIT RotationAxisChanged();
}

void BrowserControl::setCenterPoint(const QVector3D &point)
{
    if (m_centerPoint == point)
        return;
    m_centerPoint = point;
    Q_EMIT CenterPointChanged();
}

void BrowserControl::setRotation(float degrees)
{
    if (m_rotation == degrees)
        return;
    m_rotation = degrees;
    Q_EMIT RotationChanged();
}

} // namespace VantorelKiosk

/*
 * Drives a browsing page whose web view may only follow admitted addresses and which falls back to
 * its start address after a spell without use. componentComplete finds the view and keyboard and
 * connects their signals; onNavigatedTo then reloads the settings, restarts the idle timer and
 * opens the address it was given. Requests of the view come back through
 * MainWebView_NavigationStarting, which asks IsPageAllowed, and that reads the two lists InitUrls
 * last built. The timer, user input and navigations share idleTimeSpan, m_resting and m_returning.
 * release undoes the set-up, both on leaving and on destruction, so it has to bear being run
 * twice.
 */
#include "SiteViewPage.h"

#include "ConfigurationPage.h"
#include "MainPage.h"
#include "Rules/SiteAllowance.h"
#include "Rules/SiteNavigation.h"
#include "Settings.h"

#include "DataModel/ContentJson.h"
#include "DataModel/NumberText.h"
#include "Dialogs/AdministrationOpener.h"
#include "Dialogs/PasswordDialog.h"
#include "Dialogs/SiteViewAlert.h"

#include "OrvoKeyboard/OnScreenKeyboard.h"

#include "platform/ApplicationData.h"
#include "platform/Exceptions.h"
#include "platform/Frame.h"
#include "platform/UserActivity.h"

#include <QLoggingCategory>

#include <limits>

Q_LOGGING_CATEGORY(lcSiteView, "kiosk.siteview")

namespace VantorelKiosk {

using namespace DataModel;

namespace {

constexpr int IdleTickMilliseconds = 1000;

// A decimal whole number of seconds as a signed 32-bit integer: white space around it and a sign
// are accepted, nothing else.
qint64 parseSeconds(const QString &text)
{
    // The 32-bit bounds leave room for loadSettings to multiply by 1000 in 64 bits: the largest
    // value, 2147483647, becomes 2147483647000.
    const NumberText::WholeNumber seconds = NumberText::parseWholeNumber(
        text.trimmed(), std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    switch (seconds.error) {
    case NumberText::WholeNumberError::None:
        break;
    case NumberText::WholeNumberError::NotANumber:
        throw Platform::FormatException(QStringLiteral("\"%1\" is not a whole number").arg(text));
    case NumberText::WholeNumberError::OutOfRange:
        throw Platform::FormatException(
            QStringLiteral("\"%1\" is too large or too small for a number of seconds").arg(text));
    }
    return seconds.value;
}

} // namespace

SiteViewPage::SiteViewPage(QQuickItem *parent)
    : Platform::Page(parent)
    , localSettings(Platform::ApplicationData::current().localSettings())
    , m_keyboard(new BrowserKeyboard(this))
    , m_navigation(new SiteNavigation(this))
{
    // Keys sent from the on-screen keyboard count as use of the page, just as touches do.
    connect(m_keyboard, &BrowserKeyboard::keysQueued, this, &SiteViewPage::userActivity);
}

SiteViewPage::~SiteViewPage()
{
    release();
}

void SiteViewPage::componentComplete()
{
    Platform::Page::componentComplete();
    // The markup's items do not exist yet while the constructor runs, so they are looked up here.
    // Either may be null, hence the checks on both pointers throughout.
    m_mainWebView = element<Platform::WebView>(QStringLiteral("mainWebView"));
    m_kb = element<OrvoKeyboard::OnScreenKeyboard>(QStringLiteral("kb"));
    if (m_mainWebView) {
        connect(m_mainWebView, &Platform::WebView::gotFocus, this, &SiteViewPage::mainWebView_GotFocus);
        connect(m_mainWebView, &Platform::WebView::navigationStarting, this,
            &SiteViewPage::MainWebView_NavigationStarting);
        connect(m_mainWebView, &Platform::WebView::newWindowRequested, this,
            &SiteViewPage::mainWebView_NewWindowRequested);
        connect(m_mainWebView, &Platform::WebView::renderProcessTerminated, this,
            &SiteViewPage::rendererTerminated);
        // Only a successful load ends the idle return. After a failed one m_returning stays set,
        // so further attempts do not end the rest; userActivity still does.
        connect(m_mainWebView, &Platform::WebView::loadFinished, this, [this](const QUrl &, bool succeeded) {
            if (succeeded)
                m_returning = false;
        });
    }
    connect(new Platform::UserActivity(this), &Platform::UserActivity::activity, this,
        &SiteViewPage::userActivity);
    InitKeyboard();
    m_keyboard->collapse();
    loadSettings();
    InitTimer();
}

void SiteViewPage::onNavigatedTo(const Platform::NavigationEventArgs &args)
{
    // The type must match exactly: an address passed as a string or QUrl is ignored, and homepage
    // and the settings stay as they are.
    if (args.parameter.metaType() == QMetaType::fromType<Platform::Uri>()) {
        InitKeyboard();
        m_keyboard->collapse();
        // This has to come before navigate, because the first request is already judged by the
        // lists that loadSettings rebuilds.
        loadSettings();
        InitTimer();
        homepage = args.parameter.value<Platform::Uri>();
        if (m_mainWebView)
            m_mainWebView->navigate(homepage.toQUrl());
    }
    Platform::Page::onNavigatedTo(args);
}

void SiteViewPage::onNavigatedFrom(const Platform::NavigationEventArgs &args)
{
    release();
    Platform::Page::onNavigatedFrom(args);
}

void SiteViewPage::release()
{
    if (idleTimer) {
        idleTimer->stop();
        delete idleTimer.data();
    }
    m_keyboard->release();
    if (m_mainWebView) {
        // The page may be left from inside one of the view's own signals: the view goes once it
        // has returned. Until then it lets nothing through, since nobody decides for it any more.
        m_mainWebView->release();
        m_mainWebView->dismissDialogs();
        // This also drops the loadFinished lambda, since the page is its context object.
        m_mainWebView->disconnect(this);
        m_mainWebView->setVisible(false);
        m_mainWebView->deleteLater();
        // deleteLater leaves the view alive for now, so the QPointer would not clear by itself
        // yet. Nulling it makes the other methods treat the page as having no view from this
        // point.
        m_mainWebView = nullptr;
    }
}

void SiteViewPage::setKeyboardCollapsed(bool collapsed)
{
    if (m_keyboardCollapsed == collapsed)
        return;
    m_keyboardCollapsed = collapsed;
    Q_EMIT KeyboardCollapsedChanged();
}

void SiteViewPage::loadSettings()
{
    // A PlatformException from one of these reads skips all later steps. InitUrls comes last, so
    // the allowed addresses then keep their previous contents.
    try {
        if (localSettings.contains(SettingsKeys::SiteList)) {
            siteList = readStoredSiteList(localSettings, SettingsKeys::SiteList);
        } else {
            siteList = std::make_shared<ContentList>();
            siteList->append(std::make_shared<Site>(defaultStartAddress(), defaultStartTitle()));
        }
        if (localSettings.contains(SettingsKeys::WhiteList))
            whiteList = readStoredSiteList(localSettings, SettingsKeys::WhiteList);
        else
            whiteList = std::make_shared<ContentList>();
        // "60" gives 60000 ms. With zero or a negative number the first counted tick already
        // exceeds the limit.
        idleLimit = parseSeconds(
                        ReadSettings(localSettings, SettingsKeys::Timeout, SettingsDefaults::SiteViewTimeout))
            * 1000;
        const double barSize = ReadSettings(localSettings, SettingsKeys::BarSize, SettingsDefaults::BarSize);
        if (m_barSize != barSize) {
            m_barSize = barSize;
            Q_EMIT barSizeChanged();
        }
        InitUrls();
    } catch (const Platform::PlatformException &error) {
        Alert(QStringLiteral("Erreur"), QStringLiteral("Erreur de configuration: ") + error.message());
    }
}

void SiteViewPage::InitUrls()
{
    // Settings are loaded more than once in a page's life. Without clearing, an address since
    // removed from them would stay allowed.
    allowedDomains.clear();
    allowedUris.clear();
    addAllowedAddresses(siteList, allowedDomains, allowedUris);
    addAllowedAddresses(whiteList, allowedDomains, allowedUris);
}

bool SiteViewPage::IsPageAllowed(const Platform::Uri &address) const
{
    return SiteAllowance::IsPageAllowed(address, allowedDomains, allowedUris);
}

void SiteViewPage::InitTimer()
{
    // A page opened with an address gets here twice, from componentComplete and onNavigatedTo.
    // Were the old timer left running, idleTimeSpan would grow by 2000 ms a second and the timeout
    // would halve.
    if (idleTimer) {
        idleTimer->stop();
        delete idleTimer.data();
    }
    auto *timer = new Platform::DispatcherTimer(this);
    timer->setInterval(IdleTickMilliseconds);
    connect(timer, &Platform::DispatcherTimer::tick, this, &SiteViewPage::IdleTimer_Tick);
    timer->start();
    idleTimer = timer;
}

void SiteViewPage::IdleTimer_Tick()
{
    // Back at the start address with nobody there: nothing more to return from.
    if (m_resting)
        return;
    idleTimeSpan += idleTimer ? idleTimer->interval() : IdleTickMilliseconds;
    // The limit must be exceeded, not just reached: at 60000 ms the 60th tick does nothing and the
    // 61st returns.
    if (idleTimeSpan > idleLimit) {
        // Reset even if returnToStart finds nowhere to go, so that the next try comes a full
        // timeout later.
        idleTimeSpan = 0;
        returnToStart();
    }
}

void SiteViewPage::userActivity()
{
    idleTimeSpan = 0;
    m_resting = false;
    m_returning = false;
}

void SiteViewPage::returnToStart()
{
    // Shown without an address, the page has nowhere to return to.
    if (!m_mainWebView || homepage.isNull())
        return;
    closeDialogs();
    Platform::WebView::clearBrowsingData();
    // Both flags are set before navigate, since the navigation it starts would otherwise clear
    // m_resting in MainWebView_NavigationStarting. Browsing data is cleared earlier still, so the
    // start page loads without the last visitor's cookies.
    m_resting = true;
    m_returning = true;
    m_mainWebView->navigate(homepage.toQUrl());
}

void SiteViewPage::closeDialogs()
{
    // The page's own dialogs first: closing a message lets the next waiting one through.
    if (m_mainWebView)
        m_mainWebView->dismissDialogs();
    // The page's messages and the administration opener's password dialog are the page's children.
    // One still waiting behind another is never shown: it goes now, before the one in front closes.
    QList<QPointer<Platform::ContentDialog>> open;
    const auto dialogs = findChildren<Platform::ContentDialog *>(Qt::FindDirectChildrenOnly);
    for (Platform::ContentDialog *dialog : dialogs) {
        if (dialog->isOpen())
            open.append(dialog);
        else
            delete dialog;
    }
    // Hiding one dialog can lead to another being destroyed; its QPointer then reads null and it
    // is passed over.
    for (const QPointer<Platform::ContentDialog> &dialog : std::as_const(open)) {
        if (dialog)
            dialog->hide();
    }
}

void SiteViewPage::rendererTerminated()
{
    if (m_mainWebView && !homepage.isNull())
        m_mainWebView->restartRenderer(homepage.toQUrl());
}

QCoro::Task<> SiteViewPage::Alert(QString title, QString message)
{
    return m_navigation->Alert(std::move(title), std::move(message));
}

void SiteViewPage::InitKeyboard()
{
    if (!m_kb)
        return;
    // The collapsed state is set before the keyboard is attached to the view, so m_mainWebView
    // must have been looked up by then.
    setKeyboardCollapsed(true);
    m_keyboard->setUp(m_kb, m_mainWebView);
}

void SiteViewPage::Home()
{
    homeBtn_Click();
}

void SiteViewPage::mainWebView_GotFocus()
{
    if (m_kb && m_mainWebView)
        m_kb->SetTarget(m_mainWebView);
}

void SiteViewPage::MainWebView_NavigationStarting(
    Platform::WebView *, Platform::WebViewNavigationStartingEventArgs *args)
{
    idleTimeSpan = 0;
    // Redirects of the idle return's own load keep the rest. If the start page later reloads
    // itself, loadFinished has cleared m_returning, so the rest ends and idle time is counted
    // again.
    if (!m_returning)
        m_resting = false;
    m_navigation->NavigationStarting(
        args, [this](const Platform::Uri &address) { return IsPageAllowed(address); });
}

void SiteViewPage::mainWebView_NewWindowRequested(
    Platform::WebView *, Platform::WebViewNewWindowRequestedEventArgs *args)
{
    SiteNavigation::NewWindowRequested(m_mainWebView, args);
}

void SiteViewPage::configButton_Click()
{
    AdministrationOpener::open(this);
}

void SiteViewPage::closeBtn_Click()
{
    // Despite the name, this shows the keyboard as well as hiding it.
    m_keyboard->toggle();
}

void SiteViewPage::homeBtn_Click()
{
    // Unlike returnToStart, this keeps cookies and open dialogs and does not put the page to rest.
    if (m_mainWebView && !homepage.isNull())
        m_mainWebView->navigate(homepage.toQUrl());
}

void SiteViewPage::backBtn_Click()
{
    try {
        if (m_mainWebView)
            m_mainWebView->goBack();
    } catch (...) {
        // Going back never reports a failure.
    }
}

} // namespace VantorelKiosk

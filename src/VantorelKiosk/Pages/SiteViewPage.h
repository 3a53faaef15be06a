#pragma once

#include "Controls/BrowserKeyboard.h"
#include "DataModel/ContentList.h"
#include "Settings.h"

#include "platform/ApplicationDataContainer.h"
#include "platform/ContentDialog.h"
#include "platform/Dispatcher.h"
#include "platform/Page.h"
#include "platform/Uri.h"
#include "platform/WebView.h"

#include <QCoroTask>
#include <QPointer>

namespace OrvoKeyboard {
class OnScreenKeyboard;
} // namespace OrvoKeyboard

namespace VantorelKiosk {

class SiteNavigation;

// The whitelisted browser: shows its start address and lets the web view reach only the hosts of the
// listed sites and whitelist entries, or the exact addresses of the entries marked so. When nobody has
// used the page (touch, pointer, wheel, keys, the on-screen keyboard) and no navigation has started
// for longer than the timeout, it goes back to its start address for the next visitor: dialogs
// closed, the browser's cookies, storage, cache and history cleared. It then rests there until
// someone uses the page or it navigates again. A renderer that ends is replaced by loading the start
// address again.
class SiteViewPage : public Platform::Page
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SiteViewPageBase)
    Q_CLASSINFO("Markup", "qrc:/qt/qml/VantorelKiosk/Viewers/Pages/SiteViewPage.qml")
    Q_PROPERTY(bool KeyboardCollapsed READ keyboardCollapsed WRITE setKeyboardCollapsed NOTIFY
            KeyboardCollapsedChanged)
    // The keyboard's expander and the tool bar's keyboard button follow it.
    Q_PROPERTY(VantorelKiosk::BrowserKeyboard *keyboard READ keyboard CONSTANT)
    // The height of the tool bar, from the setting "barSize".
    Q_PROPERTY(double barSize READ barSize NOTIFY barSizeChanged)
public:
    explicit SiteViewPage(QQuickItem *parent = nullptr);
    ~SiteViewPage() override;

    void onNavigatedTo(const Platform::NavigationEventArgs &args) override;
    void onNavigatedFrom(const Platform::NavigationEventArgs &args) override;

    void loadSettings();
    void InitUrls();
    [[nodiscard]] bool IsPageAllowed(const Platform::Uri &address) const;
    void InitTimer();
    void IdleTimer_Tick();
    // Someone used the page: the idle count starts again.
    void userActivity();
    // The idle return: the next visitor finds the start page and nothing else.
    void returnToStart();
    // The page's renderer ended: the start address is loaded again, at most every few seconds.
    void rendererTerminated();
    [[nodiscard]] bool isResting() const { return m_resting; }
    // Started without being awaited by its callers.
    QCoro::Task<> Alert(QString title, QString message);
    void InitKeyboard();
    Q_INVOKABLE void Home();

    Q_INVOKABLE void mainWebView_GotFocus();
    void MainWebView_NavigationStarting(
        Platform::WebView *sender, Platform::WebViewNavigationStartingEventArgs *args);
    void mainWebView_NewWindowRequested(
        Platform::WebView *sender, Platform::WebViewNewWindowRequestedEventArgs *args);
    Q_INVOKABLE void configButton_Click();
    Q_INVOKABLE void closeBtn_Click();
    Q_INVOKABLE void homeBtn_Click();
    Q_INVOKABLE void backBtn_Click();

    [[nodiscard]] bool keyboardCollapsed() const { return m_keyboardCollapsed; }
    void setKeyboardCollapsed(bool collapsed);
    [[nodiscard]] BrowserKeyboard *keyboard() const { return m_keyboard; }
    [[nodiscard]] double barSize() const { return m_barSize; }

    Platform::ApplicationDataContainer &localSettings;
    DataModel::ContentListPtr siteList;
    DataModel::ContentListPtr whiteList;
    QList<Platform::Uri> allowedDomains;
    QList<Platform::Uri> allowedUris;
    Platform::Uri homepage;
    QPointer<Platform::DispatcherTimer> idleTimer;
    // Milliseconds.
    qint64 idleTimeSpan = 0;
    qint64 idleLimit = 0;

    [[nodiscard]] Platform::WebView *mainWebView() const { return m_mainWebView; }

Q_SIGNALS:
    void KeyboardCollapsedChanged();
    void barSizeChanged();

protected:
    void componentComplete() override;

private:
    void closeDialogs();
    // Stops what a page that is left must not keep running: the idle timer, the web view, the
    // keyboard's input service.
    void release();

    QPointer<Platform::WebView> m_mainWebView;
    QPointer<OrvoKeyboard::OnScreenKeyboard> m_kb;
    BrowserKeyboard *m_keyboard = nullptr;
    // The handling of the view's requests that the kiosk's browsers share.
    SiteNavigation *m_navigation = nullptr;
    bool m_keyboardCollapsed = false;
    double m_barSize = SettingsDefaults::BarSize;
    // After an idle return: nothing is counted until someone uses the page or it navigates.
    bool m_resting = false;
    // The idle return's own load (with its redirects) is under way: its navigations do not end the
    // rest.
    bool m_returning = false;
};

} // namespace VantorelKiosk

#pragma once

#include "Uri.h"

#include <QCoroTask>
#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace Platform {

// Raised before the view's top-level page navigates; a handler sets `cancel` to refuse it. The
// verdict is read as soon as the handlers return (decided synchronously).
class WebViewNavigationStartingEventArgs : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QUrl uri READ url CONSTANT)
    Q_PROPERTY(bool cancel MEMBER cancel)
public:
    explicit WebViewNavigationStartingEventArgs(const QUrl &url)
        : m_url(url)
    { }
    [[nodiscard]] QUrl url() const { return m_url; }
    // The address as the address type; null when the type cannot hold what the engine reported.
    [[nodiscard]] Uri uri() const
    {
        return Uri::tryCreate(m_url.toString(QUrl::FullyEncoded), UriKind::Absolute).value_or(Uri());
    }
    bool cancel = false;

private:
    QUrl m_url;
};

// Raised when a page asks for a new window; a handler sets `handled` to keep the platform from opening
// one (the kiosk never opens other windows).
class WebViewNewWindowRequestedEventArgs : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QUrl uri READ url CONSTANT)
    Q_PROPERTY(bool handled MEMBER handled)
public:
    explicit WebViewNewWindowRequestedEventArgs(const QUrl &url)
        : m_url(url)
    { }
    [[nodiscard]] QUrl url() const { return m_url; }
    // The address as the address type; null when the type cannot hold what the engine reported.
    [[nodiscard]] Uri uri() const
    {
        return Uri::tryCreate(m_url.toString(QUrl::FullyEncoded), UriKind::Absolute).value_or(Uri());
    }
    bool handled = false;

private:
    QUrl m_url;
};

// The web view: a Chromium view (QtWebEngine's WebEngineView) inside an item. Every navigation of the
// top-level page, whoever starts it (navigate(), a link, a form, a script, a redirect, a refresh,
// history), raises navigationStarting first; frames inside a page do not. The view never opens a
// window, shows no context menu and starts no download.
class WebView : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(KioskWebView)
    Q_PROPERTY(QUrl source READ source NOTIFY sourceChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY canGoBackChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY loadingChanged)
public:
    explicit WebView(QQuickItem *parent = nullptr);
    ~WebView() override;

    [[nodiscard]] QUrl source() const;
    [[nodiscard]] bool canGoBack() const;
    [[nodiscard]] bool isLoading() const;

    // Asks navigationStarting like any other navigation; nothing happens when it is refused.
    Q_INVOKABLE void navigate(const QUrl &url);
    // One step back in the history, when there is one.
    Q_INVOKABLE void goBack();

    // Runs a script in the top-level page and completes with its result.
    QCoro::Task<QVariant> executeScriptAsync(QString script);
    // Gives the keyboard focus to the view (key events then reach its page).
    Q_INVOKABLE void focusView();
    // The QtWebEngine view inside, the item that receives key events.
    [[nodiscard]] QQuickItem *engineView() const { return m_view; }

Q_SIGNALS:
    void navigationStarting(Platform::WebView *sender, Platform::WebViewNavigationStartingEventArgs *args);
    void newWindowRequested(Platform::WebView *sender, Platform::WebViewNewWindowRequestedEventArgs *args);
    void gotFocus();
    void sourceChanged();
    void canGoBackChanged();
    void loadingChanged();
    // A load of the top-level page ended; `succeeded` is false for a failed or stopped load.
    void loadFinished(const QUrl &url, bool succeeded);
    // Internal: a script's result has arrived (ticket -1: the view is going).
    void scriptCompleted(int ticket);

public:
    // Called by the engine view's markup while its signals are emitted.
    Q_INVOKABLE void handleNavigationRequest(QObject *request);
    Q_INVOKABLE void handleNewWindowRequest(QObject *request);
    Q_INVOKABLE void handleDownloadRequest(QObject *download);
    Q_INVOKABLE void handleLoadingChanged(const QVariant &loadingInfo);
    Q_INVOKABLE void scriptFinished(int ticket, const QVariant &result);

protected:
    void componentComplete() override;

private:
    void createEngineView();
    // Raises navigationStarting; true when no handler refused the address.
    bool raiseNavigationStarting(const QUrl &url);
    Q_SLOT void handleUrlChanged();

    QPointer<QQuickItem> m_view;
    QHash<int, QVariant> m_scriptResults;
    QUrl m_accepted;
    QUrl m_lastShown;
    int m_nextTicket = 0;
    bool m_closing = false;
};

} // namespace Platform

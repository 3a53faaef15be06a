#pragma once

#include "Uri.h"

#include <QCoroTask>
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
    {
    }
    [[nodiscard]] QUrl url() const { return m_url; }
    [[nodiscard]] Uri uri() const { return Uri::fromQUrl(m_url); }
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
    {
    }
    [[nodiscard]] QUrl url() const { return m_url; }
    [[nodiscard]] Uri uri() const { return Uri::fromQUrl(m_url); }
    bool handled = false;

private:
    QUrl m_url;
};

// The web view: a Chromium view (QtWebEngine's WebEngineView) inside an item.
class WebView : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(KioskWebView)
    Q_PROPERTY(QUrl source READ source NOTIFY sourceChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY canGoBackChanged)
public:
    explicit WebView(QQuickItem *parent = nullptr);
    ~WebView() override;

    [[nodiscard]] QUrl source() const;
    [[nodiscard]] bool canGoBack() const;

    Q_INVOKABLE void navigate(const QUrl &url);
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

protected:
    void componentComplete() override;

private:
    QPointer<QQuickItem> m_view;
};

} // namespace Platform

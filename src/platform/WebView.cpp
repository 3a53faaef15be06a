#include "WebView.h"

#include <QCoroSignal>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QWebEngineDownloadRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNavigationRequest>
#include <QWebEngineNewWindowRequest>

Q_LOGGING_CATEGORY(lcWebView, "kiosk.webview")

namespace Platform {

WebView::WebView(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
}

WebView::~WebView()
{
    // Scripts still awaited complete empty rather than wait forever.
    m_closing = true;
    Q_EMIT scriptCompleted(-1);
    delete m_view.data();
}

void WebView::componentComplete()
{
    QQuickItem::componentComplete();
    createEngineView();
}

void WebView::createEngineView()
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine || m_view)
        return;
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/qt/qml/KioskPlatform/WebEngineHost.qml")));
    QObject *object = component.createWithInitialProperties(
        { { QStringLiteral("host"), QVariant::fromValue<QObject *>(this) } },
        qmlContext(this) ? qmlContext(this) : engine->rootContext());
    auto *view = qobject_cast<QQuickItem *>(object);
    if (!view) {
        qCWarning(lcWebView).noquote() << "cannot create the engine view:" << component.errorString();
        delete object;
        return;
    }
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    view->setParent(this);
    view->setParentItem(this);
    m_view = view;
    connect(view, SIGNAL(urlChanged()), this, SLOT(handleUrlChanged()));
    connect(view, SIGNAL(canGoBackChanged()), this, SIGNAL(canGoBackChanged()));
    connect(view, &QQuickItem::activeFocusChanged, this, [this](bool focused) {
        if (focused)
            Q_EMIT gotFocus();
    });
}

QUrl WebView::source() const
{
    return m_view ? m_view->property("url").toUrl() : QUrl();
}

bool WebView::canGoBack() const
{
    return m_view && m_view->property("canGoBack").toBool();
}

bool WebView::isLoading() const
{
    return m_view && m_view->property("loading").toBool();
}

namespace {
// Addresses that the engine shows without asking the navigation hook: the page would not hear of
// them otherwise.
bool committedUnasked(const QUrl &url)
{
    return url.scheme() == QLatin1String("about") || url.scheme() == QLatin1String("javascript");
}
} // namespace

bool WebView::raiseNavigationStarting(const QUrl &url)
{
    WebViewNavigationStartingEventArgs args(url);
    Q_EMIT navigationStarting(this, &args);
    if (!args.cancel)
        m_accepted = url;
    return !args.cancel;
}

void WebView::navigate(const QUrl &url)
{
    if (!m_view)
        return;
    if (committedUnasked(url) && !raiseNavigationStarting(url))
        return;
    m_view->setProperty("url", url);
}

void WebView::handleUrlChanged()
{
    const QUrl url = source();
    // A page's link to "about:blank" commits without the hook; the page decides now and a refused
    // address is left at once for the page before it.
    if (committedUnasked(url) && url != m_accepted && !raiseNavigationStarting(url)) {
        if (canGoBack())
            QMetaObject::invokeMethod(m_view, "goBack");
        else if (m_lastShown.isValid())
            m_view->setProperty("url", m_lastShown);
        return;
    }
    if (!committedUnasked(url))
        m_lastShown = url;
    Q_EMIT sourceChanged();
}

void WebView::goBack()
{
    if (m_view)
        QMetaObject::invokeMethod(m_view, "goBack");
}

QCoro::Task<QVariant> WebView::executeScriptAsync(QString script)
{
    if (!m_view || m_closing)
        co_return QVariant();
    const int ticket = ++m_nextTicket;
    QMetaObject::invokeMethod(m_view, "runScript", Q_ARG(QVariant, ticket), Q_ARG(QVariant, script));
    while (!m_closing && !m_scriptResults.contains(ticket))
        co_await qCoro(this, &WebView::scriptCompleted);
    if (m_closing)
        co_return QVariant();
    co_return m_scriptResults.take(ticket);
}

void WebView::scriptFinished(int ticket, const QVariant &result)
{
    m_scriptResults.insert(ticket, result);
    Q_EMIT scriptCompleted(ticket);
}

void WebView::focusView()
{
    if (m_view)
        m_view->forceActiveFocus();
}

void WebView::handleNavigationRequest(QObject *object)
{
    auto *request = qobject_cast<QWebEngineNavigationRequest *>(object);
    // Frames inside a page are that page's own content; only the top-level page is asked about.
    if (!request || !request->isMainFrame())
        return;
    if (!raiseNavigationStarting(request->url()))
        request->reject();
}

void WebView::handleNewWindowRequest(QObject *object)
{
    auto *request = qobject_cast<QWebEngineNewWindowRequest *>(object);
    if (!request)
        return;
    WebViewNewWindowRequestedEventArgs args(request->requestedUrl());
    Q_EMIT newWindowRequested(this, &args);
    // An unhandled request is not opened either: the engine drops a request that nobody opens.
    if (!args.handled)
        qCInfo(lcWebView) << "new window not opened:" << request->requestedUrl().toDisplayString();
}

void WebView::handleDownloadRequest(QObject *object)
{
    if (auto *download = qobject_cast<QWebEngineDownloadRequest *>(object)) {
        if (download->state() == QWebEngineDownloadRequest::DownloadRequested)
            download->cancel();
    }
}

void WebView::handleLoadingChanged(const QVariant &loadingInfo)
{
    Q_EMIT loadingChanged();
    // The info is not default-constructible, so it is read in place.
    if (loadingInfo.metaType() != QMetaType::fromType<QWebEngineLoadingInfo>())
        return;
    const auto &info = *static_cast<const QWebEngineLoadingInfo *>(loadingInfo.constData());
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        Q_EMIT loadFinished(info.url(), true);
        break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        Q_EMIT loadFinished(info.url(), false);
        break;
    case QWebEngineLoadingInfo::LoadStartedStatus:
        break;
    }
}

} // namespace Platform

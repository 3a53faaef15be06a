#include "WebView.h"

#include "MessageDialog.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWebEngineProfile>
#include <QTimer>
#include <QWebEngineDownloadRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNavigationRequest>
#include <QWebEngineNewWindowRequest>

Q_LOGGING_CATEGORY(lcWebView, "kiosk.webview")

using namespace std::chrono_literals;

namespace Platform {

namespace {

// The engine may never answer a script after its renderer has gone.
constexpr auto ScriptTimeout = 5s;
// A page's dialog request that comes this soon after the previous one was answered belongs to a page
// that keeps asking; it is answered after the same pause, without a dialog.
constexpr int DialogBurstMs = 1000;
// A renderer that keeps dying is not restarted faster than this.
constexpr int RendererRestartMs = 5000;
constexpr int RendererSettleMs = 200;
constexpr int RendererRetryMs = 2000;

// The engine's JavaScriptDialogRequest.DialogType.
enum DialogType
{
    AlertDialog = 0,
    ConfirmDialog = 1,
    PromptDialog = 2,
    BeforeUnloadDialog = 3
};

QList<QPointer<WebView>> &liveViews()
{
    static QList<QPointer<WebView>> views;
    return views;
}

QPointer<QQuickWebEngineProfile> &visitorProfile()
{
    static QPointer<QQuickWebEngineProfile> profile;
    return profile;
}

// The private profile every view of the kiosk browses with: nothing is written to disk, and the
// engine's own pages and the sites' content come in French.
QQuickWebEngineProfile *currentProfile(QQmlEngine *engine)
{
    QPointer<QQuickWebEngineProfile> &profile = visitorProfile();
    if (!profile) {
        profile = new QQuickWebEngineProfile(QCoreApplication::instance());
        profile->setHttpAcceptLanguage(QStringLiteral("fr-FR,fr;q=0.9"));
        if (engine)
            QQmlEngine::setContextForObject(profile, engine->rootContext());
    }
    return profile;
}

bool isWebScheme(const QUrl &url)
{
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

// Errors of a navigation the engine itself refused because its address is not on the web.
bool refusedNonWebAddress(int errorCode)
{
    // ERR_DISALLOWED_URL_SCHEME, ERR_UNKNOWN_URL_SCHEME, ERR_UNSAFE_REDIRECT, ERR_INVALID_REDIRECT.
    return errorCode == -301 || errorCode == -302 || errorCode == -311 || errorCode == -303;
}

} // namespace

WebView::WebView(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
    liveViews().append(this);
}

WebView::~WebView()
{
    liveViews().removeAll(this);
    m_closing = true;
    m_released = true;
    // The page's script must not wait for a dialog that no one will close.
    dismissDialogs();
    // Scripts still awaited complete empty rather than wait forever; their coroutines wait on the call
    // objects, not on the view, so they are resumed although the view is gone.
    const auto scripts = std::exchange(m_scripts, {});
    for (const std::shared_ptr<ScriptCall> &call : scripts)
        call->complete(QVariant());
    delete m_view.data();
}

void WebView::release()
{
    m_released = true;
}

void WebView::clearBrowsingData()
{
    QPointer<QQuickWebEngineProfile> old = visitorProfile();
    if (!old)
        return;
    visitorProfile() = nullptr;
    for (const QPointer<WebView> &view : std::as_const(liveViews())) {
        if (view && view->m_view) {
            // A new profile gives the view a new page: its history goes with the old one.
            view->m_view->setProperty("profile", QVariant::fromValue(currentProfile(qmlEngine(view.data()))));
        }
    }
    // The engine lets go of the old pages once the current event has been handled.
    QTimer::singleShot(0, QCoreApplication::instance(), [old] { delete old.data(); });
    qCInfo(lcWebView) << "browsing data cleared";
}

void WebView::restartRenderer(const QUrl &url)
{
    const bool waiting = m_pendingRestart.isValid();
    m_pendingRestart = url;
    if (waiting)
        return;
    // The engine is still taking the old renderer down when it reports its end: the load waits a
    // moment, and is asked for again when no renderer has come up for it.
    const qint64 wait = m_lastRestart.isValid() ? RendererRestartMs - m_lastRestart.elapsed() : 0;
    QTimer::singleShot(std::max<qint64>(RendererSettleMs, wait), this, [this] {
        const QUrl target = std::exchange(m_pendingRestart, QUrl());
        m_lastRestart.start();
        navigate(target);
        QTimer::singleShot(RendererRetryMs, this, [this, target] {
            if (renderProcessId() == 0 && !m_pendingRestart.isValid())
                navigate(target);
        });
    });
}

qint64 WebView::renderProcessId() const
{
    return m_view ? m_view->property("renderProcessPid").toLongLong() : 0;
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
    QQmlComponent component(
        engine, QUrl(QStringLiteral("qrc:/qt/qml/VantorelKiosk/Viewers/platform/WebEngineHost.qml")));
    QObject *object = component.createWithInitialProperties(
        { { QStringLiteral("host"), QVariant::fromValue<QObject *>(this) },
            { QStringLiteral("profile"), QVariant::fromValue(currentProfile(engine)) } },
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
    // A released view belongs to no page any more: nobody would decide, so nothing passes.
    if (m_released) {
        qCInfo(lcWebView) << "navigation refused: the view has been released";
        return false;
    }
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
    const QPointer<WebView> self = this;
    const int ticket = ++m_nextTicket;
    const auto call = std::make_shared<ScriptCall>();
    m_scripts.insert(ticket, call);
    QMetaObject::invokeMethod(m_view, "runScript", Q_ARG(QVariant, ticket), Q_ARG(QVariant, script));
    if (!call->isDone()) {
        // Named: g++ 12 destroys temporaries of a co_await expression twice.
        auto completed = qCoro(call.get(), &ScriptCall::completed, std::chrono::milliseconds(ScriptTimeout));
        co_await completed;
    }
    if (self)
        self->m_scripts.remove(ticket);
    if (!call->isDone())
        qCInfo(lcWebView) << "a script got no answer in time";
    co_return call->result();
}

void WebView::scriptFinished(int ticket, const QVariant &result)
{
    if (const std::shared_ptr<ScriptCall> call = m_scripts.value(ticket))
        call->complete(result);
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
        if (isWebScheme(info.url()))
            m_lastLoaded = info.url();
        Q_EMIT loadFinished(info.url(), true);
        break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        if (refusedNonWebAddress(info.errorCode()))
            leaveRefusedAddress(info.url());
        Q_EMIT loadFinished(info.url(), false);
        break;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        Q_EMIT loadFinished(info.url(), false);
        break;
    case QWebEngineLoadingInfo::LoadStartedStatus:
        break;
    }
}

void WebView::leaveRefusedAddress(const QUrl &failed)
{
    qCInfo(lcWebView).noquote()
        << "the engine refused an address that is not on the web; back to the page before";
    if (!m_view || m_released)
        return;
    // The failed address may be the one that redirects: going back to it would only fail again.
    if (m_lastLoaded.isValid() && m_lastLoaded != failed)
        navigate(m_lastLoaded);
    else if (canGoBack())
        QMetaObject::invokeMethod(m_view, "goBack");
    else
        m_view->setProperty("url", QUrl(QStringLiteral("about:blank")));
}

void WebView::refuseChooser(QObject *request, Refusal refusal)
{
    if (!request)
        return;
    request->setProperty("accepted", true);
    QMetaObject::invokeMethod(request, "dialogReject");
    qCInfo(lcWebView) << "page request refused:" << refusal;
    Q_EMIT requestRefused(refusal);
}

void WebView::handleJavaScriptDialog(QObject *request)
{
    if (!request)
        return;
    // Answered here, never by the engine's own dialogs.
    request->setProperty("accepted", true);
    const int type = request->property("type").toInt();
    if (type == BeforeUnloadDialog) {
        // A page never keeps the kiosk from leaving it.
        answerDialog(request, true);
        return;
    }
    if (m_closing || m_released) {
        answerSilently(request);
        return;
    }
    if (m_alert || (m_lastDialogAnswer.isValid() && m_lastDialogAnswer.elapsed() < DialogBurstMs)) {
        // A page that keeps asking: answered after a pause, without a dialog, so that it can neither
        // stack dialogs nor spin.
        if (!m_burstLogged)
            qCInfo(lcWebView) << "the page keeps opening dialogs; they are answered without being shown";
        m_burstLogged = true;
        QQmlEngine::setObjectOwnership(request, QQmlEngine::CppOwnership);
        m_pendingDialogs.append(request);
        QPointer<QObject> held = request;
        QTimer::singleShot(DialogBurstMs, this, [this, held] {
            if (held && m_pendingDialogs.contains(held))
                answerSilently(held);
        });
        Q_EMIT requestRefused(Refusal::SuppressedDialog);
        return;
    }
    m_burstLogged = false;
    switch (type) {
    case AlertDialog:
        showAlert(request);
        break;
    case ConfirmDialog:
        qCInfo(lcWebView) << "page confirmation answered \"cancel\"";
        answerDialog(request, false);
        Q_EMIT requestRefused(Refusal::Confirm);
        break;
    default:
        qCInfo(lcWebView) << "page prompt answered \"cancel\"";
        answerDialog(request, false);
        Q_EMIT requestRefused(Refusal::Prompt);
        break;
    }
}

void WebView::showAlert(QObject *request)
{
    QQmlEngine::setObjectOwnership(request, QQmlEngine::CppOwnership);
    m_pendingDialogs.append(request);
    MessageDialog *dialog = ContentDialog::create<MessageDialog>(this);
    if (!dialog) {
        answerDialog(request, true);
        return;
    }
    const QString host = request->property("securityOrigin").toUrl().host();
    dialog->setTitle(
        host.isEmpty() ? QStringLiteral("Message de la page") : QStringLiteral("Message de %1").arg(host));
    dialog->setContent(request->property("message").toString());
    m_alert = dialog;
    qCInfo(lcWebView) << "page alert shown";
    QPointer<QObject> held = request;
    connect(dialog, &ContentDialog::closed, this, [this, held, dialog] {
        if (m_alert == dialog)
            m_alert = nullptr;
        if (held)
            answerDialog(held, true);
        dialog->deleteLater();
    });
    // Started, not awaited: the dialog's closed signal answers the page.
    QCoro::Task<ContentDialogResult> shown = dialog->showAsync();
    Q_UNUSED(shown);
}

void WebView::answerSilently(QObject *request)
{
    const int type = request->property("type").toInt();
    answerDialog(request, type == AlertDialog || type == BeforeUnloadDialog);
}

void WebView::answerDialog(QObject *request, bool accept)
{
    const bool held = m_pendingDialogs.removeAll(request) > 0;
    if (accept)
        QMetaObject::invokeMethod(request, "dialogAccept");
    else
        QMetaObject::invokeMethod(request, "dialogReject");
    m_lastDialogAnswer.restart();
    // A request the view took over is the view's to delete; the others belong to the engine's script.
    if (held)
        request->deleteLater();
}

void WebView::dismissDialogs()
{
    if (MessageDialog *dialog = m_alert) {
        m_alert = nullptr;
        // A dialog still waiting for another one to close is never shown: it goes now, before the
        // one in front of it closes and lets it through.
        if (dialog->isOpen())
            dialog->hide();
        else
            delete dialog;
    }
    const auto pending = std::exchange(m_pendingDialogs, {});
    for (const QPointer<QObject> &request : pending) {
        if (request) {
            m_pendingDialogs.append(request);
            answerSilently(request);
        }
    }
    // What the next page asks is not taken for more of the same.
    m_lastDialogAnswer.invalidate();
}

void WebView::handleRenderProcessTerminated(int terminationStatus, int exitCode)
{
    if (m_closing)
        return;
    // The engine's RenderProcessTerminationStatus: 0 normal exit, 1 abnormal, 2 crashed, 3 killed.
    qCWarning(lcWebView).nospace() << "the page's renderer ended (status " << terminationStatus
                                   << ", exit code " << exitCode << ")";
    dismissDialogs();
    Q_EMIT renderProcessTerminated(terminationStatus, exitCode);
}

} // namespace Platform

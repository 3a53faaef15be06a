#pragma once

#include "MessageDialog.h"
#include "ScriptedView.h"
#include "Uri.h"

#include <QCoroTask>
#include <QElapsedTimer>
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

// One script call awaited by a coroutine. It completes once: with the script's result, or empty when
// the view goes or the engine does not answer in time.
class ScriptCall : public QObject
{
    Q_OBJECT
public:
    void complete(const QVariant &result)
    {
        if (m_done)
            return;
        m_done = true;
        m_result = result;
        Q_EMIT completed();
    }
    [[nodiscard]] bool isDone() const { return m_done; }
    [[nodiscard]] QVariant result() const { return m_result; }

Q_SIGNALS:
    void completed();

private:
    QVariant m_result;
    bool m_done = false;
};

// The web view: a Chromium view (QtWebEngine's WebEngineView) inside an item. Every navigation of the
// top-level page, whoever starts it (navigate(), a link, a form, a script, a redirect, a refresh,
// history), raises navigationStarting first; frames inside a page do not. The view never opens a
// window, shows no context menu and starts no download.
//
// What a page may ask of the browser is answered by the view itself, the same for every view of the
// kiosk: file, colour and authentication choosers are refused; an alert is shown in the kiosk's own
// dialog, one at a time, and a page that keeps asking is answered without a dialog for as long as it
// goes on; confirm and prompt answer "cancel"; a page may always be left. A redirect to an address
// that is not on the web (data:, javascript:, about:, blob:, file:) that the engine refuses is not left
// on screen as an error page: the view goes back to the page before.
class WebView : public QQuickItem, public ScriptedView
{
    Q_OBJECT
    Q_INTERFACES(Platform::ScriptedView)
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
    QCoro::Task<QVariant> executeScriptAsync(QString script) override;
    // Gives the keyboard focus to the view (key events then reach its page).
    Q_INVOKABLE void focusView() override;
    // The QtWebEngine view inside, the item that receives key events.
    [[nodiscard]] QQuickItem *engineView() const override { return m_view; }

    // The page that showed the view has let it go: from now on every navigation is refused, whoever
    // starts it, until the view is destroyed.
    void release();
    [[nodiscard]] bool isReleased() const { return m_released; }

    // Forgets what visitors left in the browser: cookies, storage, cache and history. Every view of the
    // kiosk moves to a new private profile; the old one goes with everything it held.
    static void clearBrowsingData();

    // Closes the page's dialog that the view shows and answers whatever the page still waits for.
    void dismissDialogs();
    // The page's alert shown at the moment, if any.
    [[nodiscard]] MessageDialog *pageAlert() const { return m_alert; }

    // Loads `url` after the renderer has ended: at once, or, for a renderer that keeps dying (a page
    // that allocates without end), a few seconds after the previous restart.
    void restartRenderer(const QUrl &url);

    // The process id of the renderer that draws the page (0 while there is none).
    [[nodiscard]] qint64 renderProcessId() const;

    // What a page's request was answered with, for the log and for tests.
    enum class Refusal
    {
        FileChooser,
        ColorChooser,
        Authentication,
        Confirm,
        Prompt,
        SuppressedDialog,
    };
    Q_ENUM(Refusal)

Q_SIGNALS:
    void navigationStarting(Platform::WebView *sender, Platform::WebViewNavigationStartingEventArgs *args);
    void newWindowRequested(Platform::WebView *sender, Platform::WebViewNewWindowRequestedEventArgs *args);
    void gotFocus();
    void sourceChanged();
    void canGoBackChanged();
    void loadingChanged();
    // A load of the top-level page ended; `succeeded` is false for a failed or stopped load.
    void loadFinished(const QUrl &url, bool succeeded);
    // A request of the page was refused or answered without asking the visitor.
    void requestRefused(Platform::WebView::Refusal refusal);
    // The renderer of the page ended (killed, crashed, out of memory); the page shows nothing now.
    void renderProcessTerminated(int terminationStatus, int exitCode);

public:
    // Called by the engine view's markup while its signals are emitted.
    Q_INVOKABLE void handleNavigationRequest(QObject *request);
    Q_INVOKABLE void handleNewWindowRequest(QObject *request);
    Q_INVOKABLE void handleDownloadRequest(QObject *download);
    Q_INVOKABLE void handleLoadingChanged(const QVariant &loadingInfo);
    Q_INVOKABLE void scriptFinished(int ticket, const QVariant &result);
    Q_INVOKABLE void handleJavaScriptDialog(QObject *request);
    Q_INVOKABLE void refuseChooser(QObject *request, Platform::WebView::Refusal refusal);
    Q_INVOKABLE void handleRenderProcessTerminated(int terminationStatus, int exitCode);

protected:
    void componentComplete() override;

private:
    void createEngineView();
    // Raises navigationStarting; true when no handler refused the address.
    bool raiseNavigationStarting(const QUrl &url);
    Q_SLOT void handleUrlChanged();

    void answerDialog(QObject *request, bool accept);
    void answerSilently(QObject *request);
    void showAlert(QObject *request);
    void leaveRefusedAddress(const QUrl &failed);

    QPointer<QQuickItem> m_view;
    // Script calls still awaited. The coroutines wait on their call objects, which outlive the view,
    // so a view destroyed meanwhile still resumes them.
    QHash<int, std::shared_ptr<ScriptCall>> m_scripts;
    QUrl m_accepted;
    QUrl m_lastShown;
    // The last page that loaded completely: where a refused redirect goes back to.
    QUrl m_lastLoaded;
    int m_nextTicket = 0;
    bool m_closing = false;
    bool m_released = false;
    // The page's dialog requests the view holds an answer to (the page's script waits for them).
    QList<QPointer<QObject>> m_pendingDialogs;
    QPointer<MessageDialog> m_alert;
    // When the page's last dialog was answered: a request that follows within a moment belongs to
    // a page that keeps asking.
    QElapsedTimer m_lastDialogAnswer;
    bool m_burstLogged = false;
    QElapsedTimer m_lastRestart;
    QUrl m_pendingRestart;
};

} // namespace Platform

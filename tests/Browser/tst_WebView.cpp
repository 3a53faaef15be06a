/*
 * Drives a web view on a running engine against a test HTTP server and compares what the view
 * reported, what the server was asked for and which page is on screen. init() makes a fresh view
 * whose handlers fill m_started and m_newWindows; the engine harness and the server are shared by
 * the whole run. A test typically loads "/start", acts through a script, the mouse or the view's
 * methods, then waits for a title, a signal or a request. Where nothing should happen, it lets a
 * fixed time pass before it looks. cleanup() removes the view and any dialog left open.
 */
#include "BrowserTestMain.h"
#include "BrowserTestSupport.h"
#include "TestHttpServer.h"

#include "platform/MessageDialog.h"
#include "platform/WebView.h"

#include <QSignalSpy>
#include <QWebEngineContextMenuRequest>

#include <csignal>

using namespace KioskTest;
using Platform::WebView;

// The platform's web view on a real engine: which navigations it reports, that a refused one does
// not happen, new windows, scripts, history and focus. The kiosk's own rule is tested with its page;
// here the test's rule refuses the host "blocked.test" and every "about:" address.
class tst_WebView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // Qt Test calls a "_data" slot before the test it is named after, then runs that test once per
    // row, with init() and cleanup() around each run.
    void refusedNavigationLoadsNothing_data();
    void refusedNavigationLoadsNothing();
    void blankPagesAreAskedFor();
    void framesAreThePagesOwnContent();
    void newWindowRequestsAreReported_data();
    void newWindowRequestsAreReported();
    void scriptResult();
    void goBackIsANavigation();
    void gotFocus();
    void downloadsDoNotStart();
    void noContextMenu();
    void pageDialogs_data();
    void pageDialogs();
    void choosersRefused_data();
    void choosersRefused();
    void releasedViewRefusesEverything();
    void refusedNonWebRedirectGoesBack_data();
    void refusedNonWebRedirectGoesBack();
    void enginePagesInFrench();
    void rendererEndIsReported();
    void scriptCallEndsWithTheView();

    // A slot so that the string-based connect in noContextMenu() can find it. Qt Test does not run
    // it as a test, because it takes a parameter.
    void recordMenuRequest(QWebEngineContextMenuRequest *request);

private:
    // Borrowed, not owned: noContextMenu() points it at a list of its own. While it is null,
    // recordMenuRequest() ignores the signal.
    QList<bool> *m_menuRequests = nullptr;
    bool loadStart(const QByteArray &body = {});

    std::unique_ptr<QuickHarness> m_harness;
    std::unique_ptr<TestHttpServer> m_server;
    // Becomes null when the view is destroyed, so cleanup() may delete it again after
    // scriptCallEndsWithTheView() has already done so: deleting null does nothing.
    QPointer<WebView> m_view;
    // Addresses the view asked about, in order. Refused ones are here too, since the handler
    // appends before it decides.
    QList<QUrl> m_started;
    QList<QUrl> m_newWindows;
};

void tst_WebView::initTestCase()
{
    // Built once for the run. init() empties the request log but registers no pages, so later
    // tests rely on the pages set here. Their titles ("target", "second") are how a test
    // recognises what is on screen.
    m_harness = std::make_unique<QuickHarness>();
    m_server = std::make_unique<TestHttpServer>();
    m_server->page("/target", "target");
    m_server->page("/second", "second");
    m_server->page("/frame", "frame");
    // Makes "/redirect-other.test" and "/redirect-blocked.test", each leading to "/target" on the
    // host it names. The redirect rows build the same path from their host column.
    for (const QString &host : { QStringLiteral("other.test"), QStringLiteral("blocked.test") })
        m_server->redirect("/redirect-" + host.toUtf8(), m_server->url(host, QStringLiteral("/target")));
}

void tst_WebView::init()
{
    m_started.clear();
    m_newWindows.clear();
    m_server->clearRequests();
    m_view = qobject_cast<WebView *>(
        m_harness->create("import VantorelKiosk.Viewers\nKioskWebView { width: 800; height: 600 }"));
    // A failed check in init() makes Qt Test skip the test function, so the tests can use m_view
    // without checking it again.
    QVERIFY(m_view);
    QVERIFY(m_view->engineView());
    // View and test live in the same thread, so this runs inside the emit and `cancel` is set
    // before the view carries on.
    connect(m_view, &WebView::navigationStarting, this,
        [this](WebView *, Platform::WebViewNavigationStartingEventArgs *args) {
            m_started.append(args->url());
            args->cancel = args->url().host() == QLatin1String("blocked.test")
                || args->url().scheme() == QLatin1String("about");
        });
    connect(m_view, &WebView::newWindowRequested, this,
        [this](WebView *sender, Platform::WebViewNewWindowRequestedEventArgs *args) {
            m_newWindows.append(args->url());
            // The same view opens the address, so no second window is needed. This navigation
            // raises navigationStarting in turn: a new window for blocked.test lands in both lists
            // and is then refused.
            sender->navigate(args->url());
            args->handled = true;
        });
}

void tst_WebView::cleanup()
{
    // The view goes first, then the dialogs. The limit of ten keeps a dialog that will not close,
    // or that is followed by another, from hanging the run.
    delete m_view.data();
    for (int i = 0; i < 10 && Platform::ContentDialog::openDialog(); ++i)
        Platform::ContentDialog::openDialog()->hide();
}

void tst_WebView::cleanupTestCase()
{
    // Ends the harness while the test run is still going on, not later when the test object is
    // destroyed.
    m_harness.reset();
}

// Shows a page on the allowed host with `body` and waits for it.
bool tst_WebView::loadStart(const QByteArray &body)
{
    // Replaces the "/start" of an earlier call, so it has to come before the navigation. Tests
    // later take the title "start" as proof that this page was not left.
    m_server->page("/start", "start", body);
    m_view->navigate(QUrl(m_server->url(QStringLiteral("allowed.test"), QStringLiteral("/start"))));
    return waitForTitle(m_view, QStringLiteral("start"));
}

void tst_WebView::refusedNavigationLoadsNothing_data()
{
    // An empty script with a plain body means the test navigates by itself. Six ways to reach
    // "/target", for two hosts, make twelve rows.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("host");

    const QString blocked = QStringLiteral("blocked.test");
    const QString allowed = QStringLiteral("other.test");
    for (const QString &host : { allowed, blocked }) {
        const QByteArray target = m_server->url(host, QStringLiteral("/target")).toUtf8();
        const QByteArray tag = host == blocked ? " refused" : " allowed";
        QTest::newRow("typed" + tag) << QByteArray() << QString() << host;
        QTest::newRow("script" + tag)
            << QByteArray() << QStringLiteral("location.href = '%1'").arg(QString::fromUtf8(target)) << host;
        QTest::newRow("link" + tag) << "<a id='go' href='" + target + "'>go</a>"
                                    << QStringLiteral("document.getElementById('go').click()") << host;
        QTest::newRow("form" + tag) << "<form method='post' action='" + target
                + "'><input name='q' value='x'></form>"
                                    << QStringLiteral("document.forms[0].submit()") << host;
        // The path is relative, so the first step goes to allowed.test and is let through. For
        // blocked.test the refusal has to come at the second step, when the server's redirect is
        // followed.
        QTest::newRow("redirect" + tag)
            << QByteArray() << QStringLiteral("location.href = '/redirect-%1'").arg(host) << host;
        QTest::newRow("meta refresh" + tag)
            << "<meta http-equiv='refresh' content='0; url=" + target + "'>" << QString() << host;
    }
}

void tst_WebView::refusedNavigationLoadsNothing()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, script);
    QFETCH(QString, host);
    const bool refused = host == QLatin1String("blocked.test");
    const QUrl target(m_server->url(host, QStringLiteral("/target")));

    // Has to be tested before the empty script: the refresh rows have no script either and would
    // otherwise navigate straight to the target.
    if (body.contains("refresh")) {
        // A refresh fires as soon as the page is parsed; the page itself is never shown for long.
        m_server->page("/start", "start", body);
        m_view->navigate(QUrl(m_server->url(QStringLiteral("allowed.test"), QStringLiteral("/start"))));
    } else if (script.isEmpty()) {
        m_view->navigate(target);
    } else {
        QVERIFY(loadStart(body));
        runScript(m_view, script);
    }

    // Holds for both outcomes, because the handler records the address before refusing it. It
    // shows that the view asked, not that anything loaded.
    QVERIFY(waitFor([&] { return m_started.contains(target); }));
    if (refused) {
        // A request that never comes gives no event to wait for, so time is allowed for a late one
        // to show up.
        runFor(watchMs);
        // The title alone would not do: a page could be fetched from the refused host without
        // being shown.
        QVERIFY(!m_server->wasRequested("blocked.test"));
        QVERIFY(pageTitle(m_view) != QLatin1String("target"));
    } else {
        QVERIFY(waitForTitle(m_view, QStringLiteral("target")));
        QCOMPARE(m_view->source(), target);
    }
}

// The engine shows "about:blank" without asking its navigation hook; the view asks all the same.
void tst_WebView::blankPagesAreAskedFor()
{
    QVERIFY(loadStart("<a id='go' href='about:blank'>go</a>"));
    runScript(m_view, QStringLiteral("document.getElementById('go').click()"));
    QVERIFY(waitFor([&] { return m_started.contains(QUrl(QStringLiteral("about:blank"))); }));
    // Waited for, not compared at once, so the view may take a moment to be back on the start
    // page.
    QVERIFY(waitForTitle(m_view, QStringLiteral("start")));

    // The first half has left the start page and a blank address in the list; the exact comparison
    // below needs it empty.
    m_started.clear();
    m_view->navigate(QUrl(QStringLiteral("about:blank")));
    // No wait here: navigate() must raise the signal before it returns, and just once.
    QCOMPARE(m_started, QList<QUrl> { QUrl(QStringLiteral("about:blank")) });
    runFor(watchMs);
    QCOMPARE(pageTitle(m_view), QStringLiteral("start"));
}

void tst_WebView::framesAreThePagesOwnContent()
{
    const QByteArray frame = m_server->url(QStringLiteral("blocked.test"), QStringLiteral("/frame")).toUtf8();
    QVERIFY(loadStart("<iframe src='" + frame + "'></iframe>"));
    // The frame comes from the host the handler refuses, and its request must still reach the
    // server.
    QVERIFY(waitFor([&] { return m_server->wasRequested("blocked.test", "/frame"); }));
    // The one entry is the start page. Checked after the frame was requested, so a question about
    // the frame would already be counted.
    QCOMPARE(m_started.size(), 1);
}

void tst_WebView::newWindowRequestsAreReported_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("host");
    for (const QString &host : { QStringLiteral("other.test"), QStringLiteral("blocked.test") }) {
        const QByteArray target = m_server->url(host, QStringLiteral("/target")).toUtf8();
        const QByteArray tag = host == QLatin1String("blocked.test") ? " refused" : " allowed";
        QTest::newRow("window.open" + tag)
            << QByteArray() << QStringLiteral("window.open('%1')").arg(QString::fromUtf8(target)) << host;
        QTest::newRow("target=_blank" + tag)
            << "<a id='go' target='_blank' href='" + target + "'>go</a>"
            << QStringLiteral("document.getElementById('go').click()") << host;
    }
}

void tst_WebView::newWindowRequestsAreReported()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, script);
    QFETCH(QString, host);
    const QUrl target(m_server->url(host, QStringLiteral("/target")));
    QVERIFY(loadStart(body));
    runScript(m_view, script);
    // The order of events: the page asks for a window, the handler records it and navigates this
    // view, and that navigation is recorded in m_started.
    QVERIFY(waitFor([&] { return m_newWindows.contains(target); }));
    // The handler's own navigation is reported like any other.
    QVERIFY(waitFor([&] { return m_started.contains(target); }));
    if (host == QLatin1String("blocked.test")) {
        runFor(watchMs);
        QVERIFY(!m_server->wasRequested("blocked.test"));
        QCOMPARE(pageTitle(m_view), QStringLiteral("start"));
    } else {
        QVERIFY(waitForTitle(m_view, QStringLiteral("target")));
    }
    // Checked last, so that a second report of the same request, even a late one, would be
    // counted.
    QCOMPARE(m_newWindows.size(), 1);
}

void tst_WebView::scriptResult()
{
    QVERIFY(loadStart("<p id='p'>text</p>"));
    QCOMPARE(runScript(m_view, QStringLiteral("6 * 7")).toInt(), 42);
    QCOMPARE(runScript(m_view, QStringLiteral("document.getElementById('p').textContent")).toString(),
        QStringLiteral("text"));
}

void tst_WebView::goBackIsANavigation()
{
    QVERIFY(loadStart());
    m_view->navigate(QUrl(m_server->url(QStringLiteral("allowed.test"), QStringLiteral("/second"))));
    QVERIFY(waitForTitle(m_view, QStringLiteral("second")));
    // The title may arrive before the history is up to date, so this is waited for as well.
    QVERIFY(waitFor([&] { return m_view->canGoBack(); }));
    // Drops the two forward navigations, leaving the step back as the one entry expected below.
    m_started.clear();
    m_view->goBack();
    QVERIFY(waitForTitle(m_view, QStringLiteral("start")));
    QCOMPARE(m_started,
        QList<QUrl> { QUrl(m_server->url(QStringLiteral("allowed.test"), QStringLiteral("/start"))) });
}

void tst_WebView::gotFocus()
{
    QVERIFY(loadStart());
    // The spy has to exist before focusView(), or a signal raised inside that call would be
    // missed.
    QSignalSpy focused(m_view.data(), &WebView::gotFocus);
    m_view->focusView();
    QVERIFY(waitFor([&] { return !focused.isEmpty(); }));
    QVERIFY(m_view->engineView()->hasActiveFocus());
}

void tst_WebView::downloadsDoNotStart()
{
    TestHttpServer::Response file;
    file.contentType = "application/octet-stream";
    file.body = QByteArray(2048, 'x');
    file.headers.append(
        qMakePair(QByteArray("Content-Disposition"), QByteArray("attachment; filename=\"file.bin\"")));
    m_server->route("/file.bin", file);
    QTemporaryDir downloads;
    // The profile is reached through the property system, as a plain QObject, so the test needs no
    // engine profile type.
    QObject *profile = m_view->engineView()->property("profile").value<QObject *>();
    QVERIFY(profile);
    // Set before the click, so that a download that did start would leave its file in this
    // temporary folder.
    profile->setProperty("downloadPath", downloads.path());

    QVERIFY(loadStart("<a id='go' href='/file.bin'>file</a>"));
    runScript(m_view, QStringLiteral("document.getElementById('go').click()"));
    // Shows that the click worked. Without it, the folder would also be empty if nothing had been
    // asked for.
    QVERIFY(waitFor([&] { return m_server->wasRequested("allowed.test", "/file.bin"); }));
    runFor(800);
    QVERIFY(QDir(downloads.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    QCOMPARE(pageTitle(m_view), QStringLiteral("start"));
}

// The built-in menu would offer to open links in new windows, save them and view the source.
void tst_WebView::noContextMenu()
{
    // The link is made 400 by 300 so that the click at (100, 100) lands on it and the menu request
    // is one for a link.
    QVERIFY(loadStart("<a id='go' href='/target' style='display:block;width:400px;height:300px'>link</a>"));
    QList<bool> accepted;
    // The string form looks the signal up at run time, so the type engineView() returns need not
    // declare it. The argument types in both strings have to match.
    connect(m_view->engineView(), SIGNAL(contextMenuRequested(QWebEngineContextMenuRequest *)), this,
        SLOT(recordMenuRequest(QWebEngineContextMenuRequest *)));
    m_menuRequests = &accepted;
    // Chromium drops input for a short while after a page is shown: the click is repeated until the
    // page hears it.
    QVERIFY(repeatUntilHeard(
        [&] { QTest::mouseClick(m_harness->window(), Qt::RightButton, {}, QPoint(100, 100)); },
        [&] { return !accepted.isEmpty(); }));
    // The flag was read while the signal was being delivered, so the request must already have
    // been accepted by then.
    QVERIFY(accepted.first());
    runFor(watchMs);
    const auto items = m_harness->window()->contentItem()->findChildren<QQuickItem *>();
    for (const QQuickItem *item : items)
        QVERIFY2(
            !QByteArray(item->metaObject()->className()).contains("Menu"), item->metaObject()->className());
    QCOMPARE(pageTitle(m_view), QStringLiteral("start"));
    m_menuRequests = nullptr;
}

namespace {
Platform::MessageDialog *openPageAlert()
{
    // Null when no dialog is open and also when the open one is of another type, so callers use it
    // as a test for an open alert.
    return qobject_cast<Platform::MessageDialog *>(Platform::ContentDialog::openDialog());
}

// The point in the window at the middle of the page's element `id`.
QPoint elementCentre(WebView *view, const QString &id)
{
    // The script gives the centre relative to the page's visible area, which is taken as the
    // view's own coordinates; mapToScene() then adds the view's place in the window. An empty
    // answer ends up as the view's top left corner.
    const QVariant box = runScript(view,
        QStringLiteral("(function () { var r = document.getElementById('%1').getBoundingClientRect();"
                       " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
            .arg(id));
    const QVariantList xy = box.toList();
    return view->mapToScene(QPointF(xy.value(0).toDouble(), xy.value(1).toDouble())).toPoint();
}
} // namespace

// A page's alert shows in the kiosk's dialog and the page waits for it; confirm and prompt answer
// "cancel"; a page that keeps asking gets one dialog, not a flood of them.
void tst_WebView::pageDialogs_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("shown"); // the one dialog's text; empty: no dialog
    QTest::addColumn<QString>("title"); // the page's title once the script has run on
    QTest::addColumn<int>("suppressed"); // requests answered without a dialog
    QTest::newRow("alert") << QStringLiteral("alert('Bonjour'); document.title = 'after'")
                           << QStringLiteral("Bonjour") << QStringLiteral("after") << 0;
    // Four calls: "encore 0" is shown, then 1, 2 and 3 are answered without a dialog, hence 3. The
    // title still changes because the loop runs to its end.
    QTest::newRow("looping alert") << QStringLiteral(
        "for (var i = 0; i < 4; ++i) alert('encore ' + i); document.title = 'after'")
                                   << QStringLiteral("encore 0") << QStringLiteral("after") << 3;
    QTest::newRow("confirm") << QStringLiteral("document.title = String(confirm('Sûr ?'))") << QString()
                             << QStringLiteral("false") << 0;
    // A cancelled prompt gives null, not the suggested "Jean".
    QTest::newRow("prompt") << QStringLiteral("document.title = String(prompt('Nom ?', 'Jean'))") << QString()
                            << QStringLiteral("null") << 0;
}

void tst_WebView::pageDialogs()
{
    QFETCH(QString, script);
    QFETCH(QString, shown);
    QFETCH(QString, title);
    QFETCH(int, suppressed);
    QVERIFY(loadStart());
    // Created before the script runs, so that refusals raised early are counted too.
    QSignalSpy refused(m_view.data(), &WebView::requestRefused);
    // Started later, so the script does not hold the test's own script call.
    runScript(m_view, QStringLiteral("setTimeout(function () { %1 }, 0); 0").arg(script));
    if (!shown.isEmpty()) {
        QVERIFY(waitFor([&] { return openPageAlert() != nullptr; }));
        QCOMPARE(openPageAlert()->content(), shown);
        QCOMPARE(m_view->pageAlert(), openPageAlert());
        runFor(watchMs);
        // The page waits for the visitor.
        QCOMPARE(pageTitle(m_view), QStringLiteral("start"));
        openPageAlert()->clickCloseButton();
    }
    QVERIFY(waitForTitle(m_view, title));
    // The script has run on by now, so for the looping alert this shows that no second dialog
    // followed the first.
    QVERIFY(!openPageAlert());
    int silent = 0;
    // Other kinds of refusal may be in the list; just the suppressed dialogs are counted.
    for (const QList<QVariant> &signal : std::as_const(refused))
        silent += signal.at(0).value<WebView::Refusal>() == WebView::Refusal::SuppressedDialog ? 1 : 0;
    QCOMPARE(silent, suppressed);
}

// Nothing a page asks for can open a chooser: files (the whole disk), colours, credentials.
void tst_WebView::choosersRefused_data()
{
    QTest::addColumn<QByteArray>("input"); // empty: the page asks for credentials
    QTest::addColumn<WebView::Refusal>("refusal");
    QTest::newRow("file") << QByteArray("file") << WebView::Refusal::FileChooser;
    QTest::newRow("colour") << QByteArray("color") << WebView::Refusal::ColorChooser;
    QTest::newRow("authentication") << QByteArray() << WebView::Refusal::Authentication;
}

void tst_WebView::choosersRefused()
{
    QFETCH(QByteArray, input);
    QFETCH(WebView::Refusal, refusal);
    QSignalSpy refused(m_view.data(), &WebView::requestRefused);
    if (input.isEmpty()) {
        // A 401 answer with a Basic challenge makes the engine ask for credentials. Once that is
        // refused, the body of the answer is shown, which is why the title "locked" can be waited
        // for.
        TestHttpServer::Response locked { 401, "text/html; charset=utf-8",
            "<html><head><title>locked</title></head></html>", {} };
        locked.headers.append(qMakePair(QByteArray("WWW-Authenticate"), QByteArray("Basic realm=\"kiosk\"")));
        m_server->route("/locked", locked);
        m_view->navigate(QUrl(m_server->url(QStringLiteral("allowed.test"), QStringLiteral("/locked"))));
        QVERIFY(waitForTitle(m_view, QStringLiteral("locked")));
    } else {
        QVERIFY(loadStart("<input id='in' type='" + input
            + "' style='position:absolute;left:20px;top:20px;width:300px;height:120px'>"));
        const QPoint centre = elementCentre(m_view, QStringLiteral("in"));
        // Choosers open only on a real click.
        QVERIFY(repeatUntilHeard([&] { QTest::mouseClick(m_harness->window(), Qt::LeftButton, {}, centre); },
            [&] { return !refused.isEmpty(); }, 100));
    }
    QVERIFY(waitFor([&] { return !refused.isEmpty(); }));
    // The first entry is taken because the repeated clicks may have caused several.
    QCOMPARE(refused.first().at(0).value<WebView::Refusal>(), refusal);
    // No window but the test's own.
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows)
        QVERIFY2(window == m_harness->window() || !window->isVisible(), window->metaObject()->className());
}

// A view whose page has let it go lets nothing through, whoever navigates.
void tst_WebView::releasedViewRefusesEverything()
{
    QVERIFY(loadStart("<a id='go' href='/target'>go</a>"));
    // The start page was loaded while the view still let navigations through; both records are
    // emptied so that what follows is from after release().
    m_started.clear();
    m_server->clearRequests();
    m_view->release();
    // One attempt from outside the page, then two from inside it: a link and a script.
    m_view->navigate(QUrl(m_server->url(QStringLiteral("other.test"), QStringLiteral("/target"))));
    runScript(m_view, QStringLiteral("document.getElementById('go').click()"));
    runScript(m_view, QStringLiteral("location.href = '/second'"));
    runFor(800);
    // The handler is not even asked, so the refusal does not depend on what it would answer.
    QVERIFY(m_started.isEmpty());
    // The engine fetches the icon of the page on show by itself, which is not a navigation.
    for (const TestHttpServer::Request &request : m_server->requests())
        QVERIFY2(request.path == "/favicon.ico", request.path);
    QCOMPARE(pageTitle(m_view), QStringLiteral("start"));
}

// A redirect to an address the engine will not follow there leaves no error page on screen.
void tst_WebView::refusedNonWebRedirectGoesBack_data()
{
    QTest::addColumn<QString>("location");
    QTest::newRow("data") << QStringLiteral("data:text/html,<title>data</title>");
    QTest::newRow("javascript") << QStringLiteral("javascript:document.title='script'");
    QTest::newRow("file") << QStringLiteral("file:///etc/hostname");
    QTest::newRow("blob") << QStringLiteral("blob:http://allowed.test/00000000-0000-0000-0000-000000000000");
    QTest::newRow("about") << QStringLiteral("about:version");
}

void tst_WebView::refusedNonWebRedirectGoesBack()
{
    QFETCH(QString, location);
    m_server->redirect("/away", location);
    QVERIFY(loadStart("<a id='go' href='/away'>go</a>"));
    const QUrl start = m_view->source();
    runScript(m_view, QStringLiteral("document.getElementById('go').click()"));
    // The start page is already on screen, so without this the next wait could succeed before the
    // click had any effect.
    QVERIFY(waitFor([&] { return m_server->wasRequested("allowed.test", "/away"); }));
    // Address, title and loading state may settle at different moments, so they have to hold
    // together. The checks after the pause then show that the view stays there.
    QVERIFY(waitFor([&] {
        return !m_view->isLoading() && m_view->source() == start
            && pageTitle(m_view) == QLatin1String("start");
    }));
    runFor(watchMs);
    QCOMPARE(m_view->source(), start);
    QCOMPARE(pageTitle(m_view), QStringLiteral("start"));
}

// The engine's own pages, and what it asks of the sites, are in French.
void tst_WebView::enginePagesInFrench()
{
    QVERIFY(loadStart());
    QVERIFY(!m_server->requests().isEmpty());
    // init() emptied the log, so the first request is from this test. A longer value that begins
    // with "fr", such as "fr-FR,fr", passes too.
    QVERIFY2(m_server->requests().first().acceptLanguage.startsWith("fr"),
        m_server->requests().first().acceptLanguage);

    // A port nothing listens on: the engine shows its own error page.
    QTcpServer closed;
    // With no port given, the system picks a free one. Closing the server leaves a number where a
    // connection is refused.
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    m_view->navigate(QUrl(QStringLiteral("http://allowed.test:%1/").arg(port)));
    // Matching the port makes sure the start page, which came from the test server, is no longer
    // the one being read.
    QVERIFY(waitFor([&] { return !m_view->isLoading() && m_view->source().port() == port; }));
    QString text;
    QVERIFY(waitFor(
        [&] {
            // Kept outside the wait so that the last reading is there for the check and its
            // message. The language comes first, so French text gives "fr ..."; with neither
            // language nor text the lone space is trimmed away and the wait goes on.
            text = runScript(
                m_view, QStringLiteral("document.documentElement.lang + ' ' + document.body.innerText"))
                       .toString();
            return !text.trimmed().isEmpty();
        },
        waitTimeoutMs));
    QVERIFY2(text.startsWith(QLatin1String("fr")), qPrintable(text.left(200)));
}

void tst_WebView::rendererEndIsReported()
{
    QVERIFY(loadStart());
    QSignalSpy ended(m_view.data(), &WebView::renderProcessTerminated);
    qint64 pid = 0;
    // The id may not be known at once. Requiring more than 0 also matters for kill(), which would
    // take 0 or a negative number as a group of processes.
    QVERIFY(waitFor([&] { return (pid = m_view->renderProcessId()) > 0; }));
    QCOMPARE(::kill(pid_t(pid), SIGKILL), 0);
    QVERIFY(waitFor([&] { return !ended.isEmpty(); }));
    QCOMPARE(ended.size(), 1);
}

// A script call awaited while its view goes ends, empty, rather than wait for ever.
void tst_WebView::scriptCallEndsWithTheView()
{
    QVERIFY(loadStart());
    bool done = false;
    // Starts out valid, so an invalid value at the end shows that the callback replaced it.
    QVariant result = 1;
    // The callback writes to locals of this test, so the test has to wait for it before returning.
    m_view->executeScriptAsync(QStringLiteral("40 + 2")).then([&](QVariant value) {
        done = true;
        result = std::move(value);
    });
    // Follows the call with no event loop in between, so the view goes while the answer, 42, is
    // still outstanding.
    delete m_view.data();
    QVERIFY(waitFor([&] { return done; }));
    QVERIFY(!result.isValid());
}

void tst_WebView::recordMenuRequest(QWebEngineContextMenuRequest *request)
{
    // Copies the flag and not the pointer, so nothing depends on how long the request lives.
    if (m_menuRequests)
        m_menuRequests->append(request->isAccepted());
}

// The class has Q_OBJECT inside a .cpp file, so the generated .moc file has to be included after
// its declaration.
KIOSK_BROWSER_TEST_MAIN(tst_WebView)
#include "tst_WebView.moc"

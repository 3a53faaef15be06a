/*
 * Runs the browser page on a web engine against a local HTTP server and checks the address lists,
 * the idle return, the on-screen keyboard and what is released when the page is left. show()
 * navigates the frame and records in m_started what the web view sets out to load, whether or not
 * it is allowed, while the server's request list tells what really went out. Tests of the idle
 * count use showIdleHeld() and call IdleTimer_Tick() themselves. Settings go into the store before
 * the page is shown. cleanup() closes dialogs, deletes the frame and waits for the keyboard loops
 * to end, so the next test starts from zero.
 */
#include "BrowserTestMain.h"
#include "BrowserTestSupport.h"
#include "TestHttpServer.h"

#include "Controls/BrowserKeyboard.h"
#include "DataModel/ContentJson.h"
#include "Dialogs/PasswordDialog.h"
#include "Dialogs/SiteViewAlert.h"
#include "Pages/ConfigurationPage.h"
#include "Pages/LibraryContentPage.h"
#include "Pages/MainPage.h"
#include "Pages/SiteViewPage.h"
#include "Settings.h"

#include "OrvoKeyboard/InternalInputService.h"
#include "OrvoKeyboard/KeyAssignmentSet.h"
#include "OrvoKeyboard/KeyboardViewModel.h"
#include "OrvoKeyboard/OnScreenKeyboard.h"
#include "OrvoKeyboard/RelayCommand.h"

#include "platform/Frame.h"
#include "platform/InputInjector.h"

#include <QPointingDevice>
#include <QRawFont>
#include <QWheelEvent>

#include <csignal>

using namespace KioskTest;
using namespace VantorelKiosk;
using namespace VantorelKiosk::DataModel;
using Platform::Uri;

// The whitelisted browser page on a real engine, against pages this test serves on 127.0.0.1. The
// sites are "site.test" (host entry), "white.test" (whitelist host entry) and one exact address on
// "exact.test"; "blocked.test" and "sub.site.test" are on no list.
class tst_SiteViewPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void blockedStartAddressLoadsNothing();
    void whitelistHolds_data();
    void whitelistHolds();
    void blockedNavigationResetsIdleCount();
    void repeatedMessageShownOnce();
    void idleReturnCountedInTicks_data();
    void idleReturnCountedInTicks();
    void activityRestartsIdleCount_data();
    void activityRestartsIdleCount();
    void idleReturnClosesDialogs_data();
    void idleReturnClosesDialogs();
    void idleReturnForgetsTheVisitor();
    void rendererEndReloadsStart();
    void leavingWhileTyping();
    void keyboardCloseButtonFoldsIt();
    void backWithEmptyHistoryDoesNothing();
    void keyboardButtonGlyphs();
    void keyboardTypesIntoWebView();
    void timeoutNotANumberKeepsEarlierLimit();
    void leavingReleasesTimerAndView();
    void configButtonOpensAdministration();

private:
    // Needs m_server, so it works from initTestCase() on. The data functions run after that and
    // may use it.
    QString url(const QString &host, const QString &path = QStringLiteral("/start")) const
    {
        return m_server->url(host, path);
    }
    void storeLists();
    SiteViewPage *show(const QString &address);
    // The page shown with its idle timer stopped: the test ticks the idle count itself, however long
    // the page takes to load.
    SiteViewPage *showIdleHeld(const QString &address);

    std::unique_ptr<QuickHarness> m_harness;
    // Not released in cleanupTestCase(), so the server outlives the harness and the web views in
    // it.
    std::unique_ptr<TestHttpServer> m_server;
    std::unique_ptr<DataFolder> m_data;
    QPointer<Platform::Frame> m_frame;
    // Does not own the page. It becomes null when the page is destroyed, which
    // leavingReleasesTimerAndView() uses as its proof.
    QPointer<SiteViewPage> m_page;
    // Addresses in the order the view set out for them, blocked ones included. Tests clear it just
    // before the step they want to observe.
    QList<QUrl> m_started;
};

void tst_SiteViewPage::initTestCase()
{
    m_harness = std::make_unique<QuickHarness>();
    m_server = std::make_unique<TestHttpServer>();
    // The second argument is the page's title, by which the tests recognise what the view shows.
    m_server->page("/start", "start");
    m_server->page("/target", "target");
    m_server->page("/exact", "exact");
    m_server->page("/other", "other");
    // Both redirects are asked for on site.test, an allowed host, so the outcome depends on the
    // address they lead to.
    m_server->redirect("/to-blocked", url(QStringLiteral("blocked.test"), QStringLiteral("/target")));
    m_server->redirect("/to-white", url(QStringLiteral("white.test"), QStringLiteral("/target")));
}

void tst_SiteViewPage::init()
{
    m_data = std::make_unique<DataFolder>();
    // The server lives through the whole run, so requests of the previous test have to be dropped
    // here.
    m_server->clearRequests();
    m_started.clear();
    m_frame = qobject_cast<Platform::Frame *>(
        m_harness->create("import KioskPlatform\nNavigationFrame { width: 1280; height: 800 }"));
    QVERIFY(m_frame);
}

void tst_SiteViewPage::cleanup()
{
    // Dialogs are closed while the page that opened them still exists.
    closeOpenDialogs();
    delete m_frame.data();
    // Runs the pending deleteLater() calls, without which the wait below could be watching loops
    // of pages not yet destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The keyboard loops of the pages just gone end with them; the next test counts its own.
    QVERIFY(waitFor([&] { return OrvoKeyboard::InternalInputService::runningLoops() == 0; }));
    // Last, so that no page is left without its settings while it is being torn down.
    m_data.reset();
}

void tst_SiteViewPage::cleanupTestCase()
{
    m_harness.reset();
}

void tst_SiteViewPage::storeLists()
{
    // Long enough that no idle return comes in the middle of a test that does not ask for one.
    m_data->settings().insert(SettingsKeys::Timeout, QStringLiteral("300"));
    // The entry names /start, yet it allows the host: the tests also open /other and /form on
    // site.test.
    m_data->settings().insert(SettingsKeys::SiteList, siteListText({ { url(QStringLiteral("site.test")) } }));
    // The first entry allows the host whatever the scheme and port, since the tests reach
    // white.test over plain http on the server's port. The second is marked exact by its true:
    // /exact?id=1 is allowed and /exact?id=2 on the same host is not.
    m_data->settings().insert(SettingsKeys::WhiteList,
        siteListText({ { QStringLiteral("https://white.test/") },
            { url(QStringLiteral("exact.test"), QStringLiteral("/exact?id=1")), true } }));
}

// Opens the page with the address as its navigation parameter. The result is null if the
// navigation fails or the frame holds another kind of page.
SiteViewPage *tst_SiteViewPage::show(const QString &address)
{
    if (!m_frame->navigate<SiteViewPage>(QVariant::fromValue(Uri(address))))
        return nullptr;
    m_page = qobject_cast<SiteViewPage *>(m_frame->content());
    if (m_page && m_page->mainWebView()) {
        // The view exists only once the page is built, so the connection follows the navigation.
        // The start address is still recorded, because the view reports it later;
        // repeatedMessageShownOnce() waits for it.
        connect(m_page->mainWebView(), &Platform::WebView::navigationStarting, this,
            [this](Platform::WebView *, Platform::WebViewNavigationStartingEventArgs *args) {
                m_started.append(args->url());
            });
    }
    return m_page;
}

// The timer still exists and is only stopped, so calling IdleTimer_Tick() by hand is the one thing
// that moves the count on.
SiteViewPage *tst_SiteViewPage::showIdleHeld(const QString &address)
{
    SiteViewPage *page = show(address);
    if (page)
        page->idleTimer->stop();
    return page;
}

void tst_SiteViewPage::blockedStartAddressLoadsNothing()
{
    storeLists();
    SiteViewPage *page = show(url(QStringLiteral("blocked.test")));
    QVERIFY(page);
    QVERIFY(waitFor([&] { return openAlert() != nullptr; }));
    QCOMPARE(openAlert()->title(), QStringLiteral("Navigation bloquée"));
    QCOMPARE(openAlert()->content(), QStringLiteral("Navigation non autorisée vers cette addresse"));
    // There is no event to wait for when nothing should happen, so time is allowed to pass before
    // the request list is checked.
    runFor(watchMs);
    QVERIFY(m_server->requests().isEmpty());
    QVERIFY(pageTitle(page->mainWebView()) != QLatin1String("start"));
}

// A row holds a script for the start page, the address it finally leads to, and whether that
// address may load.
void tst_SiteViewPage::whitelistHolds_data()
{
    addAllowanceColumns();
    addAllowanceRows(*m_server);

    const auto go = scriptGoingTo;
    const auto blank = scriptClickingBlankLink;
    const QString white = url(QStringLiteral("white.test"), QStringLiteral("/target"));
    const QString exact = url(QStringLiteral("exact.test"), QStringLiteral("/exact?id=1"));
    const QString blocked = url(QStringLiteral("blocked.test"), QStringLiteral("/target"));

    QTest::newRow("exact address") << go(exact) << exact << true;
    // The fragment plays no part in the comparison: #part is allowed although the exact entry does
    // not have it.
    QTest::newRow("exact address with a fragment") << go(exact + "#part") << exact + "#part" << true;
    // The query does count, so another id on the same host and path is refused.
    QTest::newRow("exact host, other address")
        << go(url(QStringLiteral("exact.test"), QStringLiteral("/exact?id=2")))
        << url(QStringLiteral("exact.test"), QStringLiteral("/exact?id=2")) << false;
    const QString userInfo = QStringLiteral("http://site.test@blocked.test:%1/target").arg(m_server->port());
    // Here site.test is merely the user name. The host is what follows the @, blocked.test, so the
    // address must be refused.
    QTest::newRow("user info naming an allowed host") << go(userInfo) << userInfo << false;
    // The first request goes to an allowed host. The target column names the address after the
    // redirect, since that one is judged too.
    QTest::newRow("redirect to a blocked host")
        << go(url(QStringLiteral("site.test"), QStringLiteral("/to-blocked"))) << blocked << false;
    QTest::newRow("redirect to an allowed host")
        << go(url(QStringLiteral("site.test"), QStringLiteral("/to-white"))) << white << true;
    // A link meant for a new window has to load in the same view, because whitelistHolds() looks
    // for the title and the source there.
    QTest::newRow("target _blank, allowed") << blank(white) << white << true;
    QTest::newRow("target _blank, blocked") << blank(blocked) << blocked << false;
}

// Starts from a loaded, allowed page, so a refused navigation can be told by that page still being
// there.
void tst_SiteViewPage::whitelistHolds()
{
    QFETCH(QString, script);
    QFETCH(QString, target);
    QFETCH(bool, allowed);
    storeLists();
    SiteViewPage *page = show(url(QStringLiteral("site.test")));
    QVERIFY(page);
    QVERIFY(waitForTitle(page->mainWebView(), QStringLiteral("start")));
    QVERIFY(!openAlert());

    runScript(page->mainWebView(), script);
    // Blocked targets are reported as starting too, so this wait serves both outcomes and proves
    // that the script did its work.
    QVERIFY(waitFor([&] { return m_started.contains(QUrl(target)); }));
    if (allowed) {
        QVERIFY(waitForTitle(page->mainWebView(),
            QUrl(target).path() == QLatin1String("/exact") ? QStringLiteral("exact")
                                                           : QStringLiteral("target")));
        QCOMPARE(page->mainWebView()->source(), QUrl(target));
        QVERIFY(!openAlert());
    } else {
        QVERIFY(waitFor([&] { return openAlert() != nullptr; }));
        QCOMPARE(openAlert()->title(), QStringLiteral("Navigation bloquée"));
        // Gives a load that slipped through the time to reach the server before the view and the
        // requests are checked.
        runFor(watchMs);
        QCOMPARE(pageTitle(page->mainWebView()), QStringLiteral("start"));
        // The refused address must not stay behind as the view's source either.
        QCOMPARE(page->mainWebView()->source(), QUrl(url(QStringLiteral("site.test"))));
        // Only the start page's host was asked for anything.
        QCOMPARE(requestsBeyond(*m_server, "site.test"), QStringList());
    }
}

// An attempt that is refused still shows that somebody is there: the count goes from 1000 back to
// 0 although nothing loads.
void tst_SiteViewPage::blockedNavigationResetsIdleCount()
{
    storeLists();
    SiteViewPage *page = showIdleHeld(url(QStringLiteral("site.test")));
    QVERIFY(page);
    QVERIFY(waitForTitle(page->mainWebView(), QStringLiteral("start")));
    page->IdleTimer_Tick();
    QCOMPARE(page->idleTimeSpan, 1000);
    page->mainWebView()->navigate(QUrl(url(QStringLiteral("blocked.test"))));
    QVERIFY(waitFor([&] { return openAlert() != nullptr; }));
    QCOMPARE(page->idleTimeSpan, 0);
}

// A page that keeps asking for a blocked address, or an error found when the page is built and
// again when it is shown, leaves one dialog to close, not a queue of them.
void tst_SiteViewPage::repeatedMessageShownOnce()
{
    storeLists();
    // A limit that is not a number makes reading the settings fail before the address lists are
    // built.
    m_data->settings().insert(SettingsKeys::Timeout, QStringLiteral("x"));
    // No load has built the address lists, so nothing is allowed, not even the start address.
    SiteViewPage *page = show(url(QStringLiteral("site.test")));
    QVERIFY(waitFor([&] { return m_started.contains(QUrl(url(QStringLiteral("site.test")))); }));
    for (int i = 0; i < 3; ++i) {
        page->mainWebView()->navigate(QUrl(url(QStringLiteral("blocked.test"))));
        // Waiting after each call makes sure that three separate attempts are made, not one
        // replacing another still under way.
        QVERIFY(waitFor([&] { return m_started.count(QUrl(url(QStringLiteral("blocked.test")))) == i + 1; }));
    }
    QStringList shown;
    // Closes the dialogs one after the other and notes their titles, until none follows within
    // watchMs.
    while (SiteViewAlert *alert = openAlert()) {
        shown.append(alert->title());
        // openAlert() may still return the alert that is closing, so the wait looks for a
        // different one. The guarded pointer turns null if the closed alert is deleted meanwhile,
        // and a new alert then differs from it as well.
        const QPointer<SiteViewAlert> closed = alert;
        alert->clickCloseButton();
        // A message that waited behind this one shows next.
        waitFor(
            [&] {
                SiteViewAlert *next = openAlert();
                return next && next != closed;
            },
            watchMs);
    }
    // The start address and three further attempts were refused, and the settings failed to load,
    // yet one dialog of each kind is left. The error comes first because it arose first.
    QCOMPARE(shown, (QStringList { QStringLiteral("Erreur"), QStringLiteral("Navigation bloquée") }));
}

// A tick stands for 1000 ms, and the return comes one tick after the limit is reached. For 2
// seconds the count reads 1000, then 2000, and the third tick returns. The number of ticks is thus
// the seconds plus one, and a negative limit behaves like 0.
void tst_SiteViewPage::idleReturnCountedInTicks_data()
{
    QTest::addColumn<QString>("timeout"); // empty: not stored
    QTest::addColumn<int>("ticksPerReturn");
    QTest::newRow("absent: 2 seconds") << QString() << 3;
    // Blanks around the number and a leading plus sign are accepted.
    QTest::newRow("5 seconds") << QStringLiteral(" +5 ") << 6;
    QTest::newRow("0") << QStringLiteral("0") << 1;
    QTest::newRow("negative") << QStringLiteral("-3") << 1;
}

void tst_SiteViewPage::idleReturnCountedInTicks()
{
    QFETCH(QString, timeout);
    QFETCH(int, ticksPerReturn);
    storeLists();
    // storeLists() has written a limit of 300, so it must be removed for the row that wants none.
    if (timeout.isEmpty())
        m_data->settings().remove(SettingsKeys::Timeout);
    else
        m_data->settings().insert(SettingsKeys::Timeout, timeout);
    SiteViewPage *page = showIdleHeld(url(QStringLiteral("site.test")));
    QVERIFY(page);
    QVERIFY(waitForTitle(page->mainWebView(), QStringLiteral("start")));
    // The view has to leave the start page first, because a page resting at its start does not
    // count.
    page->mainWebView()->navigate(QUrl(url(QStringLiteral("site.test"), QStringLiteral("/other"))));
    QVERIFY(waitForTitle(page->mainWebView(), QStringLiteral("other")));

    const QUrl home(url(QStringLiteral("site.test")));
    // Ticks up to one short of the return and checks the count at each step, then ticks once more
    // and expects 0 and a load of the start address. With ticksPerReturn at 1 the loop is skipped
    // and the first tick returns.
    const auto ticksUntilReturn = [&] {
        m_started.clear();
        for (int tick = 1; tick < ticksPerReturn; ++tick) {
            page->IdleTimer_Tick();
            QCOMPARE(page->idleTimeSpan, 1000 * tick);
        }
        page->IdleTimer_Tick();
        QCOMPARE(page->idleTimeSpan, 0);
        QVERIFY(waitFor([&] { return m_started.contains(home); }));
        QVERIFY(waitForTitle(page->mainWebView(), QStringLiteral("start")));
    };
    ticksUntilReturn();
    // A failed check inside the lambda leaves only the lambda, so the test has to stop itself
    // here.
    if (QTest::currentTestFailed())
        return;

    // Back at the start with nobody there: no further return, however long it stays so.
    m_started.clear();
    // For 3 ticks per return this makes 12 ticks, enough for four returns if the count were still
    // running.
    for (int tick = 0; tick < 3 * ticksPerReturn + 3; ++tick)
        page->IdleTimer_Tick();
    runFor(watchMs);
    QVERIFY(page->isResting());
    QVERIFY(m_started.isEmpty());

    // Someone uses the page: the count runs again.
    page->userActivity();
    QVERIFY(!page->isResting());
    ticksUntilReturn();
}

// Touches, pointer and wheel input, keys and the on-screen keyboard count as activity, like a
// navigation; only nothing at all lets the count run on.
void tst_SiteViewPage::activityRestartsIdleCount_data()
{
    QTest::addColumn<QString>("activity");
    for (const char *activity :
        { "navigation", "touch", "mouse", "wheel", "key", "on-screen key", "nothing" })
        QTest::newRow(activity) << QString::fromLatin1(activity);
}

// Brings the count to the edge, performs one activity and ticks once more. That last tick returns
// to the start only if the activity did not reset the count.
void tst_SiteViewPage::activityRestartsIdleCount()
{
    QFETCH(QString, activity);
    storeLists();
    // Without a stored limit 2 seconds apply, so after two ticks the count stands at the limit and
    // the next tick decides.
    m_data->settings().remove(SettingsKeys::Timeout);
    // The large focused field gives touches and keys something to act on, and the tall block below
    // it makes the page scroll for the wheel.
    m_server->page("/form", "form",
        "<input id='q' autofocus style='width:600px;height:200px'><div style='height:3000px'></div>");
    SiteViewPage *page = showIdleHeld(url(QStringLiteral("site.test"), QStringLiteral("/form")));
    QVERIFY(page);
    Platform::WebView *view = page->mainWebView();
    QVERIFY(waitForTitle(view, QStringLiteral("form")));
    page->IdleTimer_Tick();
    page->IdleTimer_Tick();
    QCOMPARE(page->idleTimeSpan, 2000);

    QQuickWindow *window = m_harness->window();
    // Input is sent to the window, so the middle of the view is converted to scene coordinates.
    const QPoint inPage = view->mapToScene(QPointF(view->width() / 2, view->height() / 2)).toPoint();
    if (activity == QLatin1String("navigation")) {
        view->navigate(QUrl(url(QStringLiteral("site.test"), QStringLiteral("/other"))));
        QVERIFY(waitFor(
            [&] { return !m_started.isEmpty() && m_started.last().path() == QLatin1String("/other"); }));
    } else if (activity == QLatin1String("touch")) {
        // Static, so a single touch device is created and kept for as long as the program runs.
        static QPointingDevice *screen = QTest::createTouchDevice();
        QTest::touchEvent(window, screen).press(0, inPage);
        QTest::touchEvent(window, screen).release(0, inPage);
    } else if (activity == QLatin1String("mouse")) {
        QTest::mouseClick(window, Qt::LeftButton, {}, inPage);
    } else if (activity == QLatin1String("wheel")) {
        // An angle of -120 is one notch downwards. The event needs both the position in the window
        // and the one on the screen.
        QWheelEvent wheel(inPage, window->mapToGlobal(inPage), QPoint(), QPoint(0, -120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(window, &wheel);
    } else if (activity == QLatin1String("key")) {
        view->focusView();
        // Keys go to the item with the active focus. Sent any earlier, this one would miss the
        // page.
        QVERIFY(waitFor([&] { return view->engineView()->hasActiveFocus(); }));
        QTest::keyClick(window, Qt::Key_A);
    } else if (activity == QLatin1String("on-screen key")) {
        auto *kb = page->element<OrvoKeyboard::OnScreenKeyboard>(QStringLiteral("kb"));
        // Runs the command behind a key of the on-screen keyboard, so no input event passes
        // through the window in this case.
        kb->viewModel()->KeyPressedCommand()->Execute(QStringLiteral("a"));
    }
    QCoreApplication::processEvents();
    const bool counted = activity != QLatin1String("nothing");
    QCOMPARE(page->idleTimeSpan, counted ? 0 : 2000);
    m_started.clear();
    // After an activity this tick takes the count from 0 to 1000 and nothing may load. After
    // "nothing" it comes at 2000 and has to start the return.
    page->IdleTimer_Tick();
    if (counted)
        runFor(watchMs);
    else
        QVERIFY(waitFor([&] { return !m_started.isEmpty(); }));
    QCOMPARE(m_started.isEmpty(), counted);
}

// The next visitor finds the start page and nothing else: no message, no page dialog, no password.
void tst_SiteViewPage::idleReturnClosesDialogs_data()
{
    QTest::addColumn<QString>("dialog");
    // The names hold an accented letter in UTF-8, so they are decoded with fromUtf8(); otherwise
    // the comparison in the test would not find "Navigation bloquée".
    for (const char *dialog : { "Navigation bloquée", "Erreur", "page alert", "password" })
        QTest::newRow(dialog) << QString::fromUtf8(dialog);
}

// Opens one kind of dialog, queues a page alert behind it, and expects the return to the start to
// clear both.
void tst_SiteViewPage::idleReturnClosesDialogs()
{
    QFETCH(QString, dialog);
    storeLists();
    SiteViewPage *page = showIdleHeld(url(QStringLiteral("site.test")));
    QVERIFY(page);
    QVERIFY(waitForTitle(page->mainWebView(), QStringLiteral("start")));
    if (dialog == QLatin1String("Navigation bloquée")) {
        page->mainWebView()->navigate(QUrl(url(QStringLiteral("blocked.test"))));
    } else if (dialog == QLatin1String("Erreur")) {
        // Reading the settings again with a bad limit raises the error message without showing the
        // page anew.
        m_data->settings().insert(SettingsKeys::Timeout, QStringLiteral("x"));
        page->loadSettings();
    } else if (dialog == QLatin1String("page alert")) {
        // An alert holds up the script that calls it. The timer lets this script finish first, so
        // runScript() gets its answer, the final 0.
        runScript(page->mainWebView(),
            QStringLiteral(
                "setTimeout(function () { alert('Bonjour'); document.title = 'answered' }, 0); 0"));
    } else {
        page->configButton_Click();
    }
    QVERIFY(waitFor([&] { return Platform::ContentDialog::openDialog() != nullptr; }));
    // A page's alert waits behind the message in front of it; both go.
    runScript(page->mainWebView(), QStringLiteral("setTimeout(function () { alert('Encore') }, 0); 0"));
    // The second alert may not show while another dialog is in front, so there is no state to wait
    // for and time is given instead.
    runFor(watchMs);

    // Called directly, because the dialogs are the subject here and not the count that leads to
    // the return.
    page->returnToStart();
    QVERIFY(waitForTitle(page->mainWebView(), QStringLiteral("start")));
    runFor(watchMs);
    Platform::ContentDialog *left = Platform::ContentDialog::openDialog();
    // The title of a dialog left open goes into the failure message, which tells what was
    // forgotten.
    QVERIFY2(!left, left ? qPrintable(left->title()) : "");
    // An alert can wait in the view without a dialog of its own, so the view is asked as well.
    QVERIFY(!page->mainWebView()->pageAlert());
}

// What a visitor left in the browser is gone for the next one: cookies, storage and history.
void tst_SiteViewPage::idleReturnForgetsTheVisitor()
{
    storeLists();
    SiteViewPage *page = showIdleHeld(url(QStringLiteral("site.test")));
    QVERIFY(page);
    Platform::WebView *view = page->mainWebView();
    QVERIFY(waitForTitle(view, QStringLiteral("start")));
    // Leaves a trace in three places: a cookie good for an hour, local storage and session
    // storage.
    runScript(view,
        QStringLiteral("document.cookie = 'session=jean; max-age=3600'; localStorage.setItem('panier', '3'); "
                       "sessionStorage.setItem('etape', '2')"));
    view->navigate(QUrl(url(QStringLiteral("site.test"), QStringLiteral("/other"))));
    QVERIFY(waitForTitle(view, QStringLiteral("other")));
    // A second page gives the view a history, so that its later absence means something.
    QVERIFY(waitFor([&] { return view->canGoBack(); }));
    // Joins the three traces into one text. String() turns a missing item into "null", so the text
    // is "session=jean|3|2" before the return and "|null|null" after it.
    const QString left = QStringLiteral("[document.cookie, String(localStorage.getItem('panier')), "
                                        "String(sessionStorage.getItem('etape'))].join('|')");
    QCOMPARE(runScript(view, left).toString(), QStringLiteral("session=jean|3|2"));

    page->returnToStart();
    QVERIFY(waitFor([&] {
        // The title alone is not enough, as the page may still be loading or the history not yet
        // emptied when it appears.
        return !view->isLoading() && pageTitle(view) == QLatin1String("start") && !view->canGoBack();
    }));
    QCOMPARE(runScript(view, left).toString(), QStringLiteral("|null|null"));
    // The server is not sent the old session either.
    m_server->clearRequests();
    view->navigate(QUrl(url(QStringLiteral("site.test"), QStringLiteral("/other"))));
    QVERIFY(waitForTitle(view, QStringLiteral("other")));
    QCOMPARE(runScript(view, QStringLiteral("document.cookie")).toString(), QString());
}

// A renderer killed (or out of memory) is replaced at once by loading the start address again; one
// that keeps dying is not restarted in a tight loop.
void tst_SiteViewPage::rendererEndReloadsStart()
{
    storeLists();
    SiteViewPage *page = showIdleHeld(url(QStringLiteral("site.test")));
    QVERIFY(page);
    Platform::WebView *view = page->mainWebView();
    QVERIFY(waitForTitle(view, QStringLiteral("start")));
    const QUrl home(url(QStringLiteral("site.test")));
    // The first round expects a restart at once, the second a delay, because the renderer then
    // dies again soon after it was replaced.
    for (int round = 0; round < 2; ++round) {
        qint64 pid = 0;
        // Waits for a number above 0, since kill() with 0 would signal the test's own process
        // group.
        QVERIFY(waitFor([&] { return (pid = view->renderProcessId()) > 0; }));
        m_started.clear();
        // SIGKILL cannot be caught, so the renderer ends without any clean-up, as in a real crash.
        QCOMPARE(::kill(pid_t(pid), SIGKILL), 0);
        if (round == 1) {
            // Dying again right after a restart: the next one waits a few seconds.
            runFor(1500);
            // The delay must outlast these 1.5 seconds. The wait after it then shows that the
            // restart does come.
            QVERIFY(m_started.isEmpty());
        }
        QVERIFY(waitFor([&] { return m_started.contains(home); }));
        QVERIFY(waitForTitle(view, QStringLiteral("start")));
        // A different process number proves that a new renderer runs. Asking for more than 0
        // excludes the moment when there is none.
        QVERIFY(waitFor([&] { return view->renderProcessId() > 0 && view->renderProcessId() != pid; }));
    }
}

// Leaving the page while the keyboard types into it ends the keyboard's loop with the page.
void tst_SiteViewPage::leavingWhileTyping()
{
    storeLists();
    // A page that keeps its renderer busy answers scripts late: the keyboard is almost always waiting
    // for its focus script when the page is left.
    m_server->page("/form", "form",
        "<input id='q' autofocus><script>setInterval(function () { var t = Date.now(); "
        "while (Date.now() - t < 150) {} }, 0)</script>");
    // The count taken before the page opens is the figure to return to at the end.
    const int loopsBefore = OrvoKeyboard::InternalInputService::runningLoops();
    SiteViewPage *page = show(url(QStringLiteral("site.test"), QStringLiteral("/form")));
    QVERIFY(waitForTitle(page->mainWebView(), QStringLiteral("form")));
    auto *kb = page->element<OrvoKeyboard::OnScreenKeyboard>(QStringLiteral("kb"));
    // Executing the command does not wait for the character to reach the page; the keyboard's loop
    // types it later.
    for (const QChar c : QStringLiteral("Jean Dupont"))
        kb->viewModel()->KeyPressedCommand()->Execute(QString(c));
    // The loop obtains its injector after half a second, then types: leave in the middle.
    QVERIFY(waitFor([&] {
        // One character in the field shows that the loop has begun, while most of the eleven are
        // still to come.
        return !runScript(page->mainWebView(), QStringLiteral("document.getElementById('q').value"))
                    .toString()
                    .isEmpty();
    }));
    // Past the pause after that key: the keyboard now waits for its next focus script. Then to a page
    // with no keyboard of its own, so only this page's loop is counted.
    runFor(70);
    QVERIFY(m_frame->navigate<LibraryContentPage>());
    // The page left behind is destroyed by a deferred deletion, which is carried out here so that
    // its loop can end.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(waitFor([&] { return OrvoKeyboard::InternalInputService::runningLoops() == loopsBefore; }));
}

void tst_SiteViewPage::keyboardCloseButtonFoldsIt()
{
    storeLists();
    SiteViewPage *page = show(url(QStringLiteral("site.test")));
    auto *expander = page->element<QQuickItem>(QStringLiteral("kbExpander"));
    auto *kb = page->element<OrvoKeyboard::OnScreenKeyboard>(QStringLiteral("kb"));
    QVERIFY(expander && kb);
    // Unfolds the keyboard first, as its own button could not show that it folds anything
    // otherwise.
    page->closeBtn_Click();
    QVERIFY(expander->property("expanded").toBool());
    // Two buttons have this name. This one lies inside the keyboard; the one found through the
    // page further down is the toolbar's.
    auto *close = kb->findChild<QQuickItem *>(QStringLiteral("closeBtn"));
    QVERIFY(close && close->isVisible());
    // Emits the button's signal as a press would, without the need for a position on the screen.
    QMetaObject::invokeMethod(close, "clicked");
    QVERIFY(!expander->property("expanded").toBool());
    // Folding from inside the keyboard has to update the toolbar's button too, which must again
    // offer to show it.
    QCOMPARE(page->element<QQuickItem>(QStringLiteral("closeBtn"))->property("text").toString(),
        BrowserKeyboard::ShowGlyphs);
}

// With just the start page loaded there is nothing to go back to: the button neither navigates nor
// raises a message.
void tst_SiteViewPage::backWithEmptyHistoryDoesNothing()
{
    storeLists();
    SiteViewPage *page = show(url(QStringLiteral("site.test")));
    QVERIFY(waitForTitle(page->mainWebView(), QStringLiteral("start")));
    m_started.clear();
    page->backBtn_Click();
    runFor(watchMs);
    QVERIFY(m_started.isEmpty());
    QVERIFY(!openAlert());
    QCOMPARE(pageTitle(page->mainWebView()), QStringLiteral("start"));
}

void tst_SiteViewPage::keyboardButtonGlyphs()
{
    storeLists();
    SiteViewPage *page = show(url(QStringLiteral("site.test")));
    QVERIFY(page);
    auto *expander = page->element<QQuickItem>(QStringLiteral("kbExpander"));
    auto *button = page->element<QQuickItem>(QStringLiteral("closeBtn"));
    QVERIFY(expander && button);
    // The page's own state and the expander have to agree, and both begin folded.
    QVERIFY(page->keyboardCollapsed());
    QVERIFY(!expander->property("expanded").toBool());

    page->closeBtn_Click();
    QVERIFY(expander->property("expanded").toBool());
    QCOMPARE(button->property("text").toString(), BrowserKeyboard::HideGlyphs);
    page->closeBtn_Click();
    QVERIFY(!expander->property("expanded").toBool());
    QCOMPARE(button->property("text").toString(), BrowserKeyboard::ShowGlyphs);

    // Shown again, the page collapses the keyboard and leaves the button's text alone.
    page->closeBtn_Click();
    Platform::NavigationEventArgs again;
    again.parameter = QVariant::fromValue(Uri(url(QStringLiteral("site.test"))));
    // Called by hand to stand for a second showing of the same page, without leaving it in
    // between.
    page->onNavigatedTo(again);
    QVERIFY(!expander->property("expanded").toBool());
    QCOMPARE(button->property("text").toString(), BrowserKeyboard::HideGlyphs);

    // The bundled symbol font draws every glyph of both pairs.
    const QRawFont font(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"), 24);
    QVERIFY(font.isValid());
    for (const QString &glyphs : { BrowserKeyboard::ShowGlyphs, BrowserKeyboard::HideGlyphs }) {
        for (const QChar c : glyphs) {
            // The blanks between the glyphs are skipped. A missing glyph is reported by its code
            // in hexadecimal.
            if (c != QLatin1Char(' '))
                QVERIFY2(font.supportsCharacter(c), qPrintable(QString::number(c.unicode(), 16)));
        }
    }
}

void tst_SiteViewPage::keyboardTypesIntoWebView()
{
    storeLists();
    m_server->page("/form", "form", "<input id='q' autofocus>");
    SiteViewPage *page = show(url(QStringLiteral("site.test"), QStringLiteral("/form")));
    QVERIFY(waitForTitle(page->mainWebView(), QStringLiteral("form")));
    auto *kb = page->element<OrvoKeyboard::OnScreenKeyboard>(QStringLiteral("kb"));
    QVERIFY(kb && kb->isVisible() && kb->viewModel());
    // The keyboard has to be tied to the web view before a key is pressed, as this is where its
    // input goes.
    QCOMPARE(kb->viewModel()->TargetBox(), page->mainWebView());

    // Chromium drops key input for a short while after a page is shown.
    QVERIFY(pageTakesKeys(page->mainWebView(), QStringLiteral("q")));
    const auto value = [&] { return fieldValue(page->mainWebView(), QStringLiteral("q")); };

    page->closeBtn_Click();
    // The space key is pressed with the text its own key carries, whatever that is, and has to
    // arrive in the field as a plain blank.
    const QString space = kb->viewModel()->KB()->SpaceKey()->Text();
    for (const QString &key : { QStringLiteral("k"), QStringLiteral("i"), space, QStringLiteral("o") })
        kb->viewModel()->KeyPressedCommand()->Execute(key);
    // The complete text is compared, which checks the order of the keys as well as their arrival.
    QVERIFY(waitFor([&] { return value() == QLatin1String("ki o"); }));
}

// Shows the page with good settings, then again with a bad limit, and checks what changes and what
// stays. The settings are read in an order: the site list before the limit, the bar size and the
// address lists after it.
void tst_SiteViewPage::timeoutNotANumberKeepsEarlierLimit()
{
    storeLists();
    m_data->settings().insert(SettingsKeys::Timeout, QStringLiteral("7"));
    m_data->settings().insert(SettingsKeys::BarSize, 80.0);
    SiteViewPage *page = show(url(QStringLiteral("site.test")));
    QVERIFY(page);
    // Seven seconds are held as milliseconds.
    QCOMPARE(page->idleLimit, 7000);
    auto *toolbar = page->element<QQuickItem>(QStringLiteral("toolbarGrid"));
    QCOMPARE(toolbar->height(), 80.0);
    QVERIFY(!openAlert());

    // What was read before the failure is in force; the rest, and the address lists, stay.
    m_data->settings().insert(SettingsKeys::SiteList, siteListText({ { url(QStringLiteral("new.test")) } }));
    // The text begins with a number but is not one as a whole, so it is refused, unlike " +5 " in
    // the idle tests.
    m_data->settings().insert(SettingsKeys::Timeout, QStringLiteral("7 seconds"));
    m_data->settings().insert(SettingsKeys::BarSize, 120.0);
    Platform::NavigationEventArgs again;
    again.parameter = QVariant::fromValue(Uri(url(QStringLiteral("site.test"))));
    page->onNavigatedTo(again);

    QVERIFY(waitFor([&] { return openAlert() != nullptr; }));
    QCOMPARE(openAlert()->title(), QStringLiteral("Erreur"));
    QVERIFY2(openAlert()->content().startsWith(QStringLiteral("Erreur de configuration: ")),
        qPrintable(openAlert()->content()));
    // Something must follow the fixed beginning, so the message also gives a reason.
    QVERIFY(openAlert()->content().size() > QStringLiteral("Erreur de configuration: ").size());
    // Neither the limit nor the bar moved: the first could not be read, and the second was never
    // reached, so 80 stays although 120 is stored.
    QCOMPARE(page->idleLimit, 7000);
    QCOMPARE(toolbar->height(), 80.0);
    // The site list is already the new one, because it was read before the failure.
    QCOMPARE(page->siteList->size(), 1);
    QCOMPARE(page->siteList->atAs<Site>(0)->address(), Uri(url(QStringLiteral("new.test"))));
    // Permission still follows the lists of the last complete load: the old site is allowed and
    // the new one is not, although siteList already names it.
    QVERIFY(page->IsPageAllowed(Uri(url(QStringLiteral("site.test")))));
    QVERIFY(!page->IsPageAllowed(Uri(url(QStringLiteral("new.test")))));
}

void tst_SiteViewPage::leavingReleasesTimerAndView()
{
    storeLists();
    // The keyboards of the pages of earlier tests end their loops with them.
    QVERIFY(waitFor([&] { return OrvoKeyboard::InternalInputService::runningLoops() == 0; }));
    const int loopsBefore = 0;
    SiteViewPage *page = show(url(QStringLiteral("site.test")));
    QVERIFY(waitForTitle(page->mainWebView(), QStringLiteral("start")));
    // Built and shown, the page has set up its keyboard twice and runs one delivery loop (the loop of
    // the first set-up ended with its service).
    QVERIFY(waitFor([&] { return OrvoKeyboard::InternalInputService::runningLoops() == loopsBefore + 1; }));
    // Guarded pointers follow both objects without keeping them alive, and turn null when they are
    // destroyed.
    QPointer<Platform::DispatcherTimer> timer = page->idleTimer;
    QPointer<Platform::WebView> view = page->mainWebView();
    QVERIFY(timer && timer->isEnabled());

    // Away to a page without a keyboard of its own: the category page, whose parameter is none.
    QVERIFY(m_frame->navigate<LibraryContentPage>());
    // Checked before the deferred deletions run: the timer must be gone when the navigation
    // returns, or it could tick for a page already left.
    QVERIFY(!timer);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The view and the page, unlike the timer, may last until the deferred deletions have been
    // carried out.
    QVERIFY(!view);
    QVERIFY(!m_page);
    QVERIFY(waitFor([&] { return OrvoKeyboard::InternalInputService::runningLoops() == loopsBefore; }));
}

void tst_SiteViewPage::configButtonOpensAdministration()
{
    // storeLists() is not used here. One site and nothing else is what makes the shell open that
    // site straight away.
    m_data->settings().insert(SettingsKeys::SiteList, siteListText({ { url(QStringLiteral("site.test")) } }));
    // The shell shows the only site in its own frame.
    QVERIFY(m_frame->navigate<MainPage>());
    Platform::Frame *shellFrame = MainPage::MainPageFrame();
    QVERIFY(shellFrame);
    // The browser page stands in the shell's frame and not in m_frame, so show() and m_page play
    // no part in this test.
    auto *page = qobject_cast<SiteViewPage *>(shellFrame->content());
    QVERIFY(page);

    page->configButton_Click();
    QVERIFY(waitFor(
        [&] { return qobject_cast<PasswordDialog *>(Platform::ContentDialog::openDialog()) != nullptr; }));
    auto *dialog = qobject_cast<PasswordDialog *>(Platform::ContentDialog::openDialog());
    // The button must not work before a password has been entered.
    QVERIFY(!dialog->isPrimaryButtonEnabled());
    // Passes the password to the handler as if it had been typed. The wait that follows allows the
    // check to finish after the call.
    dialog->pass_PasswordChanged(defaultAdminPassword());
    QVERIFY(waitFor([&] { return dialog->isPrimaryButtonEnabled(); }));
    dialog->clickPrimaryButton();
    // The administration page takes the place of the browser page in the shell's frame, and the
    // dialog has to be gone by then.
    QVERIFY(waitFor([&] { return qobject_cast<ConfigurationPage *>(shellFrame->content()) != nullptr; }));
    QVERIFY(!Platform::ContentDialog::openDialog());
}

KIOSK_BROWSER_TEST_MAIN(tst_SiteViewPage)
#include "tst_SiteViewPage.moc"

#include "BrowserTestMain.h"
#include "BrowserTestSupport.h"
#include "TestHttpServer.h"

#include "OrvoKeyboard/InternalInputService.h"

#include "platform/InputInjector.h"
#include "platform/WebView.h"

using namespace KioskTest;
using OrvoKeyboard::InternalInputService;

namespace {

QString textOf(const QQuickItem *box)
{
    return box->property("text").toString();
}

int caretOf(const QQuickItem *box)
{
    return box->property("cursorPosition").toInt();
}

// Waits until the service has taken every press; a batch for a text box is delivered as it is taken.
bool drained(const InternalInputService &service)
{
    return waitFor([&] { return service.pendingPresses() == 0; }, waitTimeoutMs);
}

// Which box changed, in order.
class OrderLog : public QObject
{
    Q_OBJECT
public:
    QStringList order;
public Q_SLOTS:
    void a() { order.append(QStringLiteral("A")); }
    void b() { order.append(QStringLiteral("B")); }
};

} // namespace

class tst_InputService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void textBox_data();
    void textBox();
    void passwordBox_data();
    void passwordBox();
    void batchesFollowTheQueueOrder();
    void otherControlsGetNothing();
    void nothingDeliveredWithoutInjector();
    void loopEndsWithItsHost();
    void typesIntoAWebPage();

private:
    QQuickItem *box(const QByteArray &qml, const QString &text, int selectionStart, int selectionEnd);

    std::unique_ptr<QuickHarness> m_harness;
};

void tst_InputService::init()
{
    Platform::InputInjector::setInjectionAllowed(true);
    m_harness = std::make_unique<QuickHarness>();
}

void tst_InputService::cleanup()
{
    m_harness.reset();
    Platform::InputInjector::setInjectionAllowed(true);
}

QQuickItem *tst_InputService::box(
    const QByteArray &qml, const QString &text, int selectionStart, int selectionEnd)
{
    auto *item
        = qobject_cast<QQuickItem *>(m_harness->create("import QtQuick\nimport QtQuick.Controls\n" + qml));
    if (!item)
        return nullptr;
    item->setProperty("text", text);
    QMetaObject::invokeMethod(item, "select", Q_ARG(int, selectionStart), Q_ARG(int, selectionEnd));
    return item;
}

void tst_InputService::textBox_data()
{
    QTest::addColumn<QByteArray>("qml");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionEnd");
    QTest::addColumn<QString>("presses");
    QTest::addColumn<bool>("onePassEach");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caret");

    const QByteArray field = "TextField {}";
    const QByteArray area = "TextArea {}";
    QTest::newRow("insert at the caret, one batch")
        << field << "xy" << 1 << 1 << "ab" << false << "xaby" << 3;
    QTest::newRow("insert at the caret, two passes")
        << field << "xy" << 1 << 1 << "ab" << true << "xaby" << 3;
    QTest::newRow("backspace inside") << field << "abcd" << 3 << 3 << "\b" << false << "abd" << 2;
    QTest::newRow("backspace at the end") << field << "abc" << 3 << 3 << "\b" << false << "ab" << 2;
    QTest::newRow("backspace removes the selection")
        << field << "abcd" << 1 << 3 << "\b" << false << "ad" << 1;
    QTest::newRow("typing replaces the selection") << field << "abcd" << 1 << 3 << "x" << false << "axd" << 2;
    QTest::newRow("backspace in an empty box, then typing")
        << field << "" << 0 << 0 << "\bz" << false << "z" << 1;
    QTest::newRow("backspace at the start drops the batch")
        << field << "abc" << 0 << 0 << "\bxy" << false << "abc" << 0;
    QTest::newRow("line feed in a multi-line box") << area << "abcd" << 2 << 2 << "\n"
                                                   << false << "ab\ncd" << 3;
    QTest::newRow("line feed replaces the selection") << area << "abcd" << 1 << 3 << "\n"
                                                      << false << "a\nd" << 2;
    QTest::newRow("line feed in a single-line box")
        << field << "abcd" << 2 << 2 << "\nx" << false << "abxcd" << 3;
    QTest::newRow("tab is a character") << field << "ab" << 1 << 1 << "\t" << false << "a\tb" << 2;
    QTest::newRow("a box typed like a field, not a password")
        << QByteArray("TextInput {}") << "ab" << 2 << 2 << "c" << false << "abc" << 3;
}

void tst_InputService::textBox()
{
    QFETCH(QByteArray, qml);
    QFETCH(QString, text);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionEnd);
    QFETCH(QString, presses);
    QFETCH(bool, onePassEach);
    QFETCH(QString, expected);
    QFETCH(int, caret);

    QQuickItem *target = box(qml, text, selectionStart, selectionEnd);
    QVERIFY(target);
    InternalInputService service;
    for (const QChar press : presses) {
        service.SendKeys(target, QString(press));
        if (onePassEach)
            QVERIFY(drained(service));
    }
    QVERIFY(drained(service));
    QCOMPARE(textOf(target), expected);
    QCOMPARE(caretOf(target), caret);
}

void tst_InputService::passwordBox_data()
{
    QTest::addColumn<QString>("echoMode");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("presses");
    QTest::addColumn<QString>("expected");

    QTest::newRow("appended whatever the caret") << "Password"
                                                 << "ab" << 0 << "c"
                                                 << "abc";
    QTest::newRow("backspace removes the last character") << "Password"
                                                          << "abc" << 1 << "\b"
                                                          << "ab";
    QTest::newRow("line feed and tab are characters") << "Password"
                                                      << "a" << 1 << "\n\t"
                                                      << "a\n\t";
    QTest::newRow("backspace in an empty password drops the batch") << "Password"
                                                                    << "" << 0 << "\bxy"
                                                                    << "";
    QTest::newRow("echo while editing is a password box too") << "PasswordEchoOnEdit"
                                                              << "ab" << 0 << "c"
                                                              << "abc";
}

void tst_InputService::passwordBox()
{
    QFETCH(QString, echoMode);
    QFETCH(QString, password);
    QFETCH(int, caret);
    QFETCH(QString, presses);
    QFETCH(QString, expected);

    QQuickItem *target
        = box("TextField { echoMode: TextInput." + echoMode.toLatin1() + " }", password, caret, caret);
    QVERIFY(target);
    InternalInputService service;
    service.SendKeys(target, presses);
    QVERIFY(drained(service));
    QCOMPARE(textOf(target), expected);
}

void tst_InputService::batchesFollowTheQueueOrder()
{
    // A failing backspace drops the rest of its own batch only: the presses for A after B's make a
    // batch of their own.
    QQuickItem *a = box("TextField {}", QStringLiteral("q"), 0, 0);
    QQuickItem *b = box("TextField {}", QString(), 0, 0);
    QVERIFY(a && b);
    InternalInputService service;
    OrderLog log;
    QObject::connect(a, SIGNAL(textChanged()), &log, SLOT(a()));
    QObject::connect(b, SIGNAL(textChanged()), &log, SLOT(b()));

    service.SendKeys(a, QStringLiteral("\b"));
    service.SendKeys(a, QStringLiteral("z"));
    service.SendKeys(b, QStringLiteral("y"));
    service.SendKeys(a, QStringLiteral("x"));
    QVERIFY(drained(service));
    QCOMPARE(textOf(a), QStringLiteral("xq"));
    QCOMPARE(textOf(b), QStringLiteral("y"));
    QCOMPARE(log.order, (QStringList { "B", "A" }));
}

void tst_InputService::otherControlsGetNothing()
{
    auto *spin = qobject_cast<QQuickItem *>(
        m_harness->create("import QtQuick.Controls\nSpinBox { value: 5; editable: true }"));
    auto *plain = qobject_cast<QQuickItem *>(m_harness->create("import QtQuick\nRectangle {}"));
    QQuickItem *field = box("TextField {}", QString(), 0, 0);
    QVERIFY(spin && plain && field);
    QPointer<QQuickItem> gone = box("TextField {}", QString(), 0, 0);
    InternalInputService service;
    service.SendKeys(spin, QStringLiteral("7"));
    service.SendKeys(plain, QStringLiteral("7"));
    service.SendKeys(gone, QStringLiteral("7"));
    delete gone.data();
    service.SendKeys(field, QStringLiteral("ok"));
    QVERIFY(drained(service));
    QCOMPARE(spin->property("value").toInt(), 5);
    QCOMPARE(textOf(field), QStringLiteral("ok"));
}

void tst_InputService::nothingDeliveredWithoutInjector()
{
    Platform::InputInjector::setInjectionAllowed(false);
    QQuickItem *field = box("TextField {}", QString(), 0, 0);
    QQuickItem *password = box("TextField { echoMode: TextInput.Password }", QString(), 0, 0);
    InternalInputService service;
    service.SendKeys(field, QStringLiteral("a"));
    service.SendKeys(password, QStringLiteral("b"));
    // Long enough for the loop to have been refused an injector twice.
    runFor(1300);
    QCOMPARE(textOf(field), QString());
    QCOMPARE(textOf(password), QString());
    QCOMPARE(service.pendingPresses(), 2);

    // Once the platform grants an injector, the waiting presses go out in order.
    Platform::InputInjector::setInjectionAllowed(true);
    QVERIFY(drained(service));
    QCOMPARE(textOf(field), QStringLiteral("a"));
    QCOMPARE(textOf(password), QStringLiteral("b"));
}

void tst_InputService::loopEndsWithItsHost()
{
    // Services of earlier tests end their loops within one wait.
    QVERIFY(waitFor([&] { return InternalInputService::runningLoops() == 0; }));
    const int before = InternalInputService::runningLoops();
    QQuickItem *field = box("TextField {}", QString(), 0, 0);

    // A host left while its service still waits for an injector, and one left while delivering.
    auto *waitingHost = new QObject;
    new InternalInputService(waitingHost);
    auto *deliveringHost = new QObject;
    auto *delivering = new InternalInputService(deliveringHost);
    delivering->SendKeys(field, QStringLiteral("a"));
    QVERIFY(drained(*delivering));
    QCOMPARE(textOf(field), QStringLiteral("a"));
    QCOMPARE(InternalInputService::runningLoops(), before + 2);

    Platform::InputInjector::setInjectionAllowed(false);
    auto *neverInjectingHost = new QObject;
    new InternalInputService(neverInjectingHost);
    runFor(600);
    QCOMPARE(InternalInputService::runningLoops(), before + 3);

    // Paused between polls, each loop ends with its service, before the event loop runs again.
    delete waitingHost;
    delete deliveringHost;
    delete neverInjectingHost;
    QCOMPARE(InternalInputService::runningLoops(), before);
}

void tst_InputService::typesIntoAWebPage()
{
    TestHttpServer server;
    server.route("/form",
        QByteArrayLiteral(
            "<!doctype html><html><head><title>form</title></head><body>"
            "<form onsubmit=\"event.preventDefault(); window.submitted = (window.submitted || 0) + 1;\">"
            "<input id=\"field\" autofocus></form>"
            "<script>window.keys = [];"
            "document.addEventListener('keydown', e => window.keys.push(e.key));</script>"
            "</body></html>"));
    auto *view = qobject_cast<Platform::WebView *>(
        m_harness->create("import VantorelKiosk.Viewers\nKioskWebView { width: 800; height: 400 }"));
    QVERIFY(view);
    view->navigate(QUrl(server.url(QStringLiteral("127.0.0.1"), QStringLiteral("/form"))));
    QVERIFY(waitForTitle(view, QStringLiteral("form")));
    // Chromium drops key input for a short while after a page is shown.
    QVERIFY(pageTakesKeys(view, QStringLiteral("field")));
    runScript(view, QStringLiteral("window.keys = []"));

    InternalInputService service;
    const QString typed = QStringLiteral("ab\bc\u00E9\n");
    for (const QChar press : typed)
        service.SendKeys(view, QString(press));
    const auto value = [&] {
        return runScript(view, QStringLiteral("document.getElementById('field').value")).toString();
    };
    QVERIFY(waitFor([&] { return value() == QStringLiteral("ac\u00E9"); }));
    QVERIFY(waitFor([&] { return runScript(view, QStringLiteral("window.submitted || 0")).toInt() == 1; }));
    QCOMPARE(service.pendingPresses(), 0);
    // One key-down for each press; Backspace and Enter as keys, the rest as the characters themselves.
    QCOMPARE(runScript(view, QStringLiteral("window.keys.join(' ')")).toString(),
        QStringLiteral("a b Backspace c \u00E9 Enter"));
}

KIOSK_BROWSER_TEST_MAIN(tst_InputService)
#include "tst_InputService.moc"

#include "TestMain.h"

#include "platform/ContentDialog.h"
#include "platform/Frame.h"
#include "platform/Page.h"
#include "platform/Uri.h"

#include <QSignalSpy>

using namespace Platform;

// A page that records what it saw, in order.
class TestPage : public Page
{
    Q_OBJECT
    Q_CLASSINFO("Markup", "qrc:/kiosk-tests/qml/TestPage.qml")
public:
    using Page::Page;
    static inline QStringList events;
    QVariant parameter;
    NavigationMode mode = NavigationMode::Refresh;

protected:
    void componentComplete() override
    {
        Page::componentComplete();
        events << QStringLiteral("built:%1")
                      .arg(element<QQuickItem>(QStringLiteral("inner")) ? "markup" : "empty");
    }
    void onNavigatedTo(const NavigationEventArgs &args) override
    {
        parameter = args.parameter;
        mode = args.mode;
        events << QStringLiteral("to:") + args.parameter.toString();
    }
    void onNavigatedFrom(const NavigationEventArgs &) override { events << QStringLiteral("from"); }
};

class PageWithoutMarkup : public Page
{
    Q_OBJECT
public:
    using Page::Page;
};

class TestDialog : public ContentDialog
{
    Q_OBJECT
    Q_CLASSINFO("Markup", "qrc:/kiosk-tests/qml/TestDialog.qml")
public:
    using ContentDialog::ContentDialog;
};

class TestNavigation : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<KioskTest::QuickHarness> harness;
    Frame *frame = nullptr;

private slots:
    void initTestCase()
    {
        qmlRegisterType<TestPage>("KioskTests", 1, 0, "TestPageBase");
        qmlRegisterType<TestDialog>("KioskTests", 1, 0, "TestDialogBase");
    }
    void init()
    {
        harness = std::make_unique<KioskTest::QuickHarness>();
        frame = qobject_cast<Frame *>(
            harness->create("import KioskPlatform\nNavigationFrame { width: 640; height: 480 }"));
        QVERIFY(frame);
        TestPage::events.clear();
    }
    void cleanup() { harness.reset(); }

    void navigateBuildsThePageFromItsMarkup()
    {
        QSignalSpy navigated(frame, &Frame::navigated);
        QVERIFY(frame->navigate<TestPage>(QStringLiteral("first")));
        auto *page = qobject_cast<TestPage *>(frame->content());
        QVERIFY(page);
        QCOMPARE(page->frame(), frame);
        QCOMPARE(page->size(), QSizeF(640, 480));
        QCOMPARE(page->parameter.toString(), QStringLiteral("first"));
        QCOMPARE(
            TestPage::events, (QStringList { QStringLiteral("built:markup"), QStringLiteral("to:first") }));
        QCOMPARE(navigated.size(), 1);
        QVERIFY(!frame->canGoBack());
    }

    void backRebuildsTheEarlierPage()
    {
        frame->navigate<TestPage>(QStringLiteral("first"));
        QPointer<Page> first = frame->content();
        frame->navigate<TestPage>(QStringLiteral("second"));
        QVERIFY(frame->canGoBack());
        QTRY_VERIFY_WITH_TIMEOUT(!first, KioskTest::waitTimeoutMs); // the page left is destroyed
        QVERIFY(frame->goBack());
        auto *again = qobject_cast<TestPage *>(frame->content());
        QCOMPARE(again->parameter.toString(), QStringLiteral("first"));
        QCOMPARE(again->mode, NavigationMode::Back);
        QVERIFY(!frame->canGoBack());
        QVERIFY(!frame->goBack());
        QCOMPARE(TestPage::events,
            (QStringList { "built:markup", "to:first", "built:markup", "from", "to:second", "built:markup",
                "from", "to:first" }));
    }

    void backStackKeepsTheLatestPages()
    {
        for (int i = 0; i < Frame::MaxBackStackDepth + 10; ++i)
            frame->navigate<TestPage>(QString::number(i));
        QCOMPARE(frame->backStackDepth(), Frame::MaxBackStackDepth);
        while (frame->canGoBack())
            frame->goBack();
        QCOMPARE(qobject_cast<TestPage *>(frame->content())->parameter.toString(), QStringLiteral("9"));
    }

    void navigateByTypeName()
    {
        // A page named by its class, as the pages of a module loaded on first use are.
        QVERIFY(frame->navigate("TestPage", QStringLiteral("named")));
        auto *page = qobject_cast<TestPage *>(frame->content());
        QVERIFY(page);
        QCOMPARE(page->parameter, QVariant(QStringLiteral("named")));
        QCOMPARE(frame->sourcePageType(), &TestPage::staticMetaObject);
        QVERIFY(frame->navigate("TestPage", QStringLiteral("next")));
        QVERIFY(frame->goBack());
        QCOMPARE(qobject_cast<TestPage *>(frame->content())->parameter, QVariant(QStringLiteral("named")));
    }

    void failedNavigationIsReported()
    {
        QSignalSpy failed(frame, &Frame::navigationFailed);
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("cannot show PageWithoutMarkup")));
        QVERIFY(!frame->navigate<PageWithoutMarkup>());
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().value<NavigationFailedEventArgs>().sourcePageTypeName(),
            QStringLiteral("PageWithoutMarkup"));
        QVERIFY(!frame->content());
    }

    void dialogResults()
    {
        auto *dialog = ContentDialog::create<TestDialog>(harness->root());
        QVERIFY(dialog);
        QVERIFY(dialog->findChild<QQuickItem *>(QStringLiteral("message")));
        QSignalSpy primary(dialog, &ContentDialog::primaryButtonClick);

        auto shown = dialog->showAsync();
        QVERIFY(dialog->isOpen());
        QVERIFY(dialog->isVisible());
        dialog->setIsPrimaryButtonEnabled(false);
        dialog->clickPrimaryButton(); // disabled: nothing happens
        QVERIFY(dialog->isOpen());
        QCOMPARE(primary.size(), 0);
        dialog->setIsPrimaryButtonEnabled(true);
        dialog->clickPrimaryButton();
        QCOMPARE(primary.size(), 1);
        QCOMPARE(KioskTest::await(std::move(shown)), ContentDialogResult::Primary);
        QVERIFY(!dialog->isVisible());

        // A handler that hides the dialog closes it without a button result.
        connect(dialog, &ContentDialog::secondaryButtonClick, dialog,
            [](ContentDialog *sender, auto *) { sender->hide(); });
        auto again = dialog->showAsync();
        dialog->clickSecondaryButton();
        QCOMPARE(KioskTest::await(std::move(again)), ContentDialogResult::None);
    }

    void oneDialogAtATime()
    {
        auto *first = ContentDialog::create<TestDialog>(harness->root());
        auto *second = ContentDialog::create<TestDialog>(harness->root());
        auto firstShown = first->showAsync();
        auto secondShown = second->showAsync();
        QVERIFY(first->isOpen());
        QVERIFY(!second->isOpen());
        first->hide();
        QTRY_VERIFY_WITH_TIMEOUT(second->isOpen(), KioskTest::waitTimeoutMs);
        QCOMPARE(ContentDialog::openDialog(), second);
        second->clickSecondaryButton();
        QCOMPARE(KioskTest::await(std::move(secondShown)), ContentDialogResult::Secondary);
        QCOMPARE(KioskTest::await(std::move(firstShown)), ContentDialogResult::None);

        // A dialog destroyed while open releases whoever awaits it.
        auto *third = ContentDialog::create<TestDialog>(harness->root());
        auto thirdShown = third->showAsync();
        delete third;
        QCOMPARE(KioskTest::await(std::move(thirdShown)), ContentDialogResult::None);
        QVERIFY(!ContentDialog::openDialog());
    }

    // A dialog raised before the window has its full size (a page still being built at start-up)
    // ends up over the whole window, its card in the middle and whole.
    void dialogFollowsTheWindowSize()
    {
        QQuickWindow *window = harness->window();
        window->resize(200, 120);
        QTRY_COMPARE_WITH_TIMEOUT(window->contentItem()->width(), 200.0, KioskTest::waitTimeoutMs);
        auto *dialog = ContentDialog::create<TestDialog>(harness->root());
        auto shown = dialog->showAsync();
        window->resize(1280, 800);
        QTRY_COMPARE_WITH_TIMEOUT(dialog->size(), QSizeF(1280, 800), KioskTest::waitTimeoutMs);
        auto *card = dialog->findChild<QQuickItem *>(QStringLiteral("card"));
        QVERIFY(card);
        const QRectF box = card->mapRectToScene(QRectF(QPointF(0, 0), card->size()));
        // Centring rounds to whole pixels.
        QVERIFY2((box.center() - QPointF(640, 400)).manhattanLength() <= 1,
            qPrintable(QStringLiteral("%1, %2").arg(box.center().x()).arg(box.center().y())));
        auto *message = dialog->findChild<QQuickItem *>(QStringLiteral("message"));
        QVERIFY(box.contains(message->mapRectToScene(QRectF(QPointF(0, 0), message->size()))));
        dialog->hide();
        QCOMPARE(KioskTest::await(std::move(shown)), ContentDialogResult::None);
    }

    void loggedAddressesLeaveOutSecrets_data()
    {
        QTest::addColumn<QVariant>("parameter");
        QTest::addColumn<QString>("logged");
        QTest::newRow("user and password")
            << QVariant::fromValue(Uri(QStringLiteral("https://jean:secret@site.test/compte")))
            << QStringLiteral("https://site.test/compte");
        QTest::newRow("query") << QVariant::fromValue(
            Uri(QStringLiteral("https://site.test/recherche?q=dupont#r")))
                               << QStringLiteral("https://site.test/recherche");
        QTest::newRow("web address") << QVariant(
            QUrl(QStringLiteral("http://jean:secret@site.test/?jeton=1")))
                                     << QStringLiteral("http://site.test/");
    }

    void loggedAddressesLeaveOutSecrets()
    {
        QFETCH(QVariant, parameter);
        QFETCH(QString, logged);
        QCOMPARE(Frame::describeParameter(parameter), logged);
    }
};

KIOSK_TEST_MAIN(TestNavigation)

#include "tst_navigation.moc"

#include "TestMain.h"

#include "App.h"
#include "Dialogs/PasswordDialog.h"
#include "KioskSetup.h"
#include "Pages/ConfigurationPage.h"
#include "Pages/LibraryContentPage.h"
#include "Pages/LibraryPage.h"
#include "Pages/MainPage.h"
#include "Pages/SiteViewPage.h"
#include "Settings.h"

#include "platform/ContentDialog.h"
#include "platform/Frame.h"
#include "platform/FullTrustProcessLauncher.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>

#include <QQuickItem>

using namespace VantorelKiosk;

namespace {
const QString OneSite
    = QStringLiteral("[{\"Address\":\"HTTPS://Musee.Example.org/Accueil\",\"Title\":\"Musée\"}]");
const QString ThreeSites
    = QStringLiteral("[{\"Address\":\"https://a.example/\"},{\"Address\":\"https://b.example/\"},"
                     "{\"Address\":\"https://c.example/\"}]");
const QString OnePicture = QStringLiteral("[{\"Path\":\"/p/a.jpg\",\"FileName\":\"a.jpg\"}]");
const QString OneTaggedSite
    = QStringLiteral("{\"$type\":\"list\",\"$values\":[{\"$type\":\"site\",\"Address\":\"HTTPS://"
                     "Musee.Example.org/Accueil\",\"Title\":\"M\"}]}");
} // namespace

class TestShell : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<KioskTest::DataFolder> data;
    std::unique_ptr<KioskTest::QuickHarness> harness;
    std::unique_ptr<App> app;

    Platform::Frame *rootFrame() const
    {
        return qobject_cast<Platform::Frame *>(Platform::Window::current().content());
    }
    void launch(bool prelaunch = false)
    {
        app->onLaunched(Platform::LaunchActivatedEventArgs { prelaunch, QStringLiteral("arg") });
    }

private slots:
    void init()
    {
        data = std::make_unique<KioskTest::DataFolder>();
        harness = std::make_unique<KioskTest::QuickHarness>();
        app = std::make_unique<App>();
    }
    void cleanup()
    {
        if (auto *dialog = Platform::ContentDialog::openDialog())
            dialog->hide();
        app.reset();
        harness.reset();
        data.reset();
    }

    void firstPageRule_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("configButtonVisible");
        const QString library = QStringLiteral("VantorelKiosk::LibraryPage");
        const QString siteView = QStringLiteral("VantorelKiosk::SiteViewPage");
        QTest::newRow("fresh installation") << QVariantMap {} << library << true;
        QTest::newRow("one site, no media") << QVariantMap { { "siteList", OneSite } } << siteView << true;
        QTest::newRow("one site in the tagged form")
            << QVariantMap { { "siteList", OneTaggedSite } } << siteView << true;
        QTest::newRow("one site and a picture")
            << QVariantMap { { "siteList", OneSite }, { "imageList", OnePicture } } << library << true;
        QTest::newRow("one site and a video")
            << QVariantMap { { "siteList", OneSite }, { "videoList", OnePicture } } << library << true;
        QTest::newRow("one site and a document")
            << QVariantMap { { "siteList", OneSite }, { "pdfList", OnePicture } } << library << true;
        QTest::newRow("media lists stored empty") << QVariantMap { { "siteList", OneSite },
            { "imageList", "[]" }, { "videoList", "[]" }, { "pdfList", "[]" } }
                                                  << siteView << true;
        QTest::newRow("empty site list") << QVariantMap { { "siteList", "[]" } } << library << false;
        QTest::newRow("three sites") << QVariantMap { { "siteList", ThreeSites } } << library << false;
        QTest::newRow("media without a site list")
            << QVariantMap { { "imageList", OnePicture } } << library << true;
        // Stored values that are not of the documented form count as absent.
        QTest::newRow("unreadable site list")
            << QVariantMap { { "siteList", "{not json" } } << library << true;
        QTest::newRow("site list stored as a number")
            << QVariantMap { { "siteList", 3.0 } } << library << true;
        QTest::newRow("unreadable picture list")
            << QVariantMap { { "siteList", OneSite }, { "imageList", "[1,2" } } << siteView << true;
    }
    void firstPageRule()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QString, page);
        QFETCH(bool, configButtonVisible);
        for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
            if (it->typeId() == QMetaType::Double)
                data->settings().insert(it.key(), it->toDouble());
            else
                data->settings().insert(it.key(), it->toString());
        }
        if (QTest::currentDataTag() == QLatin1String("unreadable site list")
            || QTest::currentDataTag() == QLatin1String("site list stored as a number")
            || QTest::currentDataTag() == QLatin1String("unreadable picture list"))
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(QStringLiteral("is not a list of the expected form")));

        launch();
        auto *shell = qobject_cast<MainPage *>(rootFrame()->content());
        QVERIFY(shell);
        QCOMPARE(MainPage::Current(), shell);
        QCOMPARE(MainPage::MainPageFrame(), shell->element<Platform::Frame>(QStringLiteral("mainFrame")));
        QCOMPARE(MainPage::MainPageFrame()->sourcePageTypeName(), page);
        QCOMPARE(MainPage::MainPageFrame()->backStackDepth(), 0);
        QCOMPARE(shell->configButtonVisible(), configButtonVisible);
        // The browser has a configuration button of its own: the shell's stays off screen beside it.
        const bool onScreen = configButtonVisible && page.endsWith(QLatin1String("LibraryPage"));
        QCOMPARE(shell->element<QQuickItem>(QStringLiteral("configButton"))->isVisible(), onScreen);
        if (page.endsWith(QLatin1String("SiteViewPage"))) {
            // The address travels as it was stored, without normalisation.
            const auto address = MainPage::MainPageFrame()->currentParameter().value<Platform::Uri>();
            QCOMPARE(address.originalString(), QStringLiteral("HTTPS://Musee.Example.org/Accueil"));
        }
    }

    // The button sits in the corner that the library's menu header keeps free, over no content, and
    // goes while a page with a configuration button of its own is shown.
    void configButtonTakesTheReservedCornerOnly()
    {
        launch();
        auto *shell = MainPage::Current();
        auto *button = shell->element<QQuickItem>(QStringLiteral("configButton"));
        auto *library = qobject_cast<LibraryPage *>(MainPage::MainPageFrame()->content());
        QVERIFY(library);
        QVERIFY(library->shellCornerReserved());
        QVERIFY(button->isVisible());
        QVERIFY(button->width() >= 48 && button->height() >= 48);
        const QRectF where = button->mapRectToScene(button->boundingRect());
        const auto sceneRect
            = [](const QQuickItem *item) { return item->mapRectToScene(item->boundingRect()); };
        auto *contentFrame = library->contentFrame.data();
        QVERIFY(!where.intersects(sceneRect(contentFrame)));
        QVERIFY(!where.intersects(sceneRect(library->headerLogo)));
        const auto *back = library->findChild<QQuickItem *>(QStringLiteral("backButton"));
        QVERIFY(back);
        QVERIFY(!where.intersects(sceneRect(back)));

        contentFrame->navigate<LibraryContentPage>();
        QVERIFY(button->isVisible());
        contentFrame->navigate<SiteViewPage>(
            QVariant::fromValue(Platform::Uri(QStringLiteral("http://127.0.0.1:9/"))));
        QVERIFY(!button->isVisible());
        QVERIFY(shell->configButtonVisible());
        contentFrame->goBack();
        QVERIFY(button->isVisible());

        // Collapsed by the administration page, the corner is given back to the logo.
        const qreal logoWidth = library->headerLogo->width();
        shell->setConfigButtonVisible(false);
        QVERIFY(!button->isVisible());
        QVERIFY(!library->shellCornerReserved());
        QTRY_VERIFY_WITH_TIMEOUT(library->headerLogo->width() > logoWidth, KioskTest::waitTimeoutMs);

        shell->setConfigButtonVisible(true);
        MainPage::MainPageFrame()->navigate<ConfigurationPage>();
        QVERIFY(!button->isVisible());
    }

    // Dialogs name no face: they take the kiosk's, as every page does.
    void dialogsUseTheKioskFace()
    {
        VantorelKiosk::prepareApplication(*qGuiApp);
        launch();
        MainPage::Current()->configButton_Click();
        auto *dialog = Platform::ContentDialog::openDialog();
        QVERIFY(dialog);
        QStringList faces;
        const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            // The keyboard's special keys draw symbols from an icon face.
            if (item->inherits("OrvoKeyboard::OnScreenKeyboard"))
                return;
            const QVariant font = item->property("font");
            const QVariant text = item->property("text");
            if (item->isVisible() && font.isValid() && !text.toString().isEmpty())
                faces.append(QFontInfo(font.value<QFont>()).family());
            for (QQuickItem *child : item->childItems())
                collect(child);
        };
        collect(harness->window()->contentItem());
        QVERIFY(faces.size() >= 3);
        faces.removeDuplicates();
        QCOMPARE(faces, QStringList { QStringLiteral("Lato") });
    }

    void preLaunchThenLaunchShowsTheShellOnce()
    {
        launch(true);
        QVERIFY(rootFrame());
        QVERIFY(!rootFrame()->content());
        // The first page is decided at the user launch, from what is stored then.
        data->settings().insert(SettingsKeys::SiteList, OneSite);
        launch();
        QPointer<Platform::Page> shell = rootFrame()->content();
        QVERIFY(qobject_cast<MainPage *>(shell));
        QCOMPARE(
            MainPage::MainPageFrame()->sourcePageTypeName(), QStringLiteral("VantorelKiosk::SiteViewPage"));
        launch();
        QCOMPARE(rootFrame()->content(), shell.data());
        QCOMPARE(rootFrame()->backStackDepth(), 0);
    }

    void navigationFailureNamesThePageType()
    {
        Platform::NavigationFailedEventArgs failed;
        failed.sourcePageType = &MainPage::staticMetaObject;
        try {
            App::OnNavigationFailed(nullptr, failed);
            QFAIL("no error raised");
        } catch (const Platform::PlatformException &error) {
            QCOMPARE(error.message(), QStringLiteral("Failed to load Page VantorelKiosk::MainPage"));
        }
    }

    void configButtonLeadsThroughThePasswordToAdministration()
    {
        data->settings().insert(SettingsKeys::Password, HashAdminPassword(QStringLiteral("2468")));
        launch();
        auto *shell = MainPage::Current();

        // Cancelling leaves everything as it was.
        shell->configButton_Click();
        auto *dialog = Platform::ContentDialog::openDialog();
        QVERIFY(dialog);
        QVERIFY(!dialog->isPrimaryButtonEnabled());
        dialog->clickSecondaryButton();
        QTRY_VERIFY_WITH_TIMEOUT(!Platform::ContentDialog::openDialog(), KioskTest::waitTimeoutMs);
        QCOMPARE(
            MainPage::MainPageFrame()->sourcePageTypeName(), QStringLiteral("VantorelKiosk::LibraryPage"));
        QVERIFY(shell->configButtonVisible());

        shell->configButton_Click();
        dialog = Platform::ContentDialog::openDialog();
        QVERIFY(dialog);
        auto *pass = dialog->findChild<QQuickItem *>(QStringLiteral("pass"));
        QVERIFY(pass);
        pass->setProperty("text", QStringLiteral("1234"));
        QTRY_COMPARE_WITH_TIMEOUT(
            qobject_cast<PasswordDialog *>(dialog)->pendingChecks(), 0, KioskTest::waitTimeoutMs);
        QVERIFY(!dialog->isPrimaryButtonEnabled());
        pass->setProperty("text", QStringLiteral("2468"));
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isPrimaryButtonEnabled(), KioskTest::waitTimeoutMs);
        dialog->clickPrimaryButton();
        QCOMPARE(MainPage::MainPageFrame()->sourcePageTypeName(),
            QStringLiteral("VantorelKiosk::ConfigurationPage"));
        QTRY_VERIFY_WITH_TIMEOUT(!Platform::ContentDialog::openDialog(), KioskTest::waitTimeoutMs);
    }

    void unreachedOperations()
    {
        launch();
        auto *shell = MainPage::Current();
        // The companion process starts only when one is configured: a script that leaves a mark.
        QTemporaryDir dir;
        const QString mark = dir.filePath(QStringLiteral("started"));
        const QString script = dir.filePath(QStringLiteral("companion.sh"));
        {
            QFile file(script);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(mark).toUtf8());
        }
        QFile::setPermissions(
            script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        KioskTest::await(shell->kioskButton_Click());
        QVERIFY(!QFile::exists(mark));
        Platform::FullTrustProcessLauncher::setCompanionExecutable(script);
        KioskTest::await(shell->kioskButton_Click());
        Platform::FullTrustProcessLauncher::setCompanionExecutable(QString());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(mark), KioskTest::waitTimeoutMs);
        // It writes no setting.
        QVERIFY(!data->settings().contains(SettingsKeys::Mode));

        // Clearing deletes every setting and every file of the local folder.
        data->settings().insert(SettingsKeys::Timeout, QStringLiteral("30"));
        QFile tree(data->localFolder() + QStringLiteral("/treeData.xml"));
        QVERIFY(tree.open(QIODevice::WriteOnly));
        tree.close();
        QDir().mkpath(data->localFolder() + QStringLiteral("/thumbs"));
        KioskTest::await(shell->ClearData());
        QCOMPARE(data->settings().size(), 0);
        QVERIFY(QDir(data->localFolder()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }
};

KIOSK_TEST_MAIN(TestShell)

#include "tst_shell.moc"

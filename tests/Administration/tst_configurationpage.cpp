#include "TestMain.h"

#include "App.h"
#include "Pages/ConfigurationPage.h"
#include "Pages/MainPage.h"
#include "Settings.h"

#include "platform/Frame.h"

using namespace VantorelKiosk;

class TestConfigurationPage : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<KioskTest::DataFolder> data;
    std::unique_ptr<KioskTest::QuickHarness> harness;
    std::unique_ptr<App> app;

    ConfigurationPage *openPage()
    {
        app->onLaunched(Platform::LaunchActivatedEventArgs { false, QString() });
        MainPage::MainPageFrame()->navigate<ConfigurationPage>();
        auto *page = qobject_cast<ConfigurationPage *>(MainPage::MainPageFrame()->content());
        if (page) {
            KioskTest::waitFor(page->initFilesTask());
            KioskTest::waitFor(page->initTreeTask());
            KioskTest::waitFor(page->loadImagesTask());
        }
        return page;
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
        app.reset();
        harness.reset();
        data.reset();
    }

    void smoke()
    {
        ConfigurationPage *page = openPage();
        QVERIFY(page);
        QVERIFY(page->filesReady());
        QCOMPARE(page->timeoutText(), QStringLiteral("300"));
        QCOMPARE(page->selectedFontName(), QStringLiteral("Arial"));
    }
};

KIOSK_TEST_MAIN(TestConfigurationPage)
#include "tst_configurationpage.moc"

// Saves the administration page again and again, for the test that kills it mid-save. Each round
// stores a timeout of k, a whitelist of k entries and a tree of k categories, so the parent can tell
// a whole save from a mix. The old password is typed wrong on purpose: the page then stays open
// after each save.
#include "TestMain.h"

#include "App.h"
#include "Pages/ConfigurationPage.h"
#include "Pages/MainPage.h"

#include "DataModel/KioskContent.h"

#include "platform/ContentDialog.h"
#include "platform/Frame.h"

#include <cstdio>

using namespace VantorelKiosk;
using namespace VantorelKiosk::DataModel;

int main(int argc, char **argv)
{
    KioskTest::prepareTestProcess();
    KioskTest::TestApplication application(argc, argv);
    if (argc < 2)
        return 2;
    Platform::ApplicationData::setDataFolder(QString::fromLocal8Bit(argv[1]));
    KioskTest::QuickHarness harness;
    App app;
    app.onLaunched(Platform::LaunchActivatedEventArgs {});
    MainPage::MainPageFrame()->navigate<ConfigurationPage>();
    auto *page = qobject_cast<ConfigurationPage *>(MainPage::MainPageFrame()->content());
    if (!page || !KioskTest::waitFor(page->initFilesTask()) || !KioskTest::waitFor(page->initTreeTask()))
        return 3;
    page->setOldPassword(QStringLiteral("not the password"));
    page->setNewPassword(QStringLiteral("x"));
    page->setConfirmPassword(QStringLiteral("x"));
    for (int k = 1;; ++k) {
        page->setTimeoutText(QString::number(k));
        page->whiteList->append(
            std::make_shared<Site>(Platform::Uri(QStringLiteral("https://w%1.example/").arg(k)), QString()));
        auto category = std::make_shared<KioskCategory>();
        category->setName(QStringLiteral("Salle %1").arg(k));
        for (int i = 0; i < 200; ++i)
            category->Children->append(std::make_shared<ImageContent>(
                QStringLiteral("/p/%1.jpg").arg(i), QStringLiteral("%1.jpg").arg(i), QString()));
        page->kioskContent->append(category);
        page->validerBtn_Click();
        Platform::ContentDialog *dialog = Platform::ContentDialog::openDialog();
        if (!dialog)
            return 4;
        dialog->clickPrimaryButton();
        if (!KioskTest::waitFor(page->saveTask()) || !page->errorText().isEmpty())
            return 5;
        std::printf("saved %d\n", k);
        std::fflush(stdout);
    }
}

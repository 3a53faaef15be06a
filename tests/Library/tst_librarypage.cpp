/*
 * Drives the library page through a real frame in a test window and checks what the visitor would
 * see. Each test starts with a new data folder and a new frame, then opens the page, which reads
 * treeData.xml from that folder. The menu's content comes either from that file or from a tree
 * built in memory and handed to the page afterwards. Tests then call the page's handlers directly
 * or click on menu rows, and look at the inner frame's page and parameter, the visible rows, the
 * open dialog or the collected log lines.
 */
#include "LibraryFixtures.h"
#include "TestMain.h"

#include "Dialogs/PasswordDialog.h"
#include "LibraryContentTemplateSelector.h"
#include "Pages/ConfigurationPage.h"
#include "Pages/FullScreenImage.h"
#include "Pages/FullScreenPdf.h"
#include "Pages/FullScreenVideo.h"
#include "Pages/LibraryContentPage.h"
#include "Pages/LibraryPage.h"
#include "Pages/MainPage.h"
#include "Pages/SiteViewPage.h"
#include "Pages/SplitLayout.h"
#include "Settings.h"

#include "DataModel/FileLimits.h"
#include "DataModel/Payloads.h"
#include "DataModel/TreeFile.h"

#include "platform/Frame.h"
#include "platform/Uri.h"

#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQuickItem>

#include <sys/stat.h>

using namespace VantorelKiosk;
using namespace VantorelKiosk::DataModel;
using namespace LibraryFixtures;

namespace {

// A finger's tap on the middle of an item, once the layout has placed it.
void tap(QQuickWindow *window, QQuickItem *item)
{
    // The position is worked out only after this wait, so a row that is still being moved by the
    // layout is clicked where it ends up. A row of 200 by 40 at (0, 80) is clicked at (100, 100).
    // The item must not be null, so callers wait for it to appear first.
    QTest::qWait(150);
    QTest::mouseClick(window, Qt::LeftButton, {},
        item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}
} // namespace

class LibraryPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<KioskTest::DataFolder> data;
    // Owns the window and the frame with its pages. It has to go before the data folder, see
    // cleanup().
    std::unique_ptr<KioskTest::QuickHarness> harness;
    // Not owned: it belongs to the harness and is valid only from init() to cleanup().
    Platform::Frame *frame = nullptr;

    // Navigates the frame to the library and waits until the tree file has been dealt with, so
    // kioskContent is settled on return. The result is null if the frame shows another page.
    // Calling it a second time in a test stands for the next start of the kiosk, with the files
    // the first one left behind.
    LibraryPage *openLibrary()
    {
        frame->navigate<LibraryPage>();
        auto *page = qobject_cast<LibraryPage *>(frame->content());
        if (page)
            KioskTest::waitFor(page->initFilesTask());
        return page;
    }

    // A tree built in memory: a category holding a picture, a PDF document, a sub-category and a
    // site, and at the root a picture, a video and a site beside it.
    struct Tree
    {
        // The list the menu shows. The other members are extra handles on records in it or below
        // it, so tests can compare by identity; they also keep the records alive while raw
        // pointers to them travel in variants.
        ContentListPtr root = std::make_shared<ContentList>();
        std::shared_ptr<KioskCategory> museum;
        std::shared_ptr<KioskCategory> archives;
        std::shared_ptr<ImageContent> nestedPicture;
        std::shared_ptr<PdfContent> nestedPdf;
        std::shared_ptr<ImageContent> picture;
        std::shared_ptr<VideoContent> film;
        std::shared_ptr<Site> site;
    };
    // Four records at the root and four below the museum. The pictures and the PDF are written as
    // real files; for the film only a path is given here. The archives stay empty, and the nested
    // site has no handle because no test needs to pick it.
    Tree makeTree()
    {
        Tree tree;
        const QString folder = data->localFolder();
        tree.nestedPicture
            = image(writePicture(folder + QStringLiteral("/nested.png"), QSize(64, 48), Qt::blue));
        tree.nestedPdf = pdf(writePdf(folder + QStringLiteral("/guide.pdf"), 1), false);
        tree.archives = category(QStringLiteral("Archives"), {});
        tree.museum = category(QStringLiteral("Musée"),
            { tree.nestedPicture, tree.nestedPdf, tree.archives,
                site(QStringLiteral("https://example.org/"), QStringLiteral("Musée en ligne")) });
        tree.picture = image(writePicture(folder + QStringLiteral("/root.png"), QSize(64, 48), Qt::red));
        tree.film = video(folder + QStringLiteral("/film.mp4"));
        tree.site = site(QStringLiteral("https://example.com/visite"), QStringLiteral("Visite"));
        // The element type is spelled out because the four pointers have different types and a
        // bare braced list would not compile. Their order here is the order of the menu rows that
        // the tests expect.
        for (const KioskContentPtr &record :
            std::initializer_list<KioskContentPtr> { tree.museum, tree.picture, tree.film, tree.site })
            tree.root->append(record);
        return tree;
    }

    // Replaces whatever openLibrary() has loaded. Both places get the same list, as they have
    // after the page reads a tree file itself.
    static void show(LibraryPage *page, const Tree &tree)
    {
        page->kioskContent = tree.root;
        page->setMenuItemsSource(tree.root);
    }

    // Stands in for a click on a menu entry: the selection is set first, then the handler is
    // called and awaited. Normally the invoked item is the record itself; passing another value,
    // such as the text "Layout", separates what was invoked from what is selected.
    static void choose(LibraryPage *page, const KioskContentPtr &record, const QVariant &invoked = QVariant())
    {
        page->mainNav->setProperty("selectedItem", QVariant::fromValue<QObject *>(record.get()));
        auto task = page->mainNav_ItemInvoked(NavigationViewItemInvokedEventArgs {
            false, invoked.isValid() ? invoked : QVariant::fromValue<QObject *>(record.get()) });
        KioskTest::waitFor(task);
    }

private Q_SLOTS:
    void initTestCase() { startCollectingLines(); }
    void cleanupTestCase() { stopCollectingLines(); }

    void init()
    {
        // Lines are collected across the whole run, so they are emptied here to let a test count
        // only its own.
        collectedLines().clear();
        data = std::make_unique<KioskTest::DataFolder>();
        harness = std::make_unique<KioskTest::QuickHarness>();
        // The fixed size matters to the tests that click, which need their rows inside the window,
        // and to the one that counts how many rows are made.
        frame = qobject_cast<Platform::Frame *>(harness->create(
            "import QtQuick\nimport KioskPlatform\nNavigationFrame { width: 1280; height: 800 }"));
        QVERIFY(frame);
    }
    // Pages may still use files and settings, so the harness with its frame is destroyed before
    // the folder. Both must be null again when init() runs, or the new objects would be built
    // while the old ones still exist.
    void cleanup()
    {
        harness.reset();
        data.reset();
    }

    // Follows two starts. The first finds no file, creates one of 0 bytes and keeps an empty list;
    // the second finds that file, gets no tree from it and has no list at all. The visitor sees
    // the same hint both times, although kioskContent is set in one case and null in the other.
    void firstStartCreatesTheEmptyTreeFile()
    {
        const QString treePath = data->localFolder() + QStringLiteral("/treeData.xml");
        QVERIFY(!QFileInfo::exists(treePath));
        LibraryPage *page = openLibrary();
        QVERIFY(page);
        QVERIFY(QFileInfo::exists(treePath));
        QCOMPARE(QFileInfo(treePath).size(), 0);
        QVERIFY(page->kioskContent);
        QCOMPARE(page->menuItemsSource(), page->kioskContent.get());
        QCOMPARE(page->menuItemsSource()->count(), 0);
        QCOMPARE(LibraryPage::libraryFrame(), page->contentFrame.data());
        // A fresh kiosk says, in its content area, what to touch to configure it.
        const auto emptyLibraryShown = [](LibraryPage *library) {
            const QList<QQuickItem *> found = itemsNamed(library, QStringLiteral("emptyLibrary"));
            // Exactly one such item has to exist, and isVisible() also covers hidden parents, so
            // an item left inside a hidden area does not count as shown.
            return found.size() == 1 && found.first()->isVisible();
        };
        QVERIFY(emptyLibraryShown(page));
        QVERIFY(page->libraryEmpty());
        // As soon as the content area has a page, the hint must give way, even though the library
        // is still empty.
        QVERIFY(page->contentFrame->navigate<LibraryContentPage>());
        QVERIFY(!emptyLibraryShown(page));

        // The next start finds the empty file, cannot read a tree from it, and shows no entries.
        page = openLibrary();
        QVERIFY(page);
        QVERIFY(!page->kioskContent);
        QVERIFY(!page->menuItemsSource());
        QCOMPARE(QFileInfo(treePath).size(), 0);
        QCOMPARE(LibraryPage::libraryFrame(), page->contentFrame.data());
        QVERIFY(emptyLibraryShown(page));
    }

    void unreadableTreeLeavesTheMenuEmpty()
    {
        QFile file(data->localFolder() + QStringLiteral("/treeData.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Breaks off inside a start tag, so the XML is malformed and not merely short of records.
        file.write("<ArrayOfKioskContent><KioskContent");
        file.close();
        LibraryPage *page = openLibrary();
        QVERIFY(!page->kioskContent);
        QVERIFY(!page->menuItemsSource());
        QCOMPARE(itemsNamed(page, QStringLiteral("menuRow")).size(), 2); // "Layout" and the settings item
    }

    // The open of a named pipe would wait for a writer for ever, with the screen black.
    void treeFileThatIsNoRegularFileLeavesTheMenuEmpty_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("named pipe") << "pipe"
                                    << "not a regular file";
        QTest::newRow("larger than a tree file may be") << "huge"
                                                        << "more than the";
    }
    void treeFileThatIsNoRegularFileLeavesTheMenuEmpty()
    {
        QFETCH(QString, kind);
        QFETCH(QString, refusal);
        const QString path = data->localFolder() + QStringLiteral("/treeData.xml");
        if (kind == QLatin1String("pipe")) {
            // Nobody writes to the pipe, so a plain open for reading would block. The mode 0600
            // gives read and write access to the owner alone.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Sparse: no disk space is used.
            QVERIFY(file.resize(DataModel::FileLimits::TreeFile + 1));
        }
        LibraryPage *page = openLibrary();
        QVERIFY(page);
        // openLibrary() does not look at the result of its wait, which may also end by timeout, so
        // whether the task really finished is checked here.
        QVERIFY(page->initFilesTask().isReady());
        QVERIFY(!page->kioskContent);
        QVERIFY(!page->menuItemsSource());
        // The refusal is logged once, and its wording tells the two causes apart.
        QCOMPARE(collectedLines().size(), 1);
        QVERIFY2(collectedLines().first().contains(refusal), qPrintable(collectedLines().first()));
    }

    // The tree file as the administration page writes it: both kinds at the root, names as the
    // menu's templates show them (file names, not display names), nested records behind their category.
    void treeFileFillsTheMenu()
    {
        Tree tree = makeTree();
        // Makes display name and file name differ, so the expected row "root.png" proves which of
        // the two the menu shows.
        tree.picture->setDisplayName(QStringLiteral("Une belle photo"));
        {
            // The inner block ends the file's life before the page opens it; the destructor
            // flushes and closes it, so the page reads the complete tree.
            QFile file(data->localFolder() + QStringLiteral("/treeData.xml"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            WriteTreeFile(tree.root.get(), file);
        }
        LibraryPage *library = openLibrary();
        QVERIFY(library->kioskContent);
        QCOMPARE(library->menuItemsSource(), library->kioskContent.get());
        QCOMPARE(library->kioskContent->size(), 4);
        QVERIFY(!library->libraryEmpty());
        QVERIFY(!itemsNamed(library, QStringLiteral("emptyLibrary")).first()->isVisible());

        // Top to bottom as the visitor sees them (the menu makes the rows of an expanded category
        // after the others).
        const auto shownTexts = [library] {
            QList<std::pair<qreal, QString>> rows;
            for (QQuickItem *row : itemsNamed(library, QStringLiteral("menuRow"))) {
                if (row->isVisible())
                    rows.append({ row->mapToScene(QPointF()).y(),
                        row->parentItem()->property("content").toString() });
            }
            // Sorts by vertical position only, and rows at the same height keep the order in which
            // they were found.
            std::stable_sort(
                rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
            QStringList texts;
            for (const auto &row : std::as_const(rows))
                texts.append(row.second);
            return texts;
        };
        // Six rows: the four root records, then "Layout" and the settings item. Rows appear some
        // time after the page has loaded, hence the repeated check.
        QTRY_VERIFY_WITH_TIMEOUT(shownTexts().size() == 6, KioskTest::waitTimeoutMs);
        QCOMPARE(shownTexts(),
            (QStringList { QStringLiteral("Musée"), QStringLiteral("root.png"), QStringLiteral("film.mp4"),
                QStringLiteral("Visite"), QStringLiteral("Layout"), QStringLiteral("Réglages") }));

        QVERIFY(QTest::qWaitForWindowExposed(harness->window()));
        // The museum is the first root record, so its row is the first one found. One tap both
        // expands the category and opens its page.
        tap(harness->window(), itemsNamed(library, QStringLiteral("menuRow")).first());
        // The museum's four children join the six rows. They stand directly below it, at positions
        // 1 to 4, which is the part compared next.
        QTRY_VERIFY_WITH_TIMEOUT(shownTexts().size() == 10, KioskTest::waitTimeoutMs);
        QCOMPARE(shownTexts().mid(1, 4),
            (QStringList { QStringLiteral("nested.png"), QStringLiteral("guide.pdf"),
                QStringLiteral("Archives"), QStringLiteral("Musée en ligne") }));
        // The category page of the tree read from the file shows its records.
        auto *content = qobject_cast<LibraryContentPage *>(library->contentFrame->content());
        QVERIFY(content);
        // Of the museum's four children the picture, the PDF and the site each land in the list of
        // their kind; the sub-category is in none of these three.
        QCOMPARE(content->imageList->size(), 1);
        QCOMPARE(content->pdfList->size(), 1);
        QCOMPARE(content->siteList->size(), 1);
    }

    void navigationTable_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("page");
        QTest::newRow("picture") << "picture"
                                 << "VantorelKiosk::FullScreenImage";
        QTest::newRow("video") << "video"
                               << "VantorelKiosk::FullScreenVideo";
        QTest::newRow("pdf inside a category") << "pdf"
                                               << "VantorelKiosk::FullScreenPdf";
        QTest::newRow("site") << "site"
                              << "VantorelKiosk::SiteViewPage";
        QTest::newRow("category") << "category"
                                  << "VantorelKiosk::LibraryContentPage";
        QTest::newRow("Layout, whatever is selected") << "Layout"
                                                      << "VantorelKiosk::SplitLayout";
    }

    // Chooses one entry and checks both halves of the navigation: the type of page in the inner
    // frame and the parameter handed to it, whose type depends on the entry.
    void navigationTable()
    {
        QFETCH(QString, entry);
        QFETCH(QString, page);
        LibraryPage *library = openLibrary();
        const Tree tree = makeTree();
        show(library, tree);
        Platform::Frame *inner = LibraryPage::libraryFrame();
        QVERIFY(inner);

        // For "Layout" a picture is selected on purpose. If the handler went by the selection, it
        // would open the picture viewer instead of the split layout.
        KioskContentPtr record;
        if (entry == QLatin1String("picture"))
            record = tree.picture;
        else if (entry == QLatin1String("video"))
            record = tree.film;
        else if (entry == QLatin1String("pdf"))
            record = tree.nestedPdf;
        else if (entry == QLatin1String("site"))
            record = tree.site;
        else if (entry == QLatin1String("category"))
            record = tree.museum;
        else
            record = tree.picture;
        choose(library, record,
            entry == QLatin1String("Layout") ? QVariant(QStringLiteral("Layout")) : QVariant());

        QCOMPARE(inner->sourcePageTypeName(), page);
        // This is the first navigation of the inner frame, so nothing may lie on its back stack.
        QCOMPARE(inner->backStackDepth(), 0);
        const QVariant parameter = inner->currentParameter();
        if (entry == QLatin1String("site")) {
            QCOMPARE(parameter.value<Platform::Uri>(), tree.site->address());
        } else if (entry == QLatin1String("category")) {
            QCOMPARE(parameter.value<KioskContentPtr>(), KioskContentPtr(tree.museum));
        } else if (entry == QLatin1String("Layout")) {
            const auto payload = parameter.value<SplitLayoutPayloadPtr>();
            QVERIFY(payload);
            QCOMPARE(payload->LayoutMode, QStringLiteral("vertical"));
            QCOMPARE(payload->homeUri, defaultStartAddress());
        } else {
            // The viewers get a list holding the chosen record alone, at index 0, and not its
            // neighbours. For the PDF this also shows that a record inside a category is found.
            const auto payload = parameter.value<FlipViewPayloadPtr>();
            QVERIFY(payload);
            QCOMPARE(payload->index, 0);
            const ContentListPtr list = entry == QLatin1String("picture") ? payload->images
                : entry == QLatin1String("video")                         ? payload->videos
                                                                          : payload->pdfs;
            QVERIFY(list);
            QCOMPARE(list->size(), 1);
            QCOMPARE(list->at(0), record);
            // The other lists of the payload stay unset.
            QCOMPARE(int(!!payload->images) + int(!!payload->videos) + int(!!payload->pdfs), 1);
        }
    }

    // Choosing the entry that is already open is not swallowed: the second choice puts the first
    // page on the back stack, which gives depth 1. One step back brings the depth to 0, and a
    // further one leaves the page in place.
    void choosingACategoryAgainNavigatesAgain()
    {
        LibraryPage *library = openLibrary();
        const Tree tree = makeTree();
        show(library, tree);
        choose(library, tree.museum);
        choose(library, tree.museum);
        QCOMPARE(
            library->contentFrame->sourcePageTypeName(), QStringLiteral("VantorelKiosk::LibraryContentPage"));
        QCOMPARE(library->contentFrame->backStackDepth(), 1);

        // Back returns through the inner frame; with nothing left, a back request does nothing.
        library->mainNav_BackRequested();
        QCOMPARE(library->contentFrame->backStackDepth(), 0);
        QCOMPARE(
            library->contentFrame->sourcePageTypeName(), QStringLiteral("VantorelKiosk::LibraryContentPage"));
        library->mainNav_BackRequested();
        QCOMPARE(
            library->contentFrame->sourcePageTypeName(), QStringLiteral("VantorelKiosk::LibraryContentPage"));
    }

    // A finger on the menu: the category expands, and the picture inside it opens the viewer.
    void tapsOnTheMenu()
    {
        LibraryPage *library = openLibrary();
        const Tree tree = makeTree();
        show(library, tree);
        QCOMPARE(library->settingsItemContent(), QStringLiteral("Réglages"));

        // Finds a row by the identity of its record and not by its text. The record is a property
        // of the row's parent item, and hidden rows are skipped so that a collapsed category
        // counts as having no rows for its children.
        const auto rowFor = [library](const KioskContent *record) -> QQuickItem * {
            for (QQuickItem *item : itemsNamed(library, QStringLiteral("menuRow"))) {
                if (item->isVisible() && item->parentItem()->property("record").value<QObject *>() == record)
                    return item;
            }
            return nullptr;
        };
        QVERIFY(QTest::qWaitForWindowExposed(harness->window()));
        QTRY_VERIFY_WITH_TIMEOUT(rowFor(tree.museum.get()), KioskTest::waitTimeoutMs);
        // The category starts collapsed, so the nested picture cannot have a visible row before
        // the tap.
        QVERIFY(!rowFor(tree.nestedPicture.get()));
        tap(harness->window(), rowFor(tree.museum.get()));
        QTRY_VERIFY_WITH_TIMEOUT(
            library->contentFrame->sourcePageTypeName() == QLatin1String("VantorelKiosk::LibraryContentPage"),
            KioskTest::waitTimeoutMs);
        // Opening the page and expanding the category both follow from the one tap but may finish
        // at different times, so they are awaited separately.
        QTRY_VERIFY_WITH_TIMEOUT(
            rowFor(tree.nestedPicture.get()) && rowFor(tree.archives.get()), KioskTest::waitTimeoutMs);

        tap(harness->window(), rowFor(tree.nestedPicture.get()));
        QTRY_VERIFY_WITH_TIMEOUT(
            library->contentFrame->sourcePageTypeName() == QLatin1String("VantorelKiosk::FullScreenImage"),
            KioskTest::waitTimeoutMs);
        const auto payload = library->contentFrame->currentParameter().value<FlipViewPayloadPtr>();
        QCOMPARE(payload->images->at(0), KioskContentPtr(tree.nestedPicture));

        // A second tap collapses the category again.
        tap(harness->window(), rowFor(tree.museum.get()));
        QTRY_VERIFY_WITH_TIMEOUT(!rowFor(tree.nestedPicture.get()), KioskTest::waitTimeoutMs);
    }

    // The menu makes rows for what is in view only, so thousands of records show at once; expanding
    // a category adds its rows below it, and scrolling reaches the last record.
    void menuMakesRowsForWhatIsInViewOnly()
    {
        LibraryPage *library = openLibrary();
        auto root = std::make_shared<ContentList>();
        // With its 1000 pictures and the 2000 videos beside it, the tree holds 3001 records. The
        // paths are empty, as only the names are needed for the rows.
        auto large = category(QStringLiteral("Grande"), {});
        for (int i = 0; i < 1000; ++i)
            large->Children->append(
                std::make_shared<ImageContent>(QString(), QStringLiteral("c%1.jpg").arg(i), QString()));
        root->append(large);
        for (int i = 0; i < 2000; ++i)
            root->append(
                std::make_shared<VideoContent>(QString(), QStringLiteral("r%1.mp4").arg(i), QString()));
        library->kioskContent = root;
        library->setMenuItemsSource(root);

        const auto rowShowing = [library](const QString &text) -> QQuickItem * {
            for (QQuickItem *row : itemsNamed(library, QStringLiteral("menuRow"))) {
                if (row->isVisible() && row->parentItem()->property("content").toString() == text)
                    return row;
            }
            return nullptr;
        };
        // Counts rows that exist, visible or not, since the point is how many the menu creates.
        const auto rowCount = [library] { return itemsNamed(library, QStringLiteral("menuRow")).size(); };
        QVERIFY(QTest::qWaitForWindowExposed(harness->window()));
        QTRY_VERIFY_WITH_TIMEOUT(rowShowing(QStringLiteral("r0.mp4")), KioskTest::waitTimeoutMs);
        // The limit of 100 is generous for a window 800 high, yet far below the number of records,
        // so it fails clearly if a row were made for each of them.
        QVERIFY2(rowCount() < 100, qPrintable(QString::number(rowCount())));
        QVERIFY(!rowShowing(QStringLiteral("c0.jpg")));

        // From here on this local name hides the helper function category() used above.
        QQuickItem *category = rowShowing(QStringLiteral("Grande"));
        tap(harness->window(), category);
        QTRY_VERIFY_WITH_TIMEOUT(rowShowing(QStringLiteral("c0.jpg")), KioskTest::waitTimeoutMs);
        // The first child must start exactly where the category's row ends. Both positions are
        // taken in scene coordinates, because the rows need not share a parent.
        QCOMPARE(rowShowing(QStringLiteral("c0.jpg"))->mapToScene(QPointF()).y(),
            category->mapToScene(QPointF()).y() + category->height());
        QVERIFY2(rowCount() < 100, qPrintable(QString::number(rowCount())));

        auto *menu
            = qobject_cast<QQuickItem *>(itemsNamed(library, QStringLiteral("menuFlickable")).value(0));
        QVERIFY(menu);
        // Called by name because the menu is known here only as an item. If the method were
        // missing, the call would merely fail, and the wait for the last record, r1999.mp4, would
        // then report it.
        QMetaObject::invokeMethod(menu, "positionViewAtEnd");
        QTRY_VERIFY_WITH_TIMEOUT(rowShowing(QStringLiteral("r1999.mp4")), KioskTest::waitTimeoutMs);
        QVERIFY2(rowCount() < 100, qPrintable(QString::number(rowCount())));
    }

    // The handler's task stays unfinished while its dialog is open, so it is awaited only after
    // the dialog has been closed: the first time through its secondary button, the second time by
    // hide().
    void settingsItemOpensANewPasswordDialogEachTime()
    {
        LibraryPage *library = openLibrary();
        auto first = library->mainNav_ItemInvoked(NavigationViewItemInvokedEventArgs { true, QVariant() });
        QTRY_VERIFY_WITH_TIMEOUT(Platform::ContentDialog::openDialog() != nullptr, KioskTest::waitTimeoutMs);
        // A QPointer becomes null when its object is deleted, which is what the last check of this
        // test relies on; a plain pointer would dangle.
        QPointer<Platform::ContentDialog> firstDialog = Platform::ContentDialog::openDialog();
        QVERIFY(qobject_cast<PasswordDialog *>(firstDialog));
        QCOMPARE(Platform::ContentDialog::openDialog(), firstDialog.data());
        firstDialog->clickSecondaryButton();
        QVERIFY(KioskTest::waitFor(first));

        auto second = library->mainNav_ItemInvoked(NavigationViewItemInvokedEventArgs { true, QVariant() });
        QTRY_VERIFY_WITH_TIMEOUT(Platform::ContentDialog::openDialog() != nullptr, KioskTest::waitTimeoutMs);
        QPointer<Platform::ContentDialog> secondDialog = Platform::ContentDialog::openDialog();
        QVERIFY(qobject_cast<PasswordDialog *>(secondDialog));
        // Holds whether the first dialog still exists or has already been deleted, in which case
        // its pointer is null.
        QVERIFY(secondDialog != firstDialog);
        secondDialog->hide();
        QVERIFY(KioskTest::waitFor(second));
        // Each closed dialog is released.
        QTRY_VERIFY_WITH_TIMEOUT(!firstDialog && !secondDialog, KioskTest::waitTimeoutMs);
    }

    // Confirming the password leaves the library for the administration page in the shell's frame.
    void confirmedPasswordOpensTheAdministrationPage()
    {
        // Starts from the main page and not through openLibrary(), because the administration page
        // has to open in the shell's frame, which the main page provides.
        frame->navigate<MainPage>();
        Platform::Frame *shellFrame = MainPage::MainPageFrame();
        QVERIFY(shellFrame);
        auto *library = qobject_cast<LibraryPage *>(shellFrame->content());
        QVERIFY(library);
        auto task = library->mainNav_ItemInvoked(NavigationViewItemInvokedEventArgs { true, QVariant() });
        QTRY_VERIFY_WITH_TIMEOUT(Platform::ContentDialog::openDialog() != nullptr, KioskTest::waitTimeoutMs);
        Platform::ContentDialogButtonClickEventArgs args;
        Platform::ContentDialog *dialog = Platform::ContentDialog::openDialog();
        // The signal is emitted directly, so nothing is typed. The frame is compared right after
        // it without any waiting, which means the navigation must happen during the emission
        // itself.
        Q_EMIT dialog->primaryButtonClick(dialog, &args);
        QCOMPARE(shellFrame->sourcePageTypeName(), QStringLiteral("VantorelKiosk::ConfigurationPage"));
        QVERIFY(KioskTest::waitFor(task));
        QVERIFY(!Platform::ContentDialog::openDialog());
    }

    // The table holds bare pointers without an owner; templateChoice() deletes them. The shared
    // category is the exception, as its variant keeps the record alive and frees it.
    void templateChoice_data()
    {
        QTest::addColumn<QVariant>("item");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("category") << QVariant::fromValue<QObject *>(new KioskCategory()) << "category";
        QTest::newRow("picture") << QVariant::fromValue<QObject *>(new ImageContent({}, {}, {})) << "image";
        QTest::newRow("video") << QVariant::fromValue<QObject *>(new VideoContent({}, {}, {})) << "video";
        QTest::newRow("site") << QVariant::fromValue<QObject *>(new Site(Platform::Uri(), {})) << "site";
        QTest::newRow("pdf") << QVariant::fromValue<QObject *>(new PdfContent({}, {}, {}, false)) << "pdf";
        QTest::newRow("shared category")
            << QVariant::fromValue(KioskContentPtr(std::make_shared<KioskCategory>())) << "category";
        QTest::newRow("text Layout") << QVariant(QStringLiteral("Layout")) << "footer";
        // A record of the base class gets the default template, not KioskContentTemplate, and an
        // empty item is treated the same way.
        QTest::newRow("plain record") << QVariant::fromValue<QObject *>(new KioskContent()) << "default";
        QTest::newRow("none") << QVariant() << "default";
    }
    void templateChoice()
    {
        QFETCH(QVariant, item);
        QFETCH(QString, chosen);
        LibraryContentTemplateSelector selector;
        QHash<QString, QQmlComponent *> templates;
        QQmlEngine engine;
        // The components stay empty, because only their addresses are compared. The selector is
        // their parent and deletes them.
        for (const char *name :
            { "default", "category", "content", "image", "video", "site", "pdf", "footer" })
            templates.insert(QString::fromLatin1(name), new QQmlComponent(&engine, &selector));
        selector.DefaultTemplate = templates.value(QStringLiteral("default"));
        selector.CategoryTemplate = templates.value(QStringLiteral("category"));
        selector.KioskContentTemplate = templates.value(QStringLiteral("content"));
        selector.KioskContentImageTemplate = templates.value(QStringLiteral("image"));
        selector.KioskContentVideoTemplate = templates.value(QStringLiteral("video"));
        selector.KioskContentSiteTemplate = templates.value(QStringLiteral("site"));
        selector.KioskContentPdfTemplate = templates.value(QStringLiteral("pdf"));
        selector.FooterItemTemplate = templates.value(QStringLiteral("footer"));
        QCOMPARE(selector.SelectTemplateCore(item), templates.value(chosen));
        // True for rows that carry a QObject pointer, false for the text, the empty variant and
        // the shared pointer, which must not be deleted by hand.
        if (item.metaType().flags().testFlag(QMetaType::PointerToQObject))
            delete item.value<QObject *>();
    }

    // The column bytes tells logo() what to put at logo.png: "png" a real picture, "fifo" a named
    // pipe, any other text is written as it stands, and empty creates nothing. A null stored name
    // leaves the setting out. A missing key is normal and logs nothing, while a stored name that
    // cannot be shown costs one line.
    void logo_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("consoleLine");
        QTest::newRow("no key") << QString() << QByteArray() << false << false;
        QTest::newRow("picture") << QStringLiteral("logo.png") << QByteArray("png") << true << false;
        QTest::newRow("missing file") << QStringLiteral("gone.png") << QByteArray() << false << true;
        QTest::newRow("not a picture")
            << QStringLiteral("logo.png") << QByteArray("no picture here") << false << true;
        QTest::newRow("a name outside the folder")
            << QStringLiteral("../logo.png") << QByteArray() << false << true;
        QTest::newRow("a named pipe") << QStringLiteral("logo.png") << QByteArray("fifo") << false << true;
    }

    void logo()
    {
        QFETCH(QString, stored);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, shown);
        QFETCH(bool, consoleLine);
        const QString path = data->localFolder() + QStringLiteral("/logo.png");
        if (bytes == "png") {
            writePicture(path, QSize(400, 120), QColor("#3ba7b5"), QStringLiteral("Logo"));
        } else if (bytes == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (!bytes.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        // isNull() and not isEmpty(), so that only the row without a key skips the setting. It has
        // to be stored before the page opens and starts loading the logo.
        if (!stored.isNull())
            data->settings().insert(SettingsKeys::LogoFile, stored);

        LibraryPage *library = openLibrary();
        KioskTest::waitFor(library->initLogoTask());
        QQuickItem *logo = library->headerLogo;
        QVERIFY(logo);
        if (shown) {
            QTRY_VERIFY_WITH_TIMEOUT(
                logo->property("status").toInt() == 1, KioskTest::waitTimeoutMs); // Image.Ready
            // The picture is 120 high and wider than the header needs; it must be decoded at no
            // more than the height of the item that shows it, which saves memory.
            QVERIFY(logo->property("sourceSize").toSize().height() <= qRound(logo->height()));
        } else {
            // After a failure the source has to be empty again, so that no broken picture stays in
            // the header.
            QTRY_VERIFY_WITH_TIMEOUT(library->headerLogoSource().isEmpty(), KioskTest::waitTimeoutMs);
        }
        // The line may be logged only after the logo task has ended, hence the repeated
        // comparison.
        QTRY_COMPARE_WITH_TIMEOUT(
            collectedLines().size(), qsizetype(consoleLine ? 1 : 0), KioskTest::waitTimeoutMs);
    }
};

KIOSK_TEST_MAIN(LibraryPageTest)
#include "tst_librarypage.moc"

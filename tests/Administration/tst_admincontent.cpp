/*
 * Exercises the administration page from import to library: every test starts with a new data
 * folder, quick harness and App, and opens the configuration page through the main frame. Actions
 * go in through the page's click handlers, through properties of items found by name, or as
 * simulated mouse events. Files arrive by way of a scripted picker that answers with whatever a
 * test stored just before the click. Imports and saves run asynchronously, so a test waits for
 * their counter or task before it reads lists, files on disk or visual items. The last test chains
 * these steps and follows the saved tree into the library pages.
 */
#include "LibraryFixtures.h"
#include "MediaSamples.h"
#include "TestMain.h"

#include "App.h"
#include "Controls/ColorPicker.h"
#include "Controls/ContentCard.h"
#include "Controls/ContentTreeModel.h"
#include "Converters/ValueConverter.h"
#include "DataModel/ContentJson.h"
#include "Pages/ConfigurationPage.h"
#include "Pages/LibraryContentPage.h"
#include "Pages/LibraryPage.h"
#include "Pages/MainPage.h"
#include "Settings.h"

#include "platform/ContentDialog.h"
#include "platform/FileOpenPicker.h"
#include "platform/Frame.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>

using namespace VantorelKiosk;
using namespace VantorelKiosk::DataModel;
namespace Samples = KioskTest::MediaSamples;

namespace {

// Sorted by name, so expected lists must be written in that order: "photo (2).jpg" comes before
// "photo.jpg" because a space sorts before a dot. A folder that does not exist gives an empty
// list, just like an empty one.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

using LibraryFixtures::itemsNamed;

// Waits until the view has made at least `count` items of that name (views make their delegates
// when they lay out).
QList<QQuickItem *> waitForItems(QQuickItem *root, const QString &name, int count = 1)
{
    // The wait turns the event loop, which is what lets the view lay out and create its delegates.
    // A timeout only logs a warning; the failure itself is left to the caller's checks.
    if (!QTest::qWaitFor([&] { return itemsNamed(root, name).size() >= count; }, 5000))
        qWarning().noquote() << "no" << count << "items named" << name;
    // Looked up afresh, so after a timeout the list may be shorter than `count` or empty. Callers
    // therefore take value(0), which is null for an empty list, or check the size first.
    return itemsNamed(root, name);
}

// The middle of the item in scene coordinates, which the simulated mouse events take as window
// positions. The item must exist and be laid out: with no size yet, its centre is just its
// top-left corner. It must be computed again after scrolling, since the scene position moves.
QPoint centreOf(const QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

} // namespace

// Fixture for the page tests. The data folder, harness and app are replaced for every test
// function and data row, while `pickable` lives as long as the object, so a sample made for one
// test is reused by the next.
class TestAdminContent : public QObject
{
    Q_OBJECT
private:
    // Held by pointer so that init() can build a new set and cleanup() can destroy it in a chosen
    // order; the app depends on the two above it being there first.
    std::unique_ptr<KioskTest::DataFolder> data;
    std::unique_ptr<KioskTest::QuickHarness> harness;
    std::unique_ptr<App> app;
    QTemporaryDir pickable;
    // What the scripted picker answers next (none: closed without a choice), and what it was asked.
    std::optional<QString> nextPick;
    // Filled in by the picker script at each pick and not reset by init(). The starting mode and
    // location differ from the Thumbnail and PicturesLibrary that the import test expects.
    QStringList pickerFilter;
    Platform::PickerViewMode pickerMode = Platform::PickerViewMode::List;
    Platform::PickerLocationId pickerLocation = Platform::PickerLocationId::DocumentsLibrary;

    // Launches the app, goes to the configuration page and waits until its files, tree and images
    // are loaded, so that a test's changes do not mix with the page's own loading. Returns null
    // when the frame shows another page, which callers check. Stored settings a test needs must be
    // written before this call.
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

    // Picks `path` through the scripted picker with the page's add handler of `kind`, and waits for
    // the import to end.
    void import(ConfigurationPage *page, ContentKind kind, const std::optional<QString> &path)
    {
        // Set before the click, because the add handler asks the picker and the script answers
        // with the value it finds at that moment. An empty optional plays a picker closed without
        // a choice.
        nextPick = path;
        if (kind == ContentKind::ImageContent)
            page->addImageButton_Click();
        else if (kind == ContentKind::VideoContent)
            page->addVideoButton_Click();
        else
            page->addPdfButton_Click();
        // Works because the counter already stands above zero when a click that started an import
        // returns; otherwise the comparison would pass at once. On a timeout the macro records the
        // failure and returns from this helper only, so the calling test goes on to its own
        // checks. The long limit leaves room for video thumbnails.
        QTRY_COMPARE_WITH_TIMEOUT(page->importsRunning(), 0, 30000);
    }

    // Gives the path of a sample file, choosing its format by the ending: .mp4 makes a video, .pdf
    // a document, and anything else a picture, so "small.png" and "photo.jpg" share a branch. The
    // file is made once and found again on later calls. An empty string means it could not be
    // made, which callers turn into a skip where a video is involved.
    QString sample(const QString &name)
    {
        const QString path = pickable.filePath(name);
        if (QFile::exists(path))
            return path;
        bool made = false;
        if (name.endsWith(QLatin1String(".mp4")))
            made = Samples::writeVideo(path, QSize(160, 120), 0.5);
        else if (name.endsWith(QLatin1String(".pdf")))
            made = Samples::writePdf(path, 2);
        else
            made = Samples::writePicture(path, QSize(400, 300));
        return made ? path : QString();
    }

    // Finds an item by object name anywhere below the page, or null when there is none. It suits
    // the fixed parts of the page; delegates made by views are looked up with itemsNamed() or
    // waitForItems() instead.
    QQuickItem *element(ConfigurationPage *page, const char *name)
    {
        return page->findChild<QQuickItem *>(QLatin1String(name));
    }

    // Shows one of the tabs: "Contenu" 0, "Sites" 1, "Apparence" 2, "Réglages" 3.
    void showTab(ConfigurationPage *page, int index)
    {
        // The short wait afterwards lets the event loop handle the switch before items on the new
        // tab are measured or clicked.
        element(page, "mainPivot")->setProperty("currentIndex", index);
        QTest::qWait(20);
    }

    // Holds the pointer on `from`, then drags it to `to` in steps, as a finger would.
    void holdAndDrag(QPoint from, QPoint to)
    {
        QWindow *window = harness->window();
        // Press, pause, moves and release are sent separately because the gesture depends on time:
        // the pause makes it a hold, whereas the plain clicks in selectionAcrossGrids() on the
        // same kind of card count as taps.
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        QTest::qWait(700);
        // Multiplying before dividing makes the last step land exactly on `to`. For a distance of
        // (120, 60), step 1 is at +(10, 5), step 6 at +(60, 30) and step 12 at +(120, 60). The
        // delay of 16 ms per move lets the drag be tracked along the way instead of jumping to the
        // end.
        for (int step = 1; step <= 12; ++step)
            QTest::mouseMove(window, from + (to - from) * step / 12, 16);
        // Lets the target under the pointer see the final position before the button is released.
        QTest::qWait(50);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
        // Gives the drop a moment to be delivered. Callers still poll for its effect, since this
        // pause is no guarantee that it has finished.
        QTest::qWait(50);
    }

private slots:
    // Qt Test runs this before each test function and, for data-driven ones, before each row, so
    // rows cannot see one another's lists or files.
    void init()
    {
        // The data folder comes first, so the harness and the app are created with it already in
        // place.
        data = std::make_unique<KioskTest::DataFolder>();
        harness = std::make_unique<KioskTest::QuickHarness>();
        app = std::make_unique<App>();
        // A test that clicks an add button without choosing a file gets a closed picker, not the
        // previous test's file.
        nextPick.reset();
        // Takes the place of the dialog: notes how the picker was configured, then returns the
        // path stored in `nextPick`. The lambda uses this object's members, so cleanup() has to
        // take it out again.
        Platform::FileOpenPicker::setScript([this](const Platform::FileOpenPicker &picker) {
            pickerFilter = picker.FileTypeFilter;
            pickerMode = picker.ViewMode;
            pickerLocation = picker.SuggestedStartLocation;
            return nextPick;
        });
    }
    void cleanup()
    {
        // Qt Test also calls cleanup() after a failed or skipped test, so the script never
        // outlasts the test that installed it. The rest is torn down in the reverse order of
        // init(): the app goes while its window and data folder still exist.
        Platform::FileOpenPicker::setScript({});
        app.reset();
        harness.reset();
        data.reset();
    }

    // Each pick is written "Kind:name", and an empty name means the picker is closed. The picks of
    // one row must share a kind, because only the list of the last pick is compared. Copies and
    // thumbnails are given in the sorted order that filesIn() returns.
    void importThroughThePicker_data()
    {
        QTest::addColumn<QStringList>("picks");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("copies");
        QTest::addColumn<QStringList>("thumbnails");

        QTest::newRow("picker closed")
            << QStringList { "Image:" } << "imageFolder" << QStringList {} << QStringList {};
        QTest::newRow("picture") << QStringList { "Image:photo.jpg" } << "imageFolder"
                                 << QStringList { "photo.jpg" } << QStringList { "photo_thumb.png" };
        // The same file imported twice: the second copy gets " (2)" before its ending, and its
        // thumbnail follows the copy's name, so neither overwrites the first one's.
        QTest::newRow("name taken") << QStringList { "Image:photo.jpg", "Image:photo.jpg" } << "imageFolder"
                                    << QStringList { "photo (2).jpg", "photo.jpg" }
                                    << QStringList { "photo (2)_thumb.png", "photo_thumb.png" };
        QTest::newRow("video") << QStringList { "Video:clip.mp4" } << "videoFolder"
                               << QStringList { "clip.mp4" } << QStringList { "clip_thumb.png" };
        QTest::newRow("pdf") << QStringList { "Pdf:guide.pdf" } << "pdfFolder" << QStringList { "guide.pdf" }
                             << QStringList { "guide_thumb.png" };
    }
    void importThroughThePicker()
    {
        QFETCH(QStringList, picks);
        QFETCH(QString, folder);
        QFETCH(QStringList, copies);
        QFETCH(QStringList, thumbnails);

        ConfigurationPage *page = openPage();
        QVERIFY(page);
        ContentList *list = nullptr;
        for (const QString &pick : std::as_const(picks)) {
            // "Video:clip.mp4" splits into "Video" and "clip.mp4". The name runs from the first
            // colon to the end, so a further colon would stay part of it; "Image:" leaves the name
            // empty.
            const QString kindName = pick.section(QLatin1Char(':'), 0, 0);
            const QString name = pick.section(QLatin1Char(':'), 1);
            const ContentKind kind = kindName == QLatin1String("Video") ? ContentKind::VideoContent
                : kindName == QLatin1String("Pdf")                      ? ContentKind::PdfContent
                                                                        : ContentKind::ImageContent;
            // Remembers the page list that receives this kind, to be compared with the files on
            // disk after the loop.
            list = kind == ContentKind::VideoContent ? page->videoList.get()
                : kind == ContentKind::PdfContent    ? page->pdfList.get()
                                                     : page->imageList.get();
            // Two kinds of emptiness are kept apart: no value means the picker was closed, which
            // is a case under test, while an empty string from sample() means there is no file to
            // test with.
            std::optional<QString> path;
            if (!name.isEmpty()) {
                path = sample(name);
                if (path->isEmpty())
                    QSKIP("the sample could not be made (is ffmpeg installed?)");
            }
            import(page, kind, path);
        }
        // The picker was set up as the import asks, for every kind.
        QCOMPARE(pickerMode, Platform::PickerViewMode::Thumbnail);
        QCOMPARE(pickerLocation, Platform::PickerLocationId::PicturesLibrary);
        QVERIFY(!pickerFilter.isEmpty());

        const QDir local(data->localFolder());
        QCOMPARE(filesIn(local.filePath(folder)), copies);
        // Thumbnails of all kinds share one folder, whatever folder the copies went to.
        QCOMPARE(filesIn(local.filePath(QStringLiteral("thumbs"))), thumbnails);
        QCOMPARE(list->size(), copies.size());
        // Matching counts are not enough: every record must point to a copy and a thumbnail that
        // really exist. With a closed picker the list is empty and nothing is checked here.
        for (qsizetype i = 0; i < list->size(); ++i) {
            QVERIFY(QFile::exists(list->at(i)->path()));
            QVERIFY(QFile::exists(list->at(i)->thumbnailPath()));
        }
        // Holds for the closed picker too: leaving without a choice is not reported as an error.
        QCOMPARE(page->errorText(), QString());
    }

    void failedImportIsReported()
    {
        // The page is opened while the folders are still intact, so the damage done below is met
        // by the import and not by the page's loading.
        ConfigurationPage *page = openPage();
        QVERIFY(page);
        const QDir local(data->localFolder());
        // The thumbnails folder has become a plain file: no thumbnail can be written.
        QVERIFY(QDir(local.filePath(QStringLiteral("thumbs"))).removeRecursively());
        QVERIFY(Samples::writeGarbage(local.filePath(QStringLiteral("thumbs"))));
        import(page, ContentKind::ImageContent, sample(QStringLiteral("photo.jpg")));
        // A failed import must leave no trace: no record in the list and, checked below, no copy
        // in the image folder, even though it was the thumbnail that failed and not the picture.
        QCOMPARE(page->imageList->size(), 0);
        QVERIFY2(page->errorText().contains(QLatin1String("photo.jpg")), qPrintable(page->errorText()));
        QCOMPARE(filesIn(local.filePath(QStringLiteral("imageFolder"))), QStringList());
        auto *banner = element(page, "errorBanner");
        QVERIFY(banner && banner->isVisible());
    }

    void importsLeaveThePageResponsive()
    {
        ConfigurationPage *page = openPage();
        QVERIFY(page);
        // A large file: its copy and thumbnail run while the page keeps handling events.
        const QString big = pickable.filePath(QStringLiteral("big.jpg"));
        // The size matters: the work must last long enough for the second import to overlap it and
        // for the timer to fire several times.
        QVERIFY(Samples::writePicture(big, QSize(4000, 3000), 95, true));
        nextPick = big;
        page->addImageButton_Click();
        // A second import starts while the first one runs.
        nextPick = sample(QStringLiteral("small.png"));
        page->addImageButton_Click();
        // Checked before the event loop runs again, so both clicks must have returned with their
        // imports still under way and already counted.
        QCOMPARE(page->importsRunning(), 2);
        // Declared before the timer because the timer's lambda holds a reference to it; the timer
        // is destroyed first.
        int turns = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] { ++turns; });
        // Timeouts are delivered only while the event loop turns. An import that blocked this
        // thread would hold them back, whereas 100 ms of background work leaves room for about 20
        // of them. The limit of 3 is kept low so that a slow machine still passes.
        ticker.start(5);
        QTRY_COMPARE_WITH_TIMEOUT(page->importsRunning(), 0, 30000);
        QVERIFY2(turns > 3, "the event loop kept turning during the imports");
        QCOMPARE(page->imageList->size(), 2);
    }

    // `added` is how many records the drop puts at the root, and `consoleLine` tells whether a
    // warning is expected. An unknown type is valid JSON and is passed over, while text that
    // cannot be read as a record is also logged.
    void dropsOnTheTree_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hasText");
        QTest::addColumn<int>("added");
        QTest::addColumn<bool>("consoleLine");
        ImageContent image(
            QStringLiteral("/i/a.jpg"), QStringLiteral("a.jpg"), QStringLiteral("/t/a_thumb.png"));
        QTest::newRow("record") << ContentJson::writeRecord(image) << true << 1 << false;
        QTest::newRow("no text") << QString() << false << 0 << false;
        QTest::newRow("unknown type") << QStringLiteral(R"({"Type":"Folder"})") << true << 0 << false;
        QTest::newRow("not a record") << QStringLiteral("{not json") << true << 0 << true;
    }
    void dropsOnTheTree()
    {
        QFETCH(QString, text);
        QFETCH(bool, hasText);
        QFETCH(int, added);
        QFETCH(bool, consoleLine);
        ConfigurationPage *page = openPage();
        QVERIFY(page);
        auto category = std::make_shared<KioskCategory>();
        category->setName(QStringLiteral("Expo"));
        page->kioskContent->append(category);
        // This demands the message as well as hiding it: Qt Test fails the test if the warning
        // does not come.
        if (consoleLine)
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(QStringLiteral("dropped text is no record")));
        // The drag is accepted exactly when it carries text. What the text contains is judged only
        // at the drop, so malformed text is accepted here and adds nothing later.
        QCOMPARE(page->categoryTree_DragOver(hasText), hasText);
        page->categoryTree_Drop(text, hasText);
        // The 1 is the category added above. Together with the next check it shows that a dropped
        // record goes to the root and not into an existing category.
        QCOMPARE(page->kioskContent->size(), 1 + added);
        QCOMPARE(category->Children->size(), 0);
    }

    void categoriesAndCards()
    {
        ConfigurationPage *page = openPage();
        QVERIFY(page);
        auto *categoryBox = element(page, "categoryBox");
        QVERIFY(categoryBox);
        // An empty box adds nothing; names are taken as typed and may repeat.
        page->addcategoryButton_Click();
        QCOMPARE(page->kioskContent->size(), 0);
        // The spaces around the name are deliberate: they must survive in the category. The box
        // also keeps its text after an add, which is why the second click adds the same name
        // again.
        categoryBox->setProperty("text", QStringLiteral(" Expo "));
        page->addcategoryButton_Click();
        page->addcategoryButton_Click();
        QCOMPARE(page->kioskContent->size(), 2);
        QCOMPARE(page->kioskContent->atAs<KioskCategory>(1)->name(), QStringLiteral(" Expo "));
        QCOMPARE(categoryBox->property("text").toString(), QStringLiteral(" Expo "));

        // A card's rename reaches the tree record; deleting the card leaves the tree record.
        import(page, ContentKind::ImageContent, sample(QStringLiteral("photo.jpg")));
        // Holding the record keeps it alive after its card is deleted, so its name and path can
        // still be read below.
        const KioskContentPtr grid = page->imageList->at(0);
        // The drop builds a new record from the JSON text, so the tree and the grid hold separate
        // objects for one file. It lands at index 2, behind the two categories. That the rename
        // reaches it therefore shows the page updates both.
        page->categoryTree_Drop(ContentJson::writeRecord(*grid), true);
        const KioskContentPtr tree = page->kioskContent->at(2);
        auto *card = qobject_cast<Controls::ContentCard *>(
            waitForItems(element(page, "imagesGridView"), "contentCard").value(0));
        QVERIFY(card);
        card->setEditedText(QStringLiteral("Affiche"));
        page->ContentCard_EditClick(card);
        QCOMPARE(grid->displayName(), QStringLiteral("Affiche"));
        QCOMPARE(tree->displayName(), QStringLiteral("Affiche"));
        page->ContentCard_DeleteClick(card);
        QCOMPARE(page->imageList->size(), 0);
        QCOMPARE(page->kioskContent->size(), 3);
        // Deleting a card removes the record but not the file, which the record in the tree still
        // refers to.
        QVERIFY(QFile::exists(grid->path()));

        // Deleting the selected tree item; nothing selected does nothing.
        auto *treeView = element(page, "categoryTree");
        // An index of -1 is how the view says that nothing is selected.
        treeView->setProperty("currentIndex", -1);
        page->deleteSelectedTreeviewItem_Click();
        QCOMPARE(page->kioskContent->size(), 3);
        // Row 0 is the first of the two equal categories; the other one and the picture remain,
        // which makes 2.
        treeView->setProperty("currentIndex", 0);
        page->deleteSelectedTreeviewItem_Click();
        QCOMPARE(page->kioskContent->size(), 2);
    }

    void dragFromGridToTreeByPointer()
    {
        ConfigurationPage *page = openPage();
        QVERIFY(page);
        import(page, ContentKind::ImageContent, sample(QStringLiteral("photo.jpg")));
        auto category = std::make_shared<KioskCategory>();
        category->setName(QStringLiteral("Expo"));
        page->kioskContent->append(category);
        auto *card = waitForItems(element(page, "imagesGridView"), "contentCard").value(0);
        auto *tree = element(page, "categoryTree");
        QVERIFY(card && tree);
        // Simulated mouse events need a window that is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(harness->window()));
        // The card must have its size before centreOf() is used, or the press would fall on its
        // corner.
        QTRY_VERIFY_WITH_TIMEOUT(card->isVisible() && card->width() > 0, KioskTest::waitTimeoutMs);

        // Dropped on the category's row: the record still goes to the root, at the end.
        const auto *row = waitForItems(tree, "categoryTemplate").value(0);
        QVERIFY(row);
        holdAndDrag(centreOf(card), centreOf(row));
        // The category and the dropped record make 2. The drop is handled through the event loop,
        // so the size is polled.
        QTRY_COMPARE_WITH_TIMEOUT(page->kioskContent->size(), 2, KioskTest::waitTimeoutMs);
        QCOMPARE(page->kioskContent->at(1)->fileName(), QStringLiteral("photo.jpg"));
        // The pointers differ because the drag carries the record as text and the tree makes its
        // own object from it.
        QVERIFY(page->kioskContent->at(1) != page->imageList->at(0));
        QCOMPARE(category->Children->size(), 0);
        // The hold did not toggle the card's selection.
        QVERIFY(!page->imageList->at(0)->selected());
    }

    void reorderIntoCategoryByPointer()
    {
        ConfigurationPage *page = openPage();
        QVERIFY(page);
        auto category = std::make_shared<KioskCategory>();
        category->setName(QStringLiteral("Expo"));
        page->kioskContent->append(category);
        page->kioskContent->append(
            std::make_shared<ImageContent>(QStringLiteral("/i/a.jpg"), QStringLiteral("a.jpg"), QString()));
        auto *tree = element(page, "categoryTree");
        QVERIFY(QTest::qWaitForWindowExposed(harness->window()));
        const auto *leaf = waitForItems(tree, "thumbnailTemplate").value(0);
        const auto *target = waitForItems(tree, "categoryTemplate").value(0);
        QVERIFY(leaf && target);
        holdAndDrag(centreOf(leaf), centreOf(target));
        // Together with the root size of 1 below, this shows a move and not a copy: the picture
        // has left the root and stands in the category.
        QTRY_COMPARE_WITH_TIMEOUT(category->Children->size(), 1, KioskTest::waitTimeoutMs);
        QCOMPARE(category->Children->at(0)->fileName(), QStringLiteral("a.jpg"));
        QCOMPARE(page->kioskContent->size(), 1);
        // The category opened to show what it received: the row is in the tree at depth 1.
        auto *model = tree->property("treeModel").value<Controls::ContentTreeModel *>();
        // The rows are the category and the picture beneath it. A closed category would leave a
        // single row.
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->data(model->index(1), Controls::ContentTreeModel::DepthRole).toInt(), 1);
    }

    void selectionAcrossGrids()
    {
        ConfigurationPage *page = openPage();
        QVERIFY(page);
        import(page, ContentKind::ImageContent, sample(QStringLiteral("photo.jpg")));
        import(page, ContentKind::PdfContent, sample(QStringLiteral("guide.pdf")));
        page->siteList->append(
            std::make_shared<Site>(Platform::Uri(QStringLiteral("https://a.org/")), QStringLiteral("A")));
        // Selected directly on the record, without a click, so that the tap on the picture card
        // has a selection in another list to clear.
        page->siteList->at(0)->setSelected(true);
        QVERIFY(QTest::qWaitForWindowExposed(harness->window()));
        auto *imageCard = qobject_cast<Controls::ContentCard *>(
            waitForItems(element(page, "imagesGridView"), "contentCard").value(0));
        auto *pdfCard = qobject_cast<Controls::ContentCard *>(
            waitForItems(element(page, "pdfGridView"), "contentCard").value(0));
        QVERIFY(imageCard && pdfCard);

        // A tap shows the card's overlay at once; a second tap hides it.
        QTest::mouseClick(harness->window(), Qt::LeftButton, {}, centreOf(imageCard) + QPoint(0, 40));
        QTRY_VERIFY_WITH_TIMEOUT(imageCard->ShowOverlay(), KioskTest::waitTimeoutMs);
        // The overlay is what the visitor sees and the flag is what the record stores; both have
        // to follow the tap.
        QVERIFY(page->imageList->at(0)->selected());
        // The grid's selection cleared every other record, the site included.
        QVERIFY(!page->siteList->at(0)->selected());

        // Selecting in another grid hides the first card's overlay (the strips scroll to the PDF one).
        auto *strips = element(page, "mediaStrips");
        // Content height less visible height is the furthest scroll position. With 1500 of content
        // in a view of 600, contentY becomes 900 and the last 600 are shown. The click position is
        // computed after this because scrolling moves the card in the scene.
        strips->setProperty("contentY", strips->property("contentHeight").toReal() - strips->height());
        QTest::qWait(50);
        QTest::mouseClick(harness->window(), Qt::LeftButton, {}, centreOf(pdfCard) + QPoint(0, 40));
        QTRY_VERIFY_WITH_TIMEOUT(pdfCard->ShowOverlay(), KioskTest::waitTimeoutMs);
        QVERIFY(!imageCard->ShowOverlay());
        QVERIFY(!page->imageList->at(0)->selected());

        QTest::mouseClick(harness->window(), Qt::LeftButton, {}, centreOf(pdfCard) + QPoint(0, 40));
        QTRY_VERIFY_WITH_TIMEOUT(!pdfCard->ShowOverlay(), KioskTest::waitTimeoutMs);
    }

    void treeTemplatesBindOnce()
    {
        ConfigurationPage *page = openPage();
        QVERIFY(page);
        auto category = std::make_shared<KioskCategory>();
        category->setName(QStringLiteral("Expo"));
        auto video
            = std::make_shared<VideoContent>(QStringLiteral("/v/c.mp4"), QStringLiteral("c.mp4"), QString());
        auto site
            = std::make_shared<Site>(Platform::Uri(QStringLiteral("https://a.org/")), QStringLiteral("A"));
        page->kioskContent->append(category);
        page->kioskContent->append(video);
        page->kioskContent->append(site);
        auto *tree = element(page, "categoryTree");
        // The video and the site use this template, while the category has its own, hence 2
        // entries for three records.
        QTRY_COMPARE_WITH_TIMEOUT(itemsNamed(tree, "contentTemplate").size(), 2, KioskTest::waitTimeoutMs);
        const auto entries = itemsNamed(tree, "contentTemplate");
        QCOMPARE(entries[0]->property("text").toString(), QStringLiteral("c.mp4"));
        // A site has no file name: its entry shows the empty text.
        QCOMPARE(entries[1]->property("text").toString(), QString());

        // Later changes of the record do not reach the shown text.
        video->setFileName(QStringLiteral("renamed.mp4"));
        video->setDisplayName(QStringLiteral("Nouveau"));
        QCOMPARE(entries[0]->property("text").toString(), QStringLiteral("c.mp4"));

        // A child added to a shown, expanded category appears at once.
        auto *model = tree->property("treeModel").value<Controls::ContentTreeModel *>();
        // Row 0 is the category. It is opened first, so that the child added next has a visible
        // place to appear in.
        model->setExpanded(0, true);
        category->Children->append(std::make_shared<ImageContent>(
            QStringLiteral("/i/a.jpg"), QStringLiteral("a.jpg"), QStringLiteral("/t/none.png")));
        QTRY_COMPARE_WITH_TIMEOUT(itemsNamed(tree, "thumbnailTemplate").size(), 1, KioskTest::waitTimeoutMs);
        auto *thumbnail = itemsNamed(tree, "thumbnailTemplate").value(0);
        QCOMPARE(thumbnail->property("text").toString(), QStringLiteral("a.jpg"));
        QCOMPARE(thumbnail->property("overlayVisible").toBool(), false);
        // The four rows are the category, its new child, the video and the site.
        QCOMPARE(model->rowCount(), 4);
    }

    // Each row is a small script run by siteEditors(): "address=" and "title=" fill the boxes,
    // "add" and "clear" press the buttons, "click0" clicks the first site and "delete1" deletes
    // the second. The two other columns describe the state after the last step.
    void siteEditors_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("sites");
        QTest::addColumn<bool>("errorVisible");

        QTest::newRow("empty address") << QStringList { "add" } << 0 << true;
        QTest::newRow("bare host name") << QStringList { "address=example.org", "add" } << 0 << true;
        // A path starting with a slash counts as an absolute address, unlike the bare host name in
        // the row above, which is refused.
        QTest::newRow("local file path") << QStringList { "address=/srv/page.html", "add" } << 1 << false;
        QTest::newRow("same address twice")
            << QStringList { "address=https://a.org/", "add", "add" } << 2 << false;
        QTest::newRow("empty title") << QStringList { "address=https://a.org/", "title=", "add" } << 1
                                     << false;
        // Clearing empties the boxes only; the error goes away with the next address that is
        // accepted, as the following row shows.
        QTest::newRow("failure then clear keeps the error")
            << QStringList { "address=nope", "add", "clear" } << 0 << true;
        QTest::newRow("failure then success hides it")
            << QStringList { "address=nope", "add", "address=https://a.org/", "add" } << 1 << false;
        QTest::newRow("click fills the boxes, add appends an equal site")
            << QStringList { "address=HTTPS://A.org", "title=A", "add", "clear", "click0", "add" } << 2
            << false;
        QTest::newRow("delete the second of two equal rows")
            << QStringList { "address=https://a.org/", "add", "add", "delete1" } << 1 << false;
    }
    void siteEditors()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, sites);
        QFETCH(bool, errorVisible);
        ConfigurationPage *page = openPage();
        QVERIFY(page);
        // An item's `visible` reads false while a parent is hidden, so the Sites tab must be
        // showing for the check on the error label to mean anything.
        showTab(page, 1);
        auto *addressBox = element(page, "addressBox");
        auto *titleBox = element(page, "titleBox");
        std::shared_ptr<KioskContent> firstAdded;
        for (const QString &step : std::as_const(steps)) {
            // mid(8) cuts off the 8 characters of "address=", and mid(6) below does the same for
            // "title=". A bare "title=" therefore sets an empty title.
            if (step.startsWith(QLatin1String("address=")))
                addressBox->setProperty("text", step.mid(8));
            else if (step.startsWith(QLatin1String("title=")))
                titleBox->setProperty("text", step.mid(6));
            else if (step == QLatin1String("add"))
                page->addSiteBtn_Click();
            else if (step == QLatin1String("clear"))
                page->clearSite_Click();
            else if (step == QLatin1String("click0")) {
                page->sitesView_ItemClick(page->siteList->at(0).get());
                QCOMPARE(addressBox->property("text").toString(), QStringLiteral("https://a.org/"));
                QCOMPARE(titleBox->property("text").toString(), QStringLiteral("A"));
            } else if (step == QLatin1String("delete1")) {
                firstAdded = page->siteList->at(0);
                // The row's own delete button, whose data context is the row's site.
                const auto buttons = waitForItems(element(page, "sitesView"), "rowDeleteButton", 2);
                QCOMPARE(buttons.size(), 2);
                // The order in which the buttons are found need not match the order of the rows.
                // The second row is recognised as the one whose data context is not the first
                // site.
                QQuickItem *second
                    = buttons[0]->property("dataContext").value<QObject *>() == firstAdded.get() ? buttons[1]
                                                                                                 : buttons[0];
                page->deleteButton_Click(second);
            }
        }
        QCOMPARE(page->siteList->size(), sites);
        QCOMPARE(page->addressErrorVisible(), errorVisible);
        QCOMPARE(element(page, "addressError")->property("visible").toBool(), errorVisible);
        // Both sites have the same address, so the size alone cannot tell which one went.
        // Comparing pointers shows that the first is still there; a deletion by equal address
        // could have taken it instead.
        if (firstAdded)
            QCOMPARE(page->siteList->at(0).get(), firstAdded.get());
        // The row with "click0" is left out because its click fills the box again after the clear.
        if (steps.contains(QLatin1String("clear")) && !steps.contains(QLatin1String("click0")))
            QCOMPARE(addressBox->property("text").toString(), QString());
    }

    void whitelistEntries()
    {
        ConfigurationPage *page = openPage();
        QVERIFY(page);
        showTab(page, 1);
        auto *box = element(page, "WaddressBox");
        box->setProperty("text", QStringLiteral("https://musee.example/"));
        page->WaddSiteBtn_Click();
        page->WaddSiteBtn_Click();
        // The whitelist accepts the same address twice, as the list of sites does.
        QCOMPARE(page->whiteList->size(), 2);
        QCOMPARE(page->whiteList->atAs<Site>(0)->title(), QStringLiteral(""));
        // QString treats null and empty as equal, so the comparison above would pass for either.
        // This check requires an empty title that is not null.
        QVERIFY(!page->whiteList->atAs<Site>(0)->title().isNull());
        QVERIFY(!page->waddressErrorVisible());
        box->setProperty("text", QStringLiteral("musee"));
        page->WaddSiteBtn_Click();
        QVERIFY(page->waddressErrorVisible());
        page->WclearSite_Click();
        QCOMPARE(box->property("text").toString(), QString());
        QVERIFY(page->waddressErrorVisible());
        const auto buttons = waitForItems(element(page, "whiteListView"), "rowDeleteButton", 2);
        QCOMPARE(buttons.size(), 2);
        // The entries are equal, so removing either gives the same list and the size is all there
        // is to check.
        page->WdeleteButton_Click(buttons[0]);
        QCOMPARE(page->whiteList->size(), 1);
        // A site that was dragged into the tree stays there when deleted from its list.
        page->siteList->append(
            std::make_shared<Site>(Platform::Uri(QStringLiteral("https://a.org/")), QStringLiteral("A")));
        // The tree receives its own record made from the text, which is why removing the site from
        // its list below does not touch it.
        page->categoryTree_Drop(ContentJson::writeRecord(*page->siteList->at(0)), true);
        page->deleteButton_Click(waitForItems(element(page, "sitesView"), "rowDeleteButton").value(0));
        QCOMPARE(page->siteList->size(), 0);
        QCOMPARE(page->kioskContent->size(), 1);
    }

    void previewFollowsTheControls()
    {
        // Stored before the page opens, because the preview takes its starting radius and font
        // from the settings.
        data->settings().insert(SettingsKeys::TileRadius, ContentJson::writeNumber(12));
        data->settings().insert(SettingsKeys::TileFontFamily, QStringLiteral("Arial"));
        ConfigurationPage *page = openPage();
        QVERIFY(page);
        auto *button = element(page, "exampleButton");
        auto *text = element(page, "exampleText");
        QVERIFY(button && text);
        const auto radius = button->property("cornerRadius").value<CornerRadius>();
        QCOMPARE(radius, CornerRadius::uniform(12));
        QCOMPARE(button->property("font").value<QFont>().family(), QStringLiteral("Arial"));
        QCOMPARE(text->property("font").value<QFont>().family(), QStringLiteral("Arial"));

        // The background is searched for among the button's visual items and the foreground among
        // its child objects, as a plain QObject that need not be an item.
        auto *background = itemsNamed(button, "exampleButtonBackground").value(0);
        QObject *foreground = button->findChild<QObject *>(QStringLiteral("exampleButtonForeground"));
        QVERIFY(background && foreground);
        auto *textPicker = qobject_cast<Controls::ColorPickerBase *>(element(page, "textColorPicker"));
        auto *buttonPicker = qobject_cast<Controls::ColorPickerBase *>(element(page, "buttonColorPicker"));
        // Kept so that the edit of the text colour can be shown to leave the button's background
        // as it was.
        const QColor tint = background->property("tintColor").value<QColor>();

        // The hex text starts with alpha: FF is opaque, followed by 11, 22 and 33 for red, green
        // and blue. One edit has to reach both the button's label and the sample text.
        textPicker->setHexText(QStringLiteral("#FF112233"));
        QCOMPARE(foreground->property("color").value<QColor>(), QColor(0x11, 0x22, 0x33));
        QCOMPARE(text->property("color").value<QColor>(), QColor(0x11, 0x22, 0x33));
        QCOMPARE(background->property("tintColor").value<QColor>(), tint);

        buttonPicker->setHexText(QStringLiteral("#80445566"));
        // In the text the alpha 80 comes first, while QColor takes it last: "#80445566" is red
        // 0x44, green 0x55, blue 0x66 with alpha 0x80, about half transparent.
        QCOMPARE(background->property("tintColor").value<QColor>(), QColor(0x44, 0x55, 0x66, 0x80));
        QCOMPARE(foreground->property("color").value<QColor>(), QColor(0x11, 0x22, 0x33));
        QCOMPARE(text->property("color").value<QColor>(), QColor(0x11, 0x22, 0x33));
        // The picker's edit reached the page's working value, which the save stores.
        QCOMPARE(page->tileBackground(), QColor(0x44, 0x55, 0x66, 0x80));
    }

    void fontListAndSliderText()
    {
        // A default-constructed QLocale is the current default. It is kept here because
        // setDefault() below acts on the whole process, and it is put back at the end.
        const QLocale saved;
        ConfigurationPage *page = openPage();
        QVERIFY(page);
        QCOMPARE(page->fontNames().value(0), QStringLiteral("Arial"));
        QVERIFY(page->fontNames().contains(QStringLiteral("Lato")));
        // removeDuplicates() returns how many entries it removed, so 0 means that each font is
        // listed once.
        QCOMPARE(page->fontNames().removeDuplicates(), 0);
        auto *sliderText = element(page, "slider1Text");
        QVERIFY(sliderText);
        QCOMPARE(sliderText->property("text").toString(), QStringLiteral("100"));
        // The text follows the default locale at the moment of the call: the same 52.5 is written
        // with a comma in French and with a point in American English.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        QCOMPARE(page->sliderValueText(52.5), QStringLiteral("52,5"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(page->sliderValueText(52.5), QStringLiteral("52.5"));
        QLocale::setDefault(saved);
    }

    // The whole road of an administrator: three imports, a category and a site, built by dragging,
    // validated, then found in the library's menu and on its category page with their thumbnails.
    void administratorBuildsTheLibrary()
    {
        ConfigurationPage *page = openPage();
        QVERIFY(page);
        // Made before any import, so that a machine unable to produce a video skips the test
        // before work is done on the page.
        const QString video = sample(QStringLiteral("visite.mp4"));
        if (video.isEmpty())
            QSKIP("the video sample could not be made (is ffmpeg installed?)");
        import(page, ContentKind::ImageContent, sample(QStringLiteral("affiche.jpg")));
        import(page, ContentKind::VideoContent, video);
        import(page, ContentKind::PdfContent, sample(QStringLiteral("plan.pdf")));
        QCOMPARE(page->imageList->size() + page->videoList->size() + page->pdfList->size(), 3);
        QVERIFY(QTest::qWaitForWindowExposed(harness->window()));

        // A site on the Sites tab.
        showTab(page, 1);
        element(page, "titleBox")->setProperty("text", QStringLiteral("Musée"));
        element(page, "addressBox")->setProperty("text", QStringLiteral("https://musee.example/"));
        // A real click on the button, where siteEditors() calls the handler directly, so the
        // button's connection to the handler is covered as well.
        QTest::mouseClick(harness->window(), Qt::LeftButton, {}, centreOf(element(page, "addSiteBtn")));
        QTRY_COMPARE_WITH_TIMEOUT(page->siteList->size(), 1, KioskTest::waitTimeoutMs);

        // A category typed into its box and added with its button.
        showTab(page, 0);
        element(page, "categoryBox")->setProperty("text", QStringLiteral("Exposition"));
        QTest::mouseClick(
            harness->window(), Qt::LeftButton, {}, centreOf(element(page, "addcategoryButton")));
        QTRY_COMPARE_WITH_TIMEOUT(page->kioskContent->size(), 1, KioskTest::waitTimeoutMs);

        // Each record dragged by the finger from its grid onto the tree.
        auto *tree = element(page, "categoryTree");
        auto *strips = element(page, "mediaStrips");
        for (const char *gridName : { "imagesGridView", "videosGridView", "pdfGridView", "sitesGridView" }) {
            auto *grid = element(page, gridName);
            // Back to the top before measuring: mapToItem() gives the position in the visible
            // area, which equals the position in the content only while contentY is 0.
            strips->setProperty("contentY", 0);
            const qreal top = grid->mapToItem(strips, QPointF(0, 0)).y();
            // Scrolls the grid to 20 below the top edge, but no further than the content allows.
            // With 1500 of content in a view of 600, a grid at 700 gives min(680, 900) = 680, and
            // one at 1200 gives min(1180, 900) = 900.
            strips->setProperty("contentY",
                std::min(top - 20, strips->property("contentHeight").toReal() - strips->height()));
            QTest::qWait(50);
            QQuickItem *source = waitForItems(grid,
                QLatin1String(gridName) == QLatin1String("sitesGridView") ? QStringLiteral("siteEntry")
                                                                          : QStringLiteral("contentCard"))
                                     .value(0);
            QVERIFY2(source, gridName);
            // Counted again in each round, since every drop adds one record to the root.
            const int before = int(page->kioskContent->size());
            holdAndDrag(centreOf(source) + QPoint(0, 20), centreOf(tree));
            QTRY_COMPARE_WITH_TIMEOUT(page->kioskContent->size(), before + 1, KioskTest::waitTimeoutMs);
        }

        // The tree's own reordering moves the four records into the category.
        auto *model = tree->property("treeModel").value<Controls::ContentTreeModel *>();
        // Moves the last visible row into the category at row 0 until the category is alone at the
        // root. Children shown under the category come before the remaining root rows, so the last
        // row is still a record at the root. QVERIFY leaves the test if a move is refused, which
        // keeps the loop from running forever.
        while (page->kioskContent->size() > 1)
            QVERIFY(model->moveRow(model->rowCount() - 1, 0, Controls::ContentTreeModel::Into));
        const auto category = page->kioskContent->atAs<KioskCategory>(0);
        QCOMPARE(category->Children->size(), 4);

        page->validerBtn_Click();
        // The click on validate only opens a dialog; its primary button is what starts the save.
        // The task is therefore waited for after that click.
        auto *dialog = Platform::ContentDialog::openDialog();
        QVERIFY(dialog);
        dialog->clickPrimaryButton();
        QVERIFY(KioskTest::waitFor(page->saveTask()));
        // A completed save leads to the library, so from here on the test works with the library
        // page and no longer with the configuration page.
        QTRY_COMPARE_WITH_TIMEOUT(MainPage::MainPageFrame()->sourcePageTypeName(),
            QStringLiteral("VantorelKiosk::LibraryPage"), KioskTest::waitTimeoutMs);

        // The library reads the saved tree: the category is in its menu, and its page shows the
        // records with the thumbnails made by the imports.
        auto *library = qobject_cast<LibraryPage *>(MainPage::MainPageFrame()->content());
        QVERIFY(library);
        // The menu is filled after the page appears, so its source may still be null or empty at
        // first; the null test has to come before the size.
        QTRY_VERIFY_WITH_TIMEOUT(
            library->menuItemsSource() && library->menuItemsSource()->size() == 1, KioskTest::waitTimeoutMs);
        const auto shown = library->menuItemsSource()->atAs<KioskCategory>(0);
        QCOMPARE(shown->name(), QStringLiteral("Exposition"));
        QStringList names;
        // A site has no file name, so its title is used; the cast relies on the type name just
        // tested.
        for (const auto &child : *shown->Children)
            names << (child->type() == QLatin1String("Site") ? static_cast<Site *>(child.get())->title()
                                                             : child->fileName());
        // Sorted because the order inside the category is not the point here. The comparison is by
        // character code, which puts the capital of "Musée" before the names in lower case.
        std::sort(names.begin(), names.end());
        QCOMPARE(names, (QStringList { "Musée", "affiche.jpg", "plan.pdf", "visite.mp4" }));
        const auto rows = waitForItems(library, QStringLiteral("menuRow"));
        QVERIFY(!rows.isEmpty());
        QTest::mouseClick(harness->window(), Qt::LeftButton, {}, centreOf(rows.first()));
        // The category page opens in the library's own frame, inside the page that the main frame
        // shows.
        QTRY_COMPARE_WITH_TIMEOUT(library->contentFrame->sourcePageTypeName(),
            QStringLiteral("VantorelKiosk::LibraryContentPage"), KioskTest::waitTimeoutMs);
        auto *content = qobject_cast<LibraryContentPage *>(library->contentFrame->content());
        QVERIFY(content);
        for (const char *container : { "videoContainer", "pdfContainer" }) {
            QQuickItem *panel = content->findChild<QQuickItem *>(QLatin1String(container));
            QVERIFY(panel);
            QList<QQuickItem *> images;
            // Polls until at least one tile has its picture. The status 1 is Image.Ready in Qt
            // Quick, so pictures still loading or failed do not count. The list is cleared on each
            // pass because the lambda runs repeatedly and tiles may appear in between.
            const bool loaded = QTest::qWaitFor([&] {
                images.clear();
                for (QQuickItem *image : itemsNamed(panel, QStringLiteral("tileImage")))
                    if (image->property("status").toInt() == 1)
                        images.append(image);
                return !images.isEmpty();
            });
            QVERIFY2(loaded && !images.isEmpty(), container);
            // The tile must show the picture made by the import and not the media file itself, so
            // the path has to go through the thumbs folder.
            QVERIFY(images.first()->property("source").toUrl().path().contains(QLatin1String("/thumbs/")));
        }
    }
};

// The generated moc file is included after this because the class with Q_OBJECT is defined in a
// source file; its meta-object, through which Qt Test finds the private slots, needs the full
// class definition.
KIOSK_TEST_MAIN(TestAdminContent)
#include "tst_admincontent.moc"

/*
 * Drives the kiosk's library pages in a real window and checks what they show, hand over and log.
 * Before a test or data row, init() makes a new data folder and window and opens the library page,
 * whose nested frame the tests then navigate. The tests write pictures, PDF files and clips into
 * that folder, wrap them in records, and open a page either with a category or with a payload
 * holding one list and a start index. Pages load and decode asynchronously, so results are read
 * after waiting on a load task, a property or an item's status. cleanup() tears the window down
 * before the folder.
 */
#include "LibraryFixtures.h"
#include "TestMain.h"

#include "Controls/PdfPageItem.h"
#include "Controls/PictureProvider.h"
#include "Dialogs/SiteViewAlert.h"
#include "Pages/FullScreenImage.h"
#include "Pages/FullScreenPdf.h"
#include "Pages/FullScreenVideo.h"
#include "Pages/LibraryContentPage.h"
#include "Pages/LibraryPage.h"
#include "Pages/SiteViewPage.h"

#include "DataModel/FileLimits.h"
#include "DataModel/Payloads.h"

#include "platform/ContentDialog.h"
#include "platform/Exceptions.h"
#include "platform/Frame.h"

#include <QFile>
#include <QPdfDocument>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QQuickItem>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>

#include <algorithm>

#include <sys/stat.h>

using namespace VantorelKiosk;
using namespace VantorelKiosk::DataModel;
using namespace LibraryFixtures;

namespace {

// A finger's swipe across the middle of an item; negative `dx` moves to the next item.
void swipe(QQuickWindow *window, QQuickItem *item, int dx)
{
    // Lets pending events run first, so the position read on the next line is the item's settled
    // one.
    QTest::qWait(50);
    const QPoint start = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    // Twelve moves 8 ms apart take about a tenth of a second. Multiplying before dividing keeps
    // the rounding from adding up: with dx = -600 the offsets are -50, -100 and so on, and the
    // last is exactly -600.
    const int steps = 12;
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(window, start + QPoint(dx * i / steps, 0), 8);
    QTest::mouseRelease(window, Qt::LeftButton, {}, start + QPoint(dx, 0), 8);
}

// The pointer to member picks which of the payload's lists is filled, so one helper serves the
// three viewers. The other lists keep their defaults, and the index counts within the given list,
// not within a category.
FlipViewPayloadPtr payloadOf(ContentListPtr FlipViewPayload::*member, ContentListPtr list, int index)
{
    auto payload = std::make_shared<FlipViewPayload>();
    (*payload).*member = std::move(list);
    payload->index = index;
    return payload;
}
} // namespace

// One window and one data folder per test row. Tests share nothing through the members, but the
// collected log lines live outside the class, which is why init() clears them.
class ViewersTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<KioskTest::DataFolder> data;
    std::unique_ptr<KioskTest::QuickHarness> harness;
    // Borrowed from the window's frame and set again by each init(); it must not be used once the
    // harness is gone.
    LibraryPage *library = nullptr;

    // Dereferences the data folder, so it works only between init() and cleanup().
    QString file(const QString &name) const { return data->localFolder() + QLatin1Char('/') + name; }

    // Writes the files picture-0.png, picture-1.png and so on, and returns their records in that
    // order. The default `broken` of -1 equals no index, so every file is then a real picture.
    ContentListPtr pictures(int count, int broken = -1, QSize size = QSize(1200, 900))
    {
        auto list = std::make_shared<ContentList>();
        for (int i = 0; i < count; ++i) {
            const QString path = file(QStringLiteral("picture-%1.png").arg(i));
            if (i == broken) {
                // The file exists and has a picture's name, but its bytes cannot be decoded. It is
                // flushed when `garbage` goes out of scope, before the record for it is made.
                QFile garbage(path);
                garbage.open(QIODevice::WriteOnly);
                garbage.write("not a picture");
            } else {
                // The hue moves 40 degrees per picture, so the colours repeat after nine: pictures
                // 0 and 9 both have hue 0.
                writePicture(path, size, QColor::fromHsv(i * 40 % 360, 160, 200));
            }
            // A broken file gets a record like the others, so list indexes stay equal to the
            // numbers in the file names.
            list->append(image(path));
        }
        return list;
    }

    // The frame nested in the library page. Category pages and viewers are opened here, not in the
    // outer frame that init() creates.
    Platform::Frame *inner() const { return LibraryPage::libraryFrame(); }
    // Null when the frame shows a page of another type, so it doubles as a test of which page is
    // open.
    template<class T> T *shown() const { return qobject_cast<T *>(inner()->content()); }

private Q_SLOTS:
    // Collection starts once for the whole run; a test that checks the log relies on init() having
    // emptied it.
    void initTestCase() { startCollectingLines(); }
    void cleanupTestCase() { stopCollectingLines(); }

    // Qt Test calls this before every test function, and again for every row of a data-driven one.
    void init()
    {
        collectedLines().clear();
        data = std::make_unique<KioskTest::DataFolder>();
        harness = std::make_unique<KioskTest::QuickHarness>();
        // The frame comes from QML so that it is the registered type with a real size. 1280 by 800
        // is the space the pages are laid out in and the swipes are measured against.
        auto *frame = qobject_cast<Platform::Frame *>(harness->create(
            "import QtQuick\nimport KioskPlatform\nNavigationFrame { width: 1280; height: 800 }"));
        QVERIFY(frame);
        frame->navigate<LibraryPage>();
        library = qobject_cast<LibraryPage *>(frame->content());
        // The nested frame is there only after the outer one has navigated to the library page, so
        // this guards each later use of inner().
        QVERIFY(library && inner());
        // The simulated mouse events and the rendering tests need a window that is actually on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(harness->window()));
    }
    void cleanup()
    {
        // Pages, players and documents go first, while the files they may have open still exist;
        // the folder follows.
        harness.reset();
        data.reset();
    }

    // The category page splits a category's own children into four groups, in their order.
    void grouping_data()
    {
        QTest::addColumn<QString>("children");
        QTest::addColumn<QString>("groups");
        // What the page says when it shows no group.
        QTest::addColumn<QString>("emptyText");
        // An empty expected text also means that the label must be hidden.
        const QString none;
        const QString empty = QStringLiteral("Cette catégorie est vide.");
        QTest::newRow("2 pictures, a video, 3 sites") << "IVSISSC"
                                                      << "2 1 0 3" << none;
        QTest::newRow("only sub-categories")
            << "CC"
            << "0 0 0 0"
            << "Cette catégorie ne contient que des sous-catégories : choisissez-en une dans le menu.";
        QTest::newRow("all four kinds") << "PSVI"
                                        << "1 1 1 1" << none;
        QTest::newRow("nothing inside") << ""
                                        << "0 0 0 0" << empty;
        QTest::newRow("not a category") << "-"
                                        << "0 0 0 0" << empty;
    }
    void grouping()
    {
        QFETCH(QString, children);
        QFETCH(QString, groups);
        QFETCH(QString, emptyText);
        // Built even for the "-" row, where no letter matches and it stays without children.
        auto parent = category(QStringLiteral("Salle"), {});
        for (QChar kind : children) {
            // The number of children so far makes each name unique. The files are not written:
            // grouping depends on the kind of record, not on what is on disk.
            const QString name = file(QStringLiteral("item-%1").arg(parent->Children->size()));
            if (kind == u'I')
                parent->Children->append(image(name + QStringLiteral(".png")));
            else if (kind == u'V')
                parent->Children->append(video(name + QStringLiteral(".mp4")));
            else if (kind == u'P')
                parent->Children->append(pdf(name + QStringLiteral(".pdf"), false));
            else if (kind == u'S')
                parent->Children->append(
                    site(QStringLiteral("https://example.org/%1").arg(parent->Children->size()), name));
            else if (kind == u'C')
                parent->Children->append(category(name, { image(name + QStringLiteral("-inside.png")) }));
        }
        // The "-" row passes the category's name as plain text, so the page gets a parameter that
        // holds no record and must come up empty instead of failing.
        const QVariant parameter = children == QLatin1String("-")
            ? QVariant(QStringLiteral("Salle"))
            : QVariant::fromValue(KioskContentPtr(parent));
        QVERIFY(inner()->navigate<LibraryContentPage>(parameter));
        auto *page = shown<LibraryContentPage>();
        QVERIFY(page);

        // The three arrays run in the same order as the numbers in `groups`, so one index g
        // selects a list, its panel, its grid and its expected count.
        const ContentListPtr lists[] = { page->imageList, page->videoList, page->pdfList, page->siteList };
        const char *panels[] = { "imagePanel", "videoPanel", "pdfPanel", "sitePanel" };
        const char *grids[] = { "imagesContainer", "videoContainer", "pdfContainer", "siteContainer" };
        const QStringList counts = groups.split(QLatin1Char(' '));
        for (int g = 0; g < 4; ++g) {
            const int expected = counts[g].toInt();
            QCOMPARE(lists[g]->size(), expected);
            auto *panel = page->element<QQuickItem>(QString::fromLatin1(panels[g]));
            // A group without content hides its whole panel, not just its tiles.
            QCOMPARE(panel->isVisible(), expected > 0);
            auto *grid = page->element<QQuickItem>(QString::fromLatin1(grids[g]));
            // The grid's own count shows that the list reached the QML side, which the size of the
            // C++ list alone would not.
            QCOMPARE(grid->property("count").toInt(), expected);
            // Tiles follow the order of the category's children.
            qsizetype last = -1;
            for (const KioskContentPtr &record : *lists[g]) {
                // The lookup goes by the record's address, so a copied record would give -1 and
                // fail the next check. Strictly rising positions also rule out duplicates: for
                // "IVSISSC" the sites must come at 2, 4, 5.
                const qsizetype at = parent->Children->indexOf(record.get());
                QVERIFY(at > last);
                last = at;
            }
        }
        // The page must hold the category's own child list. In the "-" row it never received
        // `parent`, so there is nothing to compare.
        if (children != QLatin1String("-"))
            QCOMPARE(page->filesList, parent->Children);
        // The label exists in every case and only its visibility changes, so exactly one is found
        // even when groups are shown.
        const QList<QQuickItem *> said = itemsNamed(page, QStringLiteral("emptyText"));
        QCOMPARE(said.size(), 1);
        QCOMPARE(said.first()->isVisible(), !emptyText.isEmpty());
        QCOMPARE(said.first()->property("text").toString(), emptyText);
    }

    void tileTaps_data()
    {
        QTest::addColumn<QString>("kind");
        // Counts within the tapped record's own group, from zero.
        QTest::addColumn<int>("tapped");
        // The class name with its namespace, as the frame reports it for the current page.
        QTest::addColumn<QString>("page");
        QTest::newRow("third picture") << "Image" << 2 << "VantorelKiosk::FullScreenImage";
        QTest::newRow("second video") << "Video" << 1 << "VantorelKiosk::FullScreenVideo";
        QTest::newRow("second PDF document") << "Pdf" << 1 << "VantorelKiosk::FullScreenPdf";
        QTest::newRow("a site") << "Site" << 0 << "VantorelKiosk::SiteViewPage";
    }
    void tileTaps()
    {
        QFETCH(QString, kind);
        QFETCH(int, tapped);
        QFETCH(QString, page);
        // Kinds interleaved, so a group's index differs from the position among the children.
        auto room = category(QStringLiteral("Salle"), {});
        // The children come out as v0 p0 d0 v1 p1 d1 v2 p2 d2 and then the site. The third picture
        // is therefore child 7 but index 2 of its group, and a page handing over the child
        // position would be caught.
        for (int i = 0; i < 3; ++i) {
            room->Children->append(video(file(QStringLiteral("v%1.mp4").arg(i))));
            room->Children->append(
                image(writePicture(file(QStringLiteral("p%1.png").arg(i)), QSize(80, 60), Qt::darkCyan)));
            // Document i has i + 1 pages, so the page count tells later which one the viewer
            // loaded.
            room->Children->append(pdf(writePdf(file(QStringLiteral("d%1.pdf").arg(i)), i + 1), false));
        }
        room->Children->append(site(QStringLiteral("https://example.org/salle"), QStringLiteral("Salle")));
        inner()->navigate<LibraryContentPage>(QVariant::fromValue(KioskContentPtr(room)));
        auto *content = shown<LibraryContentPage>();
        // Read before the tap, since the tap navigates the frame to another page.
        const ContentListPtr group = kind == QLatin1String("Image") ? content->imageList
            : kind == QLatin1String("Video")                        ? content->videoList
            : kind == QLatin1String("Pdf")                          ? content->pdfList
                                                                    : content->siteList;
        const KioskContentPtr record = group->at(tapped);
        // Calls the handler directly with the record and no sender. tapOnATile() covers the way
        // from a real click to this handler.
        content->Container_ItemClick(nullptr, record.get());

        QCOMPARE(inner()->sourcePageTypeName(), page);
        // A site has no list to flip through: its page gets just the address as parameter, so the
        // payload checks below do not apply.
        if (kind == QLatin1String("Site")) {
            QCOMPARE(inner()->currentParameter().value<Platform::Uri>(),
                Platform::Uri(QStringLiteral("https://example.org/salle")));
            return;
        }
        const auto payload = inner()->currentParameter().value<FlipViewPayloadPtr>();
        QVERIFY(payload);
        QCOMPARE(payload->index, tapped);
        const ContentListPtr handed = kind == QLatin1String("Image") ? payload->images
            : kind == QLatin1String("Video")                         ? payload->videos
                                                                     : payload->pdfs;
        QCOMPARE(handed, group); // the group itself, not a copy
        // Each `!!` turns a pointer into 0 or 1. A sum of 1 means that only the list of the tapped
        // kind was filled.
        QCOMPARE(int(!!payload->images) + int(!!payload->videos) + int(!!payload->pdfs), 1);
        if (kind == QLatin1String("Pdf")) {
            // The viewer shows the tapped document: the second one has two pages.
            auto *viewer = shown<FullScreenPdf>();
            // Loading runs on after the navigation returns, so the document can be checked only
            // once the task has finished.
            QVERIFY(KioskTest::waitFor(viewer->loadTask()));
            QVERIFY(viewer->pdfDocument());
            QCOMPARE(viewer->pdfDocument()->pageCount(), 2);
        }
    }

    // A document's tile shows its whole first page, whatever the page's shape; a picture fills its tile.
    void documentTilesShowTheWholePage()
    {
        // A portrait page of 300 by 424, close to A4 in shape. The tile is drawn from this
        // thumbnail; guide.pdf itself is not written.
        const QString page
            = writePicture(file(QStringLiteral("guide_thumb.png")), QSize(300, 424), Qt::white);
        auto room
            = category(QStringLiteral("Salle"), { pdf(file(QStringLiteral("guide.pdf")), false, page) });
        // A picture of the same shape as the thumbnail, so any difference between the two tiles
        // comes from how each kind is fitted.
        room->Children->append(
            image(writePicture(file(QStringLiteral("tall.png")), QSize(300, 424), Qt::blue)));
        inner()->navigate<LibraryContentPage>(QVariant::fromValue(KioskContentPtr(room)));
        auto *content = shown<LibraryContentPage>();
        // Null until the grid holds exactly one tile image and its status is 1 (Image.Ready), so
        // the wait below covers both the making of the tile and the loading. The painted sizes
        // mean nothing before that.
        const auto tileImage = [content](const char *grid) -> QQuickItem * {
            const QList<QQuickItem *> found = itemsNamed(
                content->element<QQuickItem>(QString::fromLatin1(grid)), QStringLiteral("tileImage"));
            return found.size() == 1 && found.first()->property("status").toInt() == 1 ? found.first()
                                                                                       : nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(
            tileImage("pdfContainer") && tileImage("imagesContainer"), KioskTest::waitTimeoutMs);
        QQuickItem *document = tileImage("pdfContainer");
        const qreal width = document->property("paintedWidth").toReal();
        const qreal height = document->property("paintedHeight").toReal();
        // The painted page stays inside its item in both directions, so nothing is cropped. Half a
        // pixel is left for rounding.
        QVERIFY(width <= document->width() + 0.5 && height <= document->height() + 0.5);
        // 424 / 300 is about 1.413; the page must be scaled without being stretched.
        QVERIFY(qAbs(height / width - 424.0 / 300.0) < 0.02);
        QQuickItem *picture = tileImage("imagesContainer");
        // The opposite of the document's rule: the painted picture reaches or passes the tile's
        // edge in both directions, with the excess cropped.
        QVERIFY(picture->property("paintedWidth").toReal() >= picture->width() - 0.5);
        QVERIFY(picture->property("paintedHeight").toReal() >= picture->height() - 0.5);
    }

    // A finger on a picture tile opens the viewer at that picture.
    void tapOnATile()
    {
        auto room = category(QStringLiteral("Salle"), {});
        const ContentListPtr list = pictures(3);
        for (const KioskContentPtr &record : *list)
            room->Children->append(record);
        inner()->navigate<LibraryContentPage>(QVariant::fromValue(KioskContentPtr(room)));
        auto *content = shown<LibraryContentPage>();
        auto *grid = content->element<QQuickItem>(QStringLiteral("imagesContainer"));
        // The records were handed to the page above, but the grid may take them up later, and its
        // cell sizes are read only after that.
        QTRY_VERIFY_WITH_TIMEOUT(grid->property("count").toInt() == 3, KioskTest::waitTimeoutMs);
        // Gives the tiles time to be laid out; the click below goes to a point in the scene, not
        // to an item.
        QTest::qWait(150);
        // One and a half cells across and half a cell down is the centre of the second tile in the
        // first row. With cells 200 wide, x is 300. This needs a grid at least two columns wide.
        const qreal cell = grid->property("cellWidth").toReal();
        const QPoint second
            = grid->mapToScene(QPointF(cell * 1.5, grid->property("cellHeight").toReal() / 2)).toPoint();
        QTest::mouseClick(harness->window(), Qt::LeftButton, {}, second);
        QTRY_VERIFY_WITH_TIMEOUT(shown<FullScreenImage>() != nullptr, KioskTest::waitTimeoutMs);
        // The second tile has index 1, so this tells the tapped picture from a viewer that just
        // opens at the first.
        QCOMPARE(shown<FullScreenImage>()->selectedIndex, 1);
    }

    // A large category decodes only the tiles near the view, and those at the tile's size.
    void farTilesAreNotDecoded()
    {
        auto room = category(QStringLiteral("Salle"), {});
        // Forty tiles are meant to need more height than the view has, so that some of them lie
        // far below it.
        const ContentListPtr list = pictures(40, -1, QSize(640, 480));
        for (const KioskContentPtr &record : *list)
            room->Children->append(record);
        inner()->navigate<LibraryContentPage>(QVariant::fromValue(KioskContentPtr(room)));
        auto *content = shown<LibraryContentPage>();
        auto *grid = content->element<QQuickItem>(QStringLiteral("imagesContainer"));
        QTRY_VERIFY_WITH_TIMEOUT(grid->property("count").toInt() == 40, KioskTest::waitTimeoutMs);
        // The grid's content item can have children that are not tiles. A missing property reads
        // as an invalid QVariant, so having an `imageSource` at all, even an empty one, marks a
        // tile.
        const auto tiles = [&] {
            QList<QQuickItem *> found;
            const auto children = grid->property("contentItem").value<QQuickItem *>()->childItems();
            for (QQuickItem *child : children) {
                if (child->property("imageSource").isValid())
                    found.append(child);
            }
            return found;
        };
        // Lets the grid finish creating its tiles and assigning sources before they are counted.
        QTest::qWait(200);
        const auto all = tiles();
        // All forty tiles exist from the start. What is held back for the far ones is their
        // source, and that is what keeps them from being decoded.
        QCOMPARE(all.size(), 40);
        const auto withSource = [&] {
            int n = 0;
            for (QQuickItem *tile : tiles())
                n += tile->property("imageSource").toUrl().isEmpty() ? 0 : 1;
            return n;
        };
        // Neither bound would do alone: 0 would mean that nothing loads, 40 that the whole
        // category is decoded.
        const int near = withSource();
        QVERIFY2(near > 0 && near < 40, qPrintable(QString::number(near)));

        auto *scroller = content->element<QQuickItem>(QStringLiteral("scroller"));
        // The largest scroll offset, which puts the end of the content at the bottom of the view.
        scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
        // Child items need not be in reading order, so the last tile is found by position: the
        // lowest one, and the rightmost among those in its row.
        const auto lastHasSource = [&] {
            QQuickItem *last = nullptr;
            for (QQuickItem *tile : tiles())
                if (!last || tile->y() > last->y() || (tile->y() == last->y() && tile->x() > last->x()))
                    last = tile;
            return last && !last->property("imageSource").toUrl().isEmpty();
        };
        QTRY_VERIFY_WITH_TIMEOUT(lastHasSource(), KioskTest::waitTimeoutMs);
        // Reaching the end must not have given a source to every tile; some of those in between
        // are still without one.
        QVERIFY(withSource() < 40);
    }

    void pictureViewerStartsAtTheIndexAndSwipes()
    {
        // Far larger than the 1280 by 800 window, so a picture decoded at the file's size would
        // fail the size check below.
        const ContentListPtr list = pictures(4, -1, QSize(2800, 2100));
        inner()->navigate<FullScreenImage>(QVariant::fromValue(payloadOf(&FlipViewPayload::images, list, 2)));
        auto *viewer = shown<FullScreenImage>();
        QVERIFY(viewer);
        QCOMPARE(viewer->imageList, list);
        QCOMPARE(viewer->selectedIndex, 2);
        QQuickItem *flip = viewer->mainFlip;
        QCOMPARE(flip->property("currentIndex").toInt(), 2);

        // The shown picture is the third, decoded at the size it is shown and not at the file's.
        const auto currentPicture = [&]() -> QQuickItem * {
            auto *slide = flip->property("currentItem").value<QQuickItem *>();
            const auto found = slide ? itemsNamed(slide, QStringLiteral("picture")) : QList<QQuickItem *>();
            return found.isEmpty() ? nullptr : found.first();
        };
        QTRY_VERIFY_WITH_TIMEOUT(
            currentPicture() && currentPicture()->property("status").toInt() == 1, KioskTest::waitTimeoutMs);
        QVERIFY(
            currentPicture()->property("source").toUrl().path().endsWith(QStringLiteral("picture-2.png")));
        // An Image's implicit size is that of the decoded picture, not that of the item on screen.
        const QSizeF decoded(currentPicture()->property("implicitWidth").toReal(),
            currentPicture()->property("implicitHeight").toReal());
        // A covering picture may exceed the box on one side, so the smaller ratio counts. For a
        // box of 1280 by 800, 2800 by 2100 shrinks to 1280 by 960, with ratios 1.0 and 1.2.
        // Undecoded it would give about 2.19 and 2.63 and fail. The extra 0.01 is for rounding.
        const QSizeF box = currentPicture()->size();
        // No larger than it takes to cover the box it is shown in.
        QVERIFY2(std::min(decoded.width() / box.width(), decoded.height() / box.height()) <= 1.01,
            qPrintable(QStringLiteral("decoded at %1x%2 for %3x%4")
                           .arg(decoded.width())
                           .arg(decoded.height())
                           .arg(box.width())
                           .arg(box.height())));

        // Leftwards goes on to the next picture: from 2 to 3, the last of the four.
        swipe(harness->window(), flip, -600);
        QTRY_VERIFY_WITH_TIMEOUT(flip->property("currentIndex").toInt() == 3, KioskTest::waitTimeoutMs);
        for (int expected : { 2, 1, 0 }) {
            // The index can change while the view is still sliding. Waiting for it to rest makes
            // each swipe move by one picture.
            QTRY_VERIFY_WITH_TIMEOUT(!flip->property("moving").toBool(), KioskTest::waitTimeoutMs);
            swipe(harness->window(), flip, 600);
            QTRY_COMPARE_WITH_TIMEOUT(
                flip->property("currentIndex").toInt(), expected, KioskTest::waitTimeoutMs);
        }
        // The payload's index stays as it was given.
        QCOMPARE(viewer->selectedIndex, 2);
    }

    // The viewer's pictures are decoded just large enough to cover the box they are asked for (a JPEG
    // file at the next eighth of its size when that is close), never larger than the file; what
    // cannot be decoded (or is no regular file) fails the image.
    void pictureProviderDecodes_data()
    {
        // How the file is made: "file" in the format its name says, "as png" or "as jpg" in that
        // format whatever the name, and the rest are cases that cannot be shown.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("asked");
        // Chooses the lane for pictures off screen instead of the one for the shown picture.
        QTest::addColumn<bool>("nearby");
        QTest::addColumn<QSize>("decoded"); // invalid: the image fails
        // The file is 400 by 300. Covering 100 by 100 needs the larger of 100/400 and 100/300, so
        // a third, which gives 133 by 100.
        QTest::newRow("box smaller than the file: covered")
            << "file"
            << "a.png" << QSize(100, 100) << false << QSize(133, 100);
        QTest::newRow("on the nearby lane") << "file"
                                            << "a.png" << QSize(100, 100) << true << QSize(133, 100);
        // A side of 0 is left open and follows from the file's shape: 200 wide gives 150 high.
        QTest::newRow("one side asked") << "file"
                                        << "a.png" << QSize(200, 0) << false << QSize(200, 150);
        // Covering 800 by 800 would take a scale above 1, so the file's own size is the limit.
        QTest::newRow("box larger than the file: not enlarged")
            << "file"
            << "a.png" << QSize(800, 800) << false << QSize(400, 300);
        QTest::newRow("nothing asked: the file's size") << "file"
                                                        << "a.png" << QSize() << false << QSize(400, 300);
        // Covering 140 by 140 would take 187 by 140. Four eighths of the file, 200 by 150, is only
        // a little more and is kept as decoded.
        QTest::newRow("JPEG: the next eighth of its size")
            << "file"
            << "a.jpg" << QSize(140, 140) << false << QSize(200, 150);
        // Covering 100 by 93 takes 124 by 93. The next eighth up, three of them, would be about
        // 150 by 113, too much above that, so the picture is scaled to the exact size.
        QTest::newRow("JPEG: an eighth too far") << "file"
                                                 << "a.jpg" << QSize(100, 93) << false << QSize(124, 93);
        // A space, '#', '?', '%' and an accented letter: unescaped in a URL, '#' or '?' would cut
        // the path short and '%' would start an escape.
        QTest::newRow("a name that needs escaping")
            << "file"
            << "vue #1 ?50%+é.png" << QSize(100, 100) << true << QSize(133, 100);
        // Read by the handler the suffix names first; a suffix that is not the file's format, or none,
        // still shows the picture.
        QTest::newRow("a PNG file named .jpg") << "as png"
                                               << "a.jpg" << QSize(100, 100) << false << QSize(133, 100);
        QTest::newRow("a JPEG file named .png") << "as jpg"
                                                << "a.png" << QSize(100, 100) << false << QSize(133, 100);
        QTest::newRow("no suffix") << "as png"
                                   << "a" << QSize(100, 100) << false << QSize(133, 100);
        // No branch of the test creates a file for this kind.
        QTest::newRow("missing file") << "missing"
                                      << "a.png" << QSize(100, 100) << false << QSize();
        QTest::newRow("not a picture") << "garbage"
                                       << "a.png" << QSize(100, 100) << false << QSize();
        // Opening a pipe for reading blocks until something writes to it, and nothing does here,
        // so a provider that opened it would hang its lane and no error would arrive.
        QTest::newRow("named pipe: never opened") << "pipe"
                                                  << "a.png" << QSize(100, 100) << true << QSize();
    }
    void pictureProviderDecodes()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QSize, asked);
        QFETCH(bool, nearby);
        QFETCH(QSize, decoded);
        const QString path = file(name);
        if (kind == QLatin1String("file")) {
            writePicture(path, QSize(400, 300), Qt::darkCyan);
        } else if (kind.startsWith(QLatin1String("as "))) {
            // Written under the suffix of its true format and then renamed: for "a.jpg" and "as
            // png" the file is first a.jpg.png. The content is PNG, and only the name says
            // otherwise.
            const QString written = path + u'.' + kind.mid(3);
            writePicture(written, QSize(400, 300), Qt::darkCyan);
            QVERIFY(QFile::rename(written, path));
        } else if (kind == QLatin1String("garbage")) {
            QFile garbage(path);
            QVERIFY(garbage.open(QIODevice::WriteOnly));
            QVERIFY(garbage.write("not a picture") > 0);
        } else if (kind == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        // The provider must be known to the engine before an image asks for a source that it
        // serves.
        PictureProvider::install(harness->engine());
        // Without the cache, each row's result comes from the provider and not from a picture kept
        // earlier.
        QObject *picture = harness->create("import QtQuick\nImage { asynchronous: true; cache: false }");
        QVERIFY(picture);
        // Set before the source, since setting the source starts the load; the other way round, a
        // first request would go out without the size asked for.
        picture->setProperty("sourceSize", asked);
        picture->setProperty("source",
            PictureProvider::source(
                path, nearby ? PictureProvider::Lane::Nearby : PictureProvider::Lane::Shown));
        const int expected = decoded.isValid() ? 1 : 3; // Image.Ready, Image.Error
        // Waits for the one status the row expects, so an image that fails where it should load,
        // or the reverse, ends in a timeout.
        QVERIFY(QTest::qWaitFor(
            [&] { return picture->property("status").toInt() == expected; }, KioskTest::waitTimeoutMs));
        if (decoded.isValid())
            QCOMPARE(QSize(picture->property("implicitWidth").toInt(),
                         picture->property("implicitHeight").toInt()),
                decoded);
    }

    // The engine drops requests it no longer needs; each still says it has finished.
    void cancelledPictureRequestsFinish()
    {
        const QString path = writePicture(file(QStringLiteral("a.png")), QSize(400, 300), Qt::darkCyan);
        PictureProvider provider;
        const QString id = PictureProvider::source(path, PictureProvider::Lane::Nearby)
                               .toString(QUrl::RemoveScheme | QUrl::RemoveAuthority)
                               .mid(1);
        // Called without an engine, so the test owns the responses. The spies, declared after
        // them, are destroyed first, and the provider last.
        std::vector<std::unique_ptr<QQuickImageResponse>> responses;
        std::vector<std::unique_ptr<QSignalSpy>> finished;
        for (int i = 0; i < 4; ++i) {
            responses.emplace_back(provider.requestImageResponse(id, QSize(100, 100)));
            // The spy is attached before the cancel, or a signal sent from within cancel() would
            // be missed.
            finished.push_back(
                std::make_unique<QSignalSpy>(responses.back().get(), &QQuickImageResponse::finished));
            responses.back()->cancel();
        }
        QVERIFY(QTest::qWaitFor(
            [&] {
                // Exactly one signal per response: none would leave the engine waiting, and a
                // second one would fail here too if it came before the check.
                return std::all_of(
                    finished.cbegin(), finished.cend(), [](const auto &spy) { return spy->size() == 1; });
            },
            KioskTest::waitTimeoutMs));
    }

    // The picture on screen is decoded alone; those beside it are asked for once it is shown, on the
    // decoder's lane for pictures off screen.
    void shownPictureDecodedBeforeItsNeighbours()
    {
        const ContentListPtr list = pictures(5, -1, QSize(2800, 2100));
        inner()->navigate<FullScreenImage>(QVariant::fromValue(payloadOf(&FlipViewPayload::images, list, 2)));
        QQuickItem *flip = shown<FullScreenImage>()->mainFlip;
        const auto source = [](QQuickItem *picture) { return picture->property("source").toUrl(); };
        const auto status = [](QQuickItem *picture) { return picture->property("status").toInt(); };
        QQuickItem *current = nullptr;
        QStringList askedTooEarly;
        // Each poll before the shown picture is ready also notes every other picture that already
        // has a source, so an early request is recorded as evidence instead of being lost once
        // loading is done.
        QVERIFY(QTest::qWaitFor(
            [&] {
                auto *slide = flip->property("currentItem").value<QQuickItem *>();
                const auto found
                    = slide ? itemsNamed(slide, QStringLiteral("picture")) : QList<QQuickItem *>();
                current = found.value(0);
                // Ends the wait when the shown picture is ready, and keeps it going while there is
                // no picture at all, in which case there is nothing to compare neighbours with.
                if (!current || status(current) == 1)
                    return current != nullptr;
                for (QQuickItem *picture : itemsNamed(flip, QStringLiteral("picture"))) {
                    if (picture != current && !source(picture).isEmpty())
                        askedTooEarly.append(source(picture).toString());
                }
                return false;
            },
            KioskTest::waitTimeoutMs));
        QVERIFY2(askedTooEarly.isEmpty(), qPrintable(askedTooEarly.join(QLatin1Char(' '))));
        QVERIFY(source(current).path().endsWith(QStringLiteral("picture-2.png")));
        // The lane is written in the URL: no query for the shown picture, "nearby" for the others.
        QVERIFY(!source(current).hasQuery());

        QList<QQuickItem *> neighbours;
        QVERIFY(QTest::qWaitFor(
            [&] {
                neighbours = itemsNamed(flip, QStringLiteral("picture"));
                neighbours.removeAll(current);
                // Picture 2 of five has one on each side, so at least two neighbours must appear
                // and finish. Without the size check an empty list would pass, since all_of is
                // true for it.
                return neighbours.size() >= 2
                    && std::all_of(neighbours.cbegin(), neighbours.cend(),
                        [&](QQuickItem *p) { return status(p) == 1; });
            },
            KioskTest::waitTimeoutMs));
        for (QQuickItem *picture : std::as_const(neighbours))
            QCOMPARE(source(picture).query(), QStringLiteral("nearby"));
    }

    void pictureViewerKeepsOnlyNearPictures()
    {
        // Starting at 10 of 20 leaves plenty of pictures on both sides, so neither end of the list
        // limits what is kept.
        const ContentListPtr list = pictures(20);
        inner()->navigate<FullScreenImage>(
            QVariant::fromValue(payloadOf(&FlipViewPayload::images, list, 10)));
        QQuickItem *flip = shown<FullScreenImage>()->mainFlip;
        QTRY_VERIFY_WITH_TIMEOUT(
            itemsNamed(flip, QStringLiteral("picture")).size() >= 1, KioskTest::waitTimeoutMs);
        // Time for further slides to appear; an upper bound checked too soon would pass for the
        // wrong reason.
        QTest::qWait(200);
        const auto alive = itemsNamed(flip, QStringLiteral("picture"));
        // The shown picture and one on each side.
        QVERIFY2(alive.size() <= 3, qPrintable(QString::number(alive.size())));
    }

    void undecodablePictureShowsAPlaceholder()
    {
        // Only the middle picture is broken, and the viewer opens on it.
        const ContentListPtr list = pictures(3, 1);
        inner()->navigate<FullScreenImage>(QVariant::fromValue(payloadOf(&FlipViewPayload::images, list, 1)));
        QQuickItem *flip = shown<FullScreenImage>()->mainFlip;
        // Reads the current slide afresh on each call, so the same check serves the broken picture
        // and, after the swipe, the good one.
        const auto currentPlaceholder = [&] {
            auto *slide = flip->property("currentItem").value<QQuickItem *>();
            const auto found
                = slide ? itemsNamed(slide, QStringLiteral("placeholder")) : QList<QQuickItem *>();
            return !found.isEmpty() && found.first()->isVisible();
        };
        QTRY_VERIFY_WITH_TIMEOUT(currentPlaceholder(), KioskTest::waitTimeoutMs);
        swipe(harness->window(), flip, -600);
        QTRY_VERIFY_WITH_TIMEOUT(flip->property("currentIndex").toInt() == 2, KioskTest::waitTimeoutMs);
        // The next picture must show without the placeholder, so the failure belongs to one slide
        // and not to the viewer.
        QTRY_VERIFY_WITH_TIMEOUT(!currentPlaceholder(), KioskTest::waitTimeoutMs);
    }

    void videoViewerStartsAtTheIndex()
    {
        // The clips are made on the spot, so the test is skipped where the tool is absent.
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty())
            QSKIP("ffmpeg is needed to make the test videos");
        auto list = std::make_shared<ContentList>();
        for (int i = 0; i < 3; ++i) {
            const QString path = file(QStringLiteral("clip %1.mp4").arg(i));
            // A one-second test pattern, 160 by 120 at 10 frames a second. QProcess::execute()
            // gives the exit code, and a negative number when the program cannot start or crashes,
            // so 0 means that the clip was written.
            QCOMPARE(QProcess::execute(ffmpeg,
                         { QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
                             QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                             QStringLiteral("-i"), QStringLiteral("testsrc=size=160x120:rate=10"),
                             QStringLiteral("-t"), QStringLiteral("1"), QStringLiteral("-pix_fmt"),
                             QStringLiteral("yuv420p"), QStringLiteral("-y"), path }),
                0);
            list->append(video(path));
        }
        inner()->navigate<FullScreenVideo>(QVariant::fromValue(payloadOf(&FlipViewPayload::videos, list, 1)));
        auto *viewer = shown<FullScreenVideo>();
        QCOMPARE(viewer->videoList, list);
        QQuickItem *flip = viewer->mainFlip;
        QCOMPARE(flip->property("currentIndex").toInt(), 1);
        auto *slide = flip->property("currentItem").value<QQuickItem *>();
        QVERIFY(slide);
        QObject *player = slide->findChild<QObject *>(QStringLiteral("player"));
        QVERIFY(player);
        // The space in the name checks that the path became a proper file URL.
        QCOMPARE(player->property("source").toUrl(), QUrl::fromLocalFile(file(QStringLiteral("clip 1.mp4"))));

        // A file that is no video shows a placeholder, and the others stay reachable.
        QFile garbage(file(QStringLiteral("broken.mp4")));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        // Bytes of no video format, under a video's name.
        garbage.write(QByteArray(4096, 'x'));
        // Closed by hand because `garbage` stays in scope: the bytes must be on disk before the
        // player opens the file.
        garbage.close();
        // Put in front, so clip 0 moves to index 1 and the swipe from the broken file lands on a
        // playable one.
        list->insert(0, video(garbage.fileName()));
        inner()->navigate<FullScreenVideo>(QVariant::fromValue(payloadOf(&FlipViewPayload::videos, list, 0)));
        // The second navigation opened a new viewer with its own flip view; the pointer from the
        // first must not be used any more.
        flip = shown<FullScreenVideo>()->mainFlip;
        const auto placeholderShown = [&] {
            auto *current = flip->property("currentItem").value<QQuickItem *>();
            const auto found
                = current ? itemsNamed(current, QStringLiteral("placeholder")) : QList<QQuickItem *>();
            return !found.isEmpty() && found.first()->isVisible();
        };
        QTRY_VERIFY_WITH_TIMEOUT(placeholderShown(), KioskTest::waitTimeoutMs);
        swipe(harness->window(), flip, -600);
        QTRY_VERIFY_WITH_TIMEOUT(flip->property("currentIndex").toInt() == 1, KioskTest::waitTimeoutMs);
        QVERIFY(!placeholderShown());
    }

    // A tap pauses the shown video and the next one resumes it; a thin bar follows its progress.
    void videoTapPausesAndResumes()
    {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty())
            QSKIP("ffmpeg is needed to make the test videos");
        const QString path = file(QStringLiteral("clip.mp4"));
        // Twenty seconds, so that the clip is still running while the test waits, pauses and
        // resumes, and its progress bar is not yet full.
        QCOMPARE(QProcess::execute(ffmpeg,
                     { QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                         QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                         QStringLiteral("testsrc=size=160x120:rate=10"), QStringLiteral("-t"),
                         QStringLiteral("20"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                         QStringLiteral("-y"), path }),
            0);
        auto list = std::make_shared<ContentList>();
        list->append(video(path));
        inner()->navigate<FullScreenVideo>(QVariant::fromValue(payloadOf(&FlipViewPayload::videos, list, 0)));
        QQuickItem *flip = shown<FullScreenVideo>()->mainFlip;
        QTRY_VERIFY_WITH_TIMEOUT(
            flip->property("currentItem").value<QQuickItem *>(), KioskTest::waitTimeoutMs);
        // Fetched only after the wait above, since the flip view can exist before its current
        // slide does.
        auto *slide = flip->property("currentItem").value<QQuickItem *>();
        QObject *player = slide->findChild<QObject *>(QStringLiteral("player"));
        const auto state = [player] { return player->property("playbackState").toInt(); };
        // The numbers of QMediaPlayer's playback states, read as integers through the property: 1
        // is playing, 2 is paused.
        const int playing = 1;
        const int paused = 2;
        QTRY_VERIFY_WITH_TIMEOUT(state() == playing, KioskTest::waitTimeoutMs);
        QQuickItem *fill = itemsNamed(slide, QStringLiteral("progressFill")).value(0);
        QVERIFY(fill);
        // A width above zero shows that the bar follows the playback position and does not merely
        // exist.
        QTRY_VERIFY_WITH_TIMEOUT(fill->width() > 0 && fill->isVisible(), KioskTest::waitTimeoutMs);
        QVERIFY(fill->height() <= 6);
        // Early in a twenty-second clip the bar must be short of the slide's full width.
        QVERIFY(fill->width() < slide->width());

        const QPoint middle = slide->mapToScene(QPointF(slide->width() / 2, slide->height() / 2)).toPoint();
        QTest::mouseClick(harness->window(), Qt::LeftButton, {}, middle);
        QTRY_VERIFY_WITH_TIMEOUT(state() == paused, KioskTest::waitTimeoutMs);
        QTest::qWait(300);
        QTest::mouseClick(harness->window(), Qt::LeftButton, {}, middle);
        QTRY_VERIFY_WITH_TIMEOUT(state() == playing, KioskTest::waitTimeoutMs);
    }

    // A record without a path (null or empty text) has no source: a placeholder, and no binding error.
    void videoWithoutAPathShowsItsPlaceholder()
    {
        // The pattern matches any message with text in it, so every warning from here on fails the
        // test, including those QML prints for a binding error. It has to be set before the
        // viewers open.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        auto list = std::make_shared<ContentList>();
        // A null path here and an empty one below: the two differ to QString, and both must lead
        // to the placeholder.
        list->append(std::make_shared<VideoContent>(QString(), QStringLiteral("sans chemin.mp4"), QString()));
        list->append(
            std::make_shared<VideoContent>(QStringLiteral(""), QStringLiteral("vide.mp4"), QString()));
        // Each record is opened directly as the current one, in a viewer of its own.
        for (int index = 0; index < 2; ++index) {
            inner()->navigate<FullScreenVideo>(
                QVariant::fromValue(payloadOf(&FlipViewPayload::videos, list, index)));
            QQuickItem *flip = shown<FullScreenVideo>()->mainFlip;
            const auto placeholderShown = [&] {
                auto *current = flip->property("currentItem").value<QQuickItem *>();
                const QList<QQuickItem *> found
                    = current ? itemsNamed(current, QStringLiteral("placeholder")) : QList<QQuickItem *>();
                return !found.isEmpty() && found.first()->isVisible();
            };
            QTRY_VERIFY_WITH_TIMEOUT(placeholderShown(), KioskTest::waitTimeoutMs);
        }
    }

    void printButtonFollowsTheShownDocument_data()
    {
        // The two documents always differ. The second is the one opened, so a button that followed
        // the first, or never changed, would fail in one of the rows.
        QTest::addColumn<bool>("firstAllows");
        QTest::addColumn<bool>("secondAllows");
        QTest::newRow("second allows printing") << false << true;
        QTest::newRow("second does not") << true << false;
    }
    void printButtonFollowsTheShownDocument()
    {
        QFETCH(bool, firstAllows);
        QFETCH(bool, secondAllows);
        auto list = std::make_shared<ContentList>();
        list->append(pdf(writePdf(file(QStringLiteral("one.pdf")), 1), firstAllows));
        list->append(pdf(writePdf(file(QStringLiteral("two.pdf")), 3), secondAllows));
        inner()->navigate<FullScreenPdf>(QVariant::fromValue(payloadOf(&FlipViewPayload::pdfs, list, 1)));
        auto *viewer = shown<FullScreenPdf>();
        QCOMPARE(viewer->pdfList, list);
        // Already right before the document has loaded: the permission comes from the record, not
        // from the PDF file.
        QCOMPARE(viewer->pdfFlipViewPrint->isVisible(), secondAllows);
        QVERIFY(KioskTest::waitFor(viewer->loadTask()));
        // Three pages identify two.pdf, the second record.
        QCOMPARE(viewer->pdfDocument()->pageCount(), 3);
        QCOMPARE(viewer->pdfFlipViewPrint->isVisible(), secondAllows);
        // A document that loads writes nothing to the log; pdfLoadFailures() expects one line for
        // one that does not.
        QVERIFY(collectedLines().isEmpty());
    }

    void pdfLoadFailures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("file deleted") << "deleted";
        QTest::newRow("path begins with the file name") << "no folder";
        QTest::newRow("not a PDF document") << "garbage";
        QTest::newRow("no such folder") << "folder";
        QTest::newRow("a device") << "device";
        QTest::newRow("a named pipe") << "pipe";
        QTest::newRow("larger than a document may be") << "huge";
    }
    void pdfLoadFailures()
    {
        QFETCH(QString, fault);
        // A good document is written first and then spoiled in one way, so each row differs from a
        // working case by that fault alone.
        const QString path = writePdf(file(QStringLiteral("guide.pdf")), 2);
        auto record = pdf(path, true);
        if (fault == QLatin1String("deleted")) {
            QFile::remove(path);
        } else if (fault == QLatin1String("no folder")) {
            // A bare name without a folder, the same case in which folderPath() expects an
            // exception. Here it must end as an ordinary failed load.
            record->setPath(QStringLiteral("guide.pdf"));
        } else if (fault == QLatin1String("garbage")) {
            QFile garbage(path);
            // Truncated first, so nothing of the good document is left behind the header; the file
            // is closed at the end of this branch.
            garbage.open(QIODevice::WriteOnly | QIODevice::Truncate);
            garbage.write("%PDF-1.4 this is not really a document");
        } else if (fault == QLatin1String("device")) {
            // Reading /dev/zero never comes to an end, so the load has to turn it down instead of
            // reading it through. The file name is changed as well, to match the path.
            record->setPath(QStringLiteral("/dev/zero"));
            record->setFileName(QStringLiteral("zero"));
        } else if (fault == QLatin1String("pipe")) {
            // mkfifo() fails when the path exists, so the document has to go first.
            QFile::remove(path);
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (fault == QLatin1String("huge")) {
            // Sparse: no disk space is used.
            QVERIFY(QFile::resize(path, DataModel::FileLimits::Pdf + 1));
        } else {
            // The "folder" row: neither the file nor its folder exists.
            record->setPath(file(QStringLiteral("gone/guide.pdf")));
        }
        auto list = std::make_shared<ContentList>();
        list->append(record);
        inner()->navigate<FullScreenPdf>(QVariant::fromValue(payloadOf(&FlipViewPayload::pdfs, list, 0)));
        auto *viewer = shown<FullScreenPdf>();
        // The task must finish for every fault. A load stuck on the pipe or the device would show
        // up here.
        QVERIFY(KioskTest::waitFor(viewer->loadTask()));
        QVERIFY(!viewer->pdfDocument());
        // Exactly one line for each failure, and the next check keeps it on a single line, so the
        // log can be counted by lines.
        QCOMPARE(collectedLines().size(), 1);
        QVERIFY(!collectedLines().first().contains(QLatin1Char('\n')));
    }

    void folderPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("folder");
        QTest::newRow("folder, separator, name") << "/data/pdfFolder/guide.pdf"
                                                 << "guide.pdf"
                                                 << "/data/pdfFolder";
        // The name is also a folder's name here. Cutting at its first occurrence and dropping the
        // separator before it leaves "/data"; cutting at the last would leave "/data/guide.pdf".
        QTest::newRow("first occurrence") << "/data/guide.pdf/guide.pdf"
                                          << "guide.pdf"
                                          << "/data";
        // In this row and the next the result is the path without its last character, be it a
        // separator or not: "/data/x" gives "/data/".
        QTest::newRow("name absent") << "/data/pdfFolder/"
                                     << "other.pdf"
                                     << "/data/pdfFolder";
        QTest::newRow("empty name") << "/data/x"
                                    << ""
                                    << "/data/";
        // A null folder marks the row that must throw, because nothing stands before the name.
        QTest::newRow("no folder part") << "guide.pdf"
                                        << "guide.pdf" << QString();
    }
    void folderPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, fileName);
        QFETCH(QString, folder);
        // Tests for null and not for empty, so that a row could still expect an empty folder as a
        // result.
        if (folder.isNull())
            QVERIFY_THROWS_EXCEPTION(Platform::ArgumentException, pdfFolderPath(path, fileName));
        else
            QCOMPARE(pdfFolderPath(path, fileName), folder);
    }

    // A kiosk runs for weeks: every page left behind goes, with its players and documents.
    void leftPagesAreReleased()
    {
        const ContentListPtr images = pictures(3);
        auto videos = std::make_shared<ContentList>();
        // The file does not exist: the page and its player have to be released whether or not
        // anything plays, and no clip has to be made.
        videos->append(video(file(QStringLiteral("missing.mp4"))));
        auto pdfs = std::make_shared<ContentList>();
        pdfs->append(pdf(writePdf(file(QStringLiteral("flyer.pdf")), 2), true));
        auto room = category(QStringLiteral("Salle"), { images->at(0), videos->at(0), pdfs->at(0) });
        // Several rounds, so that pages left over would add up.
        for (int round = 0; round < 5; ++round) {
            inner()->navigate<LibraryContentPage>(QVariant::fromValue(KioskContentPtr(room)));
            inner()->navigate<FullScreenImage>(
                QVariant::fromValue(payloadOf(&FlipViewPayload::images, images, 1)));
            inner()->navigate<FullScreenVideo>(
                QVariant::fromValue(payloadOf(&FlipViewPayload::videos, videos, 0)));
            inner()->navigate<FullScreenPdf>(QVariant::fromValue(payloadOf(&FlipViewPayload::pdfs, pdfs, 0)));
            // Lets the load finish, so that the page is left with a document open, not halfway
            // through loading.
            KioskTest::waitFor(shown<FullScreenPdf>()->loadTask());
            // Goes back until only the frame's first page is left.
            while (inner()->canGoBack())
                inner()->goBack();
        }
        // Objects released with deleteLater() go only when their deferred-delete events are
        // handled. The test never returns to the main event loop here, so it delivers them itself
        // before counting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        // The one page left is the frame's current one; anything more was kept alive by mistake.
        QCOMPARE(inner()->findChildren<Platform::Page *>().size(), 1);
        int players = 0;
        // Checks the class by name, which also finds subclasses such as the one QML creates, and
        // needs no multimedia header.
        for (QObject *object : harness->window()->contentItem()->findChildren<QObject *>())
            players += object->inherits("QMediaPlayer") ? 1 : 0;
        QCOMPARE(players, 0);
    }

    // Pages are rendered at the pixels they are shown at, but a zoomed page never beyond the
    // screen's size times the largest zoom.
    void pagesRenderedAtTheirShownSizeWithinTheCap()
    {
        auto list = std::make_shared<ContentList>();
        list->append(pdf(writePdf(file(QStringLiteral("guide.pdf")), 2), false));
        inner()->navigate<FullScreenPdf>(QVariant::fromValue(payloadOf(&FlipViewPayload::pdfs, list, 0)));
        auto *viewer = shown<FullScreenPdf>();
        QVERIFY(KioskTest::waitFor(viewer->loadTask()));
        PdfPageItem *page = nullptr;
        // Also sets `page`, which the checks after the wait use. An item without an image has not
        // been rendered yet.
        const auto pageRendered = [&] {
            const auto items = itemsNamed(harness->window()->contentItem(), QStringLiteral("pdfPage"));
            page = items.isEmpty() ? nullptr : qobject_cast<PdfPageItem *>(items.first());
            return page && !page->image().isNull();
        };
        QTRY_VERIFY_WITH_TIMEOUT(pageRendered(), KioskTest::waitTimeoutMs);
        const qreal ratio = harness->window()->effectiveDevicePixelRatio();
        // Item sizes are in logical units and images in pixels. At a ratio of 1.5, a page of 400
        // by 600 needs an image of 600 by 900.
        QCOMPARE(page->image().size(), (page->size() * ratio).toSize());

        viewer->pdfViewer->setProperty("zoom", 4);
        // For a screen of 1280 by 800 at ratio 1 the cap is 5120 by 3200 pixels.
        const QSize cap = QSizeF(harness->window()->screen()->size() * ratio * 4).toSize();
        // Makes sure that the zoomed page really would pass the cap; otherwise the checks below
        // would prove nothing.
        QVERIFY(page->size().width() * ratio > cap.width() || page->size().height() * ratio > cap.height());
        // The old image stays until the new one is rendered, so the wait is for the size the page
        // now asks for.
        QTRY_VERIFY_WITH_TIMEOUT(page->image().size() == page->wantedPixels(), KioskTest::waitTimeoutMs);
        QVERIFY(page->image().width() <= cap.width() && page->image().height() <= cap.height());
        // At least one side reaches the cap: the page is reduced just enough to fit, and no
        // further.
        QVERIFY(page->image().width() == cap.width() || page->image().height() == cap.height());
    }

    void printsEveryPageOfTheShownDocument()
    {
        auto list = std::make_shared<ContentList>();
        list->append(pdf(writePdf(file(QStringLiteral("flyer.pdf")), 3), true));
        inner()->navigate<FullScreenPdf>(QVariant::fromValue(payloadOf(&FlipViewPayload::pdfs, list, 0)));
        auto *viewer = shown<FullScreenPdf>();
        QVERIFY(KioskTest::waitFor(viewer->loadTask()));

        QPrinter printer(QPrinter::HighResolution);
        // Printing to a PDF file needs no printer and gives a result that can be read back.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(150);
        const QString printed = file(QStringLiteral("printed.pdf"));
        printer.setOutputFileName(printed);
        // An empty text means success. Otherwise the returned text is the reason, as the last
        // check of printingWithoutAPrinterSaysWhy() shows.
        QCOMPARE(viewer->printDocument(printer), QString());

        QPdfDocument result;
        // The file is read at once, so printDocument() must have finished writing it by the time
        // it returns.
        QCOMPARE(result.load(printed), QPdfDocument::Error::None);
        QCOMPARE(result.pageCount(), 3);
    }

    // A print that cannot happen says so: "Erreur", and why in French.
    void printingWithoutAPrinterSaysWhy()
    {
        // With a default printer the click below would really print, and the message tested here
        // would not appear.
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a printer: the test would print on it");
        auto list = std::make_shared<ContentList>();
        list->append(pdf(writePdf(file(QStringLiteral("flyer.pdf")), 1), true));
        inner()->navigate<FullScreenPdf>(QVariant::fromValue(payloadOf(&FlipViewPayload::pdfs, list, 0)));
        auto *viewer = shown<FullScreenPdf>();
        QVERIFY(KioskTest::waitFor(viewer->loadTask()));
        viewer->pdfFlipViewPrint_Click();
        // The dialog need not be open when the handler returns, hence the wait.
        QTRY_VERIFY_WITH_TIMEOUT(Platform::ContentDialog::openDialog(), KioskTest::waitTimeoutMs);
        auto *dialog = qobject_cast<SiteViewAlert *>(Platform::ContentDialog::openDialog());
        QVERIFY(dialog);
        QCOMPARE(dialog->title(), QStringLiteral("Erreur"));
        QCOMPARE(dialog->content(),
            QStringLiteral(
                "L'impression n'est pas possible : aucune imprimante n'est configurée sur ce kiosque."));
        // The printing state must have ended although the dialog is still open, so it does not
        // depend on the visitor closing it.
        QVERIFY(!viewer->printing());
        dialog->clickCloseButton();
        QTRY_VERIFY_WITH_TIMEOUT(!Platform::ContentDialog::openDialog(), KioskTest::waitTimeoutMs);
        // The dialog speaks French to the visitor, while the log gets one English line for the
        // same event.
        QCOMPARE(collectedLines(), QStringList { QStringLiteral("cannot print: no printer is configured") });

        // A printer that cannot be opened is named in the reason.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The folder does not exist, so the output file cannot be created and the printer fails to
        // start.
        printer.setOutputFileName(file(QStringLiteral("no such folder/printed.pdf")));
        printer.setPrinterName(QString());
        // Called directly, printDocument() returns the bare reason; it is not the full sentence
        // that the dialog showed above.
        QCOMPARE(viewer->printDocument(printer), QStringLiteral("l'imprimante ne peut pas être ouverte."));
    }
};

// The macro supplies main(). The class with Q_OBJECT is defined in a .cpp file, so moc's output
// has to be included after it or the test would not link.
KIOSK_TEST_MAIN(ViewersTest)
#include "tst_viewers.moc"

/*
 * Runs the split layout page and the test page inside a real window and compares what they report,
 * and in places what they paint, with numbers worked out beforehand. One harness and one local
 * HTTP server serve the whole run, while settings and the frame are made anew around every test
 * row. Most tests follow one path: show() sizes the window and frame and navigates to the page,
 * browser() picks a control of that page by object name, and load() brings a served page into it
 * and waits for its title. browser() reads the page that show() stored, so show() has to succeed
 * first. The last tests navigate to the test page themselves and do without these helpers.
 */
#include "BrowserTestMain.h"
#include "BrowserTestSupport.h"
#include "TestHttpServer.h"

#include "Controls/BrowserControl.h"
#include "Controls/BrowserKeyboard.h"
#include "DataModel/ContentJson.h"
#include "DataModel/Payloads.h"
#include "Dialogs/SiteViewAlert.h"
#include "Pages/LibraryContentPage.h"
#include "Pages/SiteViewPage.h"
#include "Pages/SplitLayout.h"
#include "Pages/TestPage.h"
#include "Settings.h"

#include "OrvoKeyboard/InternalInputService.h"
#include "OrvoKeyboard/KeyboardViewModel.h"
#include "OrvoKeyboard/OnScreenKeyboard.h"
#include "OrvoKeyboard/RelayCommand.h"

#include "platform/Frame.h"
#include "platform/InputInjector.h"

#include <QImage>
#include <QPointingDevice>
#include <QtMath>

using namespace KioskTest;
using namespace VantorelKiosk;
using namespace VantorelKiosk::DataModel;
using Platform::Uri;

namespace {

// Where one browser of a layout stands: as laid out before its turn, its turn, and the part of the
// screen it covers after it; `bandEdge` is the edge of that part where the top of its page shows.
struct Placement
{
    // The object name, which browser() compares exactly.
    QString name;
    // In the canvas's coordinates. It may reach past the canvas: BrowserV1 starts at x = -60 on a
    // 1920 x 1080 canvas, and the turn brings it back inside.
    QRectF laidOut;
    float angle = 0;
    // The centre of the turn in the browser's own coordinates, half its laid out size: 1080 x 960
    // gives (540, 480). A browser that is not turned keeps (0, 0).
    QPointF origin;
    QRectF covered;
    // A turn of 180 puts the page's top at the bottom edge, 90 (clockwise) at the right edge and
    // -90 at the left edge.
    Qt::Edge bandEdge = Qt::TopEdge;
};
using Placements = QList<Placement>;

// The turn as the markup applies it, found by object name and read through its `angle` and
// `origin` properties. Null when no such object exists, so geometry() checks the result before
// reading from it.
QObject *rotationOf(const BrowserControl *browser)
{
    return browser->findChild<QObject *>(QStringLiteral("controlRotation"));
}

// Limits rather than equality, so that a slightly different red still counts. The white page
// background passes the test for red but fails on green and blue.
bool isBand(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

// The centre of the band's pixels inside `area` of the frame, or nothing when the band is not there.
std::optional<QPointF> bandCentre(const QImage &frame, const QRectF &area)
{
    // Rounded outwards to whole pixels, then cut to the frame so that pixel() is never asked for a
    // point outside the image. A null frame leaves an empty rectangle, the loops do not run and
    // the result is nothing.
    const QRect pixels = area.toAlignedRect().intersected(frame.rect());
    double sumX = 0;
    double sumY = 0;
    int count = 0;
    // Every third pixel in both directions, a ninth of the work. The bounds are inclusive because
    // QRect::bottom() and right() name the last pixel, unlike their QRectF namesakes.
    for (int y = pixels.top(); y <= pixels.bottom(); y += 3) {
        for (int x = pixels.left(); x <= pixels.right(); x += 3) {
            if (isBand(frame.pixel(x, y))) {
                sumX += x;
                sumY += y;
                ++count;
            }
        }
    }
    // Fewer than 20 samples, some 180 pixels, are taken as stray red and not as the band. This
    // also keeps the division below away from zero. A band 48 pixels high and 960 wide gives about
    // 16 x 320 = 5120 samples.
    if (count < 20)
        return std::nullopt;
    return QPointF(sumX / count, sumY / count);
}

// Whether `point` lies in the quarter of `area` along `edge`.
bool nearEdge(const QPointF &point, const QRectF &area, Qt::Edge edge)
{
    // A quarter and not the very edge, because the browser's tool bar stands between its top and
    // the page. For BrowserH1 on 1920 x 1080 the covered part ends at y = 540, so the band's
    // centre must lie below 540 - 135 = 405.
    switch (edge) {
    case Qt::TopEdge:
        return point.y() < area.top() + area.height() * 0.25;
    case Qt::BottomEdge:
        return point.y() > area.bottom() - area.height() * 0.25;
    case Qt::LeftEdge:
        return point.x() < area.left() + area.width() * 0.25;
    case Qt::RightEdge:
        return point.x() > area.right() - area.width() * 0.25;
    }
    return false;
}

// An absolute tolerance of a hundredth of a pixel on each number, since a rectangle mapped through
// sine and cosine seldom comes back as exact whole numbers.
bool fuzzyEqual(const QRectF &a, const QRectF &b)
{
    return qAbs(a.x() - b.x()) < 0.01 && qAbs(a.y() - b.y()) < 0.01 && qAbs(a.width() - b.width()) < 0.01
        && qAbs(a.height() - b.height()) < 0.01;
}

// For failure messages, for example "(-60, 60 1080x960)".
QString describe(const QRectF &r)
{
    return QStringLiteral("(%1, %2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

// Lets a whole list of placements be one column of test data. The macro specialises a global
// template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Placements)

// The split layout and its browsers on a real engine, in a window of the canvas's size, against pages
// served on 127.0.0.1: where each browser stands and which way it faces, from the page's numbers and
// from a real frame; touch and keyboard input in turned browsers; the site view page's allowance;
// release when the page is left. The test page's turns and sizes close it.
class tst_SplitLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds these slots by name: a slot ending in _data supplies the rows of its namesake,
    // and init() and cleanup() run around every row, not once per test.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void geometry_data();
    void geometry();
    void sizeChangeKeepsTurns();
    void layoutNamesAreExact_data();
    void layoutNamesAreExact();
    void turnsAddUp();
    void defaultLayout();
    void keyboardButtonGlyphs();
    void keyboardCloseButtonFoldsItsBrowsersKeyboard();
    void tapFollowsLinkInTurnedBrowser_data();
    void tapFollowsLinkInTurnedBrowser();
    void allowance_data();
    void allowance();
    void keyboardsTypeIntoTheirOwnViews();
    void leavingReleasesBrowsers();
    void testPageQuarterTurns_data();
    void testPageQuarterTurns();
    void testPageUpdateSize_data();
    void testPageUpdateSize();

private:
    QString url(const QString &host, const QString &path) const { return m_server->url(host, path); }
    // Returns null when the frame cannot be created or the navigation is refused, so callers check
    // the result before going on.
    SplitLayout *show(const QString &layout, QSize size);
    BrowserControl *browser(const QString &name) const;
    // False when the browser or its web view is missing, so the result of browser() can be passed
    // in unchecked.
    bool load(BrowserControl *browser, const QString &path, const QString &title);

    // Made in initTestCase() and kept for the whole run, as is the server; the data folder below
    // is replaced for each row.
    std::unique_ptr<QuickHarness> m_harness;
    std::unique_ptr<TestHttpServer> m_server;
    std::unique_ptr<DataFolder> m_data;
    // Guarded pointers that own nothing: they turn null when the frame or the page is destroyed,
    // which cleanup() and leavingReleasesBrowsers() rely on.
    QPointer<Platform::Frame> m_frame;
    QPointer<SplitLayout> m_page;
};

void tst_SplitLayout::initTestCase()
{
    m_harness = std::make_unique<QuickHarness>();
    m_server = std::make_unique<TestHttpServer>();
    // Without margins, positions inside a page are plain offsets from its top left corner. The tap
    // test computes with them.
    const QByteArray page = "<style>html, body { margin: 0; height: 100%; background: #fff; }</style>";
    // The fixed red band marks the page's top edge across its full width, and geometry() looks for
    // it in the grabbed frame.
    m_server->page("/band", "band",
        page
            + "<div style='position: fixed; top: 0; left: 0; right: 0; height: 48px; background: "
              "#f00'></div>");
    // The link spans 200 to 500 across and 100 to 220 down, which puts its centre at (350, 160),
    // the point tapFollowsLinkInTurnedBrowser() aims for. Changing these numbers means changing
    // that test too.
    m_server->page("/link", "link",
        page
            + "<a href='/target' style='position: absolute; left: 200px; top: 100px; width: 300px; height: "
              "120px; "
              "display: block; background: #00f'>go</a>");
    m_server->page("/target", "target");
    m_server->page("/start", "start");
    m_server->page("/exact", "exact");
    m_server->page("/form", "form", "<input id='q' autofocus>");
}

void tst_SplitLayout::init()
{
    // The settings are filled before a test creates its page, so the page finds them in place from
    // the start.
    m_data = std::make_unique<DataFolder>();
    m_data->settings().insert(
        SettingsKeys::SiteList, siteListText({ { url(QStringLiteral("site.test"), QStringLiteral("/")) } }));
    m_data->settings().insert(
        SettingsKeys::WhiteList, siteListText({ { QStringLiteral("https://white.test/") } }));
    // Drops the requests of earlier rows, since allowance() judges by what the server was asked
    // for.
    m_server->clearRequests();
}

void tst_SplitLayout::cleanup()
{
    // Order matters here: dialogs first, then the frame, then the objects that were only marked
    // for later deletion, and the data folder last, when the page's objects are gone. Deleting the
    // frame is harmless for a test that never made one, as the pointer is then null.
    closeOpenDialogs();
    delete m_frame.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_data.reset();
}

void tst_SplitLayout::cleanupTestCase()
{
    // Ends the harness while the server still exists. Left to the destructor, members would go in
    // reverse order of declaration, the server before the harness.
    m_harness.reset();
}

SplitLayout *tst_SplitLayout::show(const QString &layout, QSize size)
{
    // The window and the frame get the same size, so the frame's coordinates match those of the
    // grabbed image and of the touch points.
    m_harness->window()->resize(size);
    m_frame = qobject_cast<Platform::Frame *>(m_harness->create("import KioskPlatform\nNavigationFrame {}"));
    if (!m_frame)
        return nullptr;
    m_frame->setSize(size);
    // The layout name travels in the payload as it was given; layoutNamesAreExact() depends on
    // nothing being trimmed or folded on this side.
    auto payload = std::make_shared<SplitLayoutPayload>();
    payload->LayoutMode = layout;
    payload->homeUri = defaultStartAddress();
    if (!m_frame->navigate<SplitLayout>(QVariant::fromValue(payload)))
        return nullptr;
    // Kept in a guarded pointer for browser(), and null if the frame's content is of another type.
    m_page = qobject_cast<SplitLayout *>(m_frame->content());
    return m_page;
}

BrowserControl *tst_SplitLayout::browser(const QString &name) const
{
    // Walks the browsers the page lists itself, so a control that exists but is not listed there
    // is not found.
    for (BrowserControl *b : m_page->browsers()) {
        if (b->objectName() == name)
            return b;
    }
    return nullptr;
}

bool tst_SplitLayout::load(BrowserControl *b, const QString &path, const QString &title)
{
    if (!b || !b->mainWebView())
        return false;
    // Goes straight to the web view under the host site.test, which init() puts on the site list.
    // The title serves as the sign of arrival, so every served page needs one of its own.
    b->mainWebView()->navigate(QUrl(url(QStringLiteral("site.test"), path)));
    return waitForTitle(b->mainWebView(), title, 20000);
}

// The rows cover three layouts in both orientations. A quarter turn needs width and height swapped
// before it. In the vertical layout on 1920 x 1080 each half is 960 x 1080, so a browser is laid
// out as 1080 x 960 and shifted by d = -60 across and 60 down. BrowserV1's centre is then (-60 +
// 540, 60 + 480) = (480, 540), the middle of the left half, and turning about it covers that half
// exactly.
void tst_SplitLayout::geometry_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Placements>("placements");

    // Landscape 1920 x 1080.
    QTest::newRow("horizontal 1920x1080")
        << QStringLiteral("horizontal") << QSize(1920, 1080)
        << Placements { { "BrowserH1", { 0, 0, 1920, 540 }, 180, { 960, 270 }, { 0, 0, 1920, 540 },
                            Qt::BottomEdge },
               { "BrowserH2", { 0, 540, 1920, 540 }, 0, { 0, 0 }, { 0, 540, 1920, 540 }, Qt::TopEdge } };
    // d = (960 - 1080) / 2 = -60
    QTest::newRow("vertical 1920x1080")
        << QStringLiteral("vertical") << QSize(1920, 1080)
        << Placements {
               { "BrowserV1", { -60, 60, 1080, 960 }, 90, { 540, 480 }, { 0, 0, 960, 1080 }, Qt::RightEdge },
               { "BrowserV2", { 900, 60, 1080, 960 }, -90, { 540, 480 }, { 960, 0, 960, 1080 }, Qt::LeftEdge }
           };
    // Half turns need no swap and no shift: the two upper quarters are laid out where they end up,
    // and only the page's direction changes.
    QTest::newRow("quad 1920x1080")
        << QStringLiteral("quad") << QSize(1920, 1080)
        << Placements { { "BrowserQ1", { 0, 0, 960, 540 }, 180, { 480, 270 }, { 0, 0, 960, 540 },
                            Qt::BottomEdge },
               { "BrowserQ2", { 960, 0, 960, 540 }, 180, { 480, 270 }, { 960, 0, 960, 540 }, Qt::BottomEdge },
               { "BrowserQ3", { 0, 540, 960, 540 }, 0, { 0, 0 }, { 0, 540, 960, 540 }, Qt::TopEdge },
               { "BrowserQ4", { 960, 540, 960, 540 }, 0, { 0, 0 }, { 960, 540, 960, 540 }, Qt::TopEdge } };
    // Portrait 1080 x 1920.
    QTest::newRow("horizontal 1080x1920")
        << QStringLiteral("horizontal") << QSize(1080, 1920)
        << Placements { { "BrowserH1", { 0, 0, 1080, 960 }, 180, { 540, 480 }, { 0, 0, 1080, 960 },
                            Qt::BottomEdge },
               { "BrowserH2", { 0, 960, 1080, 960 }, 0, { 0, 0 }, { 0, 960, 1080, 960 }, Qt::TopEdge } };
    // d = (540 - 1920) / 2 = -690
    QTest::newRow("vertical 1080x1920")
        << QStringLiteral("vertical") << QSize(1080, 1920)
        << Placements { { "BrowserV1", { -690, 690, 1920, 540 }, 90, { 960, 270 }, { 0, 0, 540, 1920 },
                            Qt::RightEdge },
               { "BrowserV2", { -150, 690, 1920, 540 }, -90, { 960, 270 }, { 540, 0, 540, 1920 },
                   Qt::LeftEdge } };
    // The same rule with portrait quarters: 540 x 960 each, turned about (270, 480).
    QTest::newRow("quad 1080x1920")
        << QStringLiteral("quad") << QSize(1080, 1920)
        << Placements { { "BrowserQ1", { 0, 0, 540, 960 }, 180, { 270, 480 }, { 0, 0, 540, 960 },
                            Qt::BottomEdge },
               { "BrowserQ2", { 540, 0, 540, 960 }, 180, { 270, 480 }, { 540, 0, 540, 960 }, Qt::BottomEdge },
               { "BrowserQ3", { 0, 960, 540, 960 }, 0, { 0, 0 }, { 0, 960, 540, 960 }, Qt::TopEdge },
               { "BrowserQ4", { 540, 960, 540, 960 }, 0, { 0, 0 }, { 540, 960, 540, 960 }, Qt::TopEdge } };
}

void tst_SplitLayout::geometry()
{
    QFETCH(QString, layout);
    QFETCH(QSize, size);
    QFETCH(Placements, placements);
    SplitLayout *page = show(layout, size);
    QVERIFY(page);
    QCOMPARE(page->layout, layout);
    // The lookups below go by name, so the count is what would show a browser too many.
    QCOMPARE(page->browsers().size(), placements.size());

    for (const Placement &expected : std::as_const(placements)) {
        BrowserControl *b = browser(expected.name);
        QVERIFY2(b, qPrintable(expected.name));
        // Position and size as laid out. The turn is a transform and leaves them alone, which is
        // why BrowserV1 gives (-60, 60 1080x960) here and (0, 0 960x1080) once mapped to the
        // scene.
        const QRectF laidOut(b->x(), b->y(), b->width(), b->height());
        QVERIFY2(fuzzyEqual(laidOut, expected.laidOut), qPrintable(expected.name + describe(laidOut)));
        QCOMPARE(b->rotation(), expected.angle);
        QCOMPARE(b->centerPoint(), QVector3D(float(expected.origin.x()), float(expected.origin.y()), 0));
        // The markup applies exactly that turn...
        QObject *rotation = rotationOf(b);
        QVERIFY(rotation);
        QCOMPARE(rotation->property("angle").toReal(), qreal(expected.angle));
        QCOMPARE(rotation->property("origin").value<QVector3D>().toPointF(), expected.origin);
        // ...and the browser covers exactly its part of the screen.
        const QRectF covered = b->mapRectToScene(QRectF(0, 0, b->width(), b->height()));
        // Mapping gives the bounding box of the turned browser. For quarter and half turns that
        // box is the covered area itself.
        QVERIFY2(fuzzyEqual(covered, expected.covered), qPrintable(expected.name + describe(covered)));
    }

    // In a real frame, the top of each browser's page faces the expected edge of its part.
    for (const Placement &expected : std::as_const(placements))
        QVERIFY2(load(browser(expected.name), QStringLiteral("/band"), QStringLiteral("band")),
            qPrintable(expected.name));
    QImage frame;
    QString missing;
    // The title can arrive before the page is painted, so frames are grabbed until the bands are
    // in place in all browsers. The list of missing ones starts empty on every pass and so
    // describes the last frame seen.
    const bool painted = waitFor(
        [&] {
            frame = m_harness->window()->grabWindow();
            missing.clear();
            for (const Placement &expected : std::as_const(placements)) {
                const auto centre = bandCentre(frame, expected.covered);
                if (!centre || !nearEdge(*centre, expected.covered, expected.bandEdge))
                    missing += expected.name
                        + (centre ? QStringLiteral(" band at %1,%2; ").arg(centre->x()).arg(centre->y())
                                  : QStringLiteral(" no band; "));
            }
            return missing.isEmpty();
        },
        20000);
    if (!painted)
        frame.save(QStringLiteral("/tmp/sl/%1.png")
                       .arg(QString::fromLatin1(QTest::currentDataTag())
                                .replace(QLatin1Char(' '), QLatin1Char('_'))));
    QVERIFY2(painted, qPrintable(missing));
}

void tst_SplitLayout::sizeChangeKeepsTurns()
{
    SplitLayout *page = show(QStringLiteral("vertical"), QSize(1920, 1080));
    QVERIFY(page);
    // Only the frame changes size. Positions and sizes must follow, but the turn must not be made
    // a second time: that would add up to 180 degrees and take the centre from the new size, (960,
    // 270) instead of (540, 480).
    m_frame->setSize(QSize(1080, 1920));
    // d = (540 - 1920) / 2 = -690; the turns and their first centre points stay.
    const struct
    {
        const char *name;
        QRectF laidOut;
        float angle;
    } expected[]
        = { { "BrowserV1", { -690, 690, 1920, 540 }, 90 }, { "BrowserV2", { -150, 690, 1920, 540 }, -90 } };
    for (const auto &e : expected) {
        BrowserControl *b = browser(QString::fromLatin1(e.name));
        QVERIFY(b);
        const QRectF laidOut(b->x(), b->y(), b->width(), b->height());
        QVERIFY2(fuzzyEqual(laidOut, e.laidOut), qPrintable(QString::fromLatin1(e.name) + describe(laidOut)));
        QCOMPARE(b->rotation(), e.angle);
        // Half of the first size, 1080 x 960, although the browser is 1920 x 540 by now.
        QCOMPARE(b->centerPoint(), QVector3D(540, 480, 0));
        QCOMPARE(rotationOf(b)->property("origin").value<QVector3D>(), QVector3D(540, 480, 0));
    }
}

void tst_SplitLayout::layoutNamesAreExact_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("capital") << QStringLiteral("Vertical");
    QTest::newRow("upper case") << QStringLiteral("QUAD");
    QTest::newRow("padded") << QStringLiteral(" horizontal");
    QTest::newRow("empty") << QString();
}

void tst_SplitLayout::layoutNamesAreExact()
{
    QFETCH(QString, name);
    SplitLayout *page = show(name, QSize(1280, 800));
    QVERIFY(page);
    QVERIFY(page->layout.isEmpty());
    QVERIFY(page->browsers().isEmpty());
    // No part of any layout was built, so an unknown name leaves an empty page and not a default
    // one.
    QVERIFY(!page->verticalSplit && !page->quadSplit && !page->horizontalSplit && !page->defaultSplit);
    // A size change with no layout does nothing either.
    m_frame->setSize(QSize(800, 1280));
    QVERIFY(page->browsers().isEmpty());
}

void tst_SplitLayout::turnsAddUp()
{
    SplitLayout *page = show(QStringLiteral("quad"), QSize(1920, 1080));
    QVERIFY(page);
    // This browser starts without a turn, so the sum below comes from the two calls alone.
    BrowserControl *b = browser(QStringLiteral("BrowserQ3"));
    QVERIFY(b);
    // The centre comes from the set size, in single precision.
    b->setWidth(333);
    b->setHeight(201);
    // Angles add up over calls while the centre is half the current size: 333 / 2 = 166.5 and 201
    // / 2 = 100.5.
    b->Rotate(90);
    b->Rotate(90);
    QCOMPARE(b->rotation(), 180.0f);
    QCOMPARE(b->centerPoint(), QVector3D(166.5f, 100.5f, 0));
    QCOMPARE(rotationOf(b)->property("angle").toReal(), 180.0);
}

void tst_SplitLayout::defaultLayout()
{
    SplitLayout *page = show(QStringLiteral("default"), QSize(1920, 1080));
    QVERIFY(page);
    QCOMPARE(page->layout, QStringLiteral("default"));
    QVERIFY(page->defaultSplit && page->defaultSplit->isVisible());
    QVERIFY(page->DBrowser);
    QCOMPARE(page->DBrowser->size(), QSizeF(1920, 1080));
    QCOMPARE(page->DBrowser->rotation(), 0.0f);
    // A second browser, of no set size, turned by a quarter about the canvas's centre.
    const QList<BrowserControl *> browsers = page->browsers();
    QCOMPARE(browsers.size(), 2);
    // The test does not assume an order in the list; whichever is not DBrowser is the added one.
    BrowserControl *added = browsers.at(0) == page->DBrowser ? browsers.at(1) : browsers.at(0);
    QCOMPARE(added->rotation(), 90.0f);
    QCOMPARE(added->centerPoint(), QVector3D(960, 540, 0));
    QVERIFY(added->mainWebView());

    m_frame->setSize(QSize(1080, 1920));
    QCOMPARE(page->DBrowser->size(), QSizeF(1080, 1920));
    // Still half of 1920 x 1080. A centre taken again from the new canvas would be (540, 960).
    QCOMPARE(added->centerPoint(), QVector3D(960, 540, 0));
}

void tst_SplitLayout::keyboardButtonGlyphs()
{
    SplitLayout *page = show(QStringLiteral("vertical"), QSize(1920, 1080));
    QVERIFY(page);
    BrowserControl *b = browser(QStringLiteral("BrowserV1"));
    // The expander carries the folded state. The keyboard inside reports itself visible even while
    // folded, so its visibility says nothing about that state.
    auto *expander = b->element<QQuickItem>(QStringLiteral("kbExpander"));
    auto *button = b->element<QQuickItem>(QStringLiteral("closeBtn"));
    auto *kb = b->element<OrvoKeyboard::OnScreenKeyboard>(QStringLiteral("kb"));
    QVERIFY(expander && button && kb);
    QVERIFY(!expander->property("expanded").toBool());
    QVERIFY(kb->isVisible());
    QCOMPARE(kb->viewModel()->Layout(), OrvoKeyboard::KeyboardLayouts::French);
    // One handler serves both directions: it opens a folded keyboard, folds an open one and sets
    // the button's glyphs to match.
    b->closeBtn_Click();
    QVERIFY(expander->property("expanded").toBool());
    QCOMPARE(button->property("text").toString(), BrowserKeyboard::HideGlyphs);
    b->closeBtn_Click();
    QVERIFY(!expander->property("expanded").toBool());
    QCOMPARE(button->property("text").toString(), BrowserKeyboard::ShowGlyphs);
}

// The keyboard's own close button folds the keyboard of its browser away, and only that one.
void tst_SplitLayout::keyboardCloseButtonFoldsItsBrowsersKeyboard()
{
    SplitLayout *page = show(QStringLiteral("vertical"), QSize(1920, 1080));
    QVERIFY(page);
    const QList<BrowserControl *> pair { browser(QStringLiteral("BrowserV1")),
        browser(QStringLiteral("BrowserV2")) };
    // Both keyboards are opened first, so that the second one staying open means something.
    for (BrowserControl *b : pair)
        b->closeBtn_Click();
    BrowserControl *folded = pair.at(0);
    // The keyboard has a button with the same object name as the browser's own, so this one is
    // looked up beneath the keyboard.
    auto *close = folded->element<OrvoKeyboard::OnScreenKeyboard>(QStringLiteral("kb"))
                      ->findChild<QQuickItem *>(QStringLiteral("closeBtn"));
    QVERIFY(close && close->isVisible());
    // Emits the button's signal by name, with no pointer event. What is tested is the reaction to
    // the signal, not the hit area.
    QMetaObject::invokeMethod(close, "clicked");

    const auto expanded = [](BrowserControl *b) {
        return b->element<QQuickItem>(QStringLiteral("kbExpander"))->property("expanded").toBool();
    };
    const auto buttonText = [](BrowserControl *b) {
        return b->element<QQuickItem>(QStringLiteral("closeBtn"))->property("text").toString();
    };
    QVERIFY(!expanded(folded));
    QCOMPARE(buttonText(folded), BrowserKeyboard::ShowGlyphs);
    QVERIFY(expanded(pair.at(1)));
    QCOMPARE(buttonText(pair.at(1)), BrowserKeyboard::HideGlyphs);
    // Folded, the keyboard's close button changes nothing.
    QMetaObject::invokeMethod(close, "clicked");
    QVERIFY(!expanded(folded));
    QCOMPARE(buttonText(folded), BrowserKeyboard::ShowGlyphs);
}

void tst_SplitLayout::tapFollowsLinkInTurnedBrowser_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("turned");
    QTest::addColumn<QString>("other");
    QTest::newRow("upside down") << QStringLiteral("horizontal") << QStringLiteral("BrowserH1")
                                 << QStringLiteral("BrowserH2");
    QTest::newRow("a quarter turn") << QStringLiteral("vertical") << QStringLiteral("BrowserV1")
                                    << QStringLiteral("BrowserV2");
}

void tst_SplitLayout::tapFollowsLinkInTurnedBrowser()
{
    QFETCH(QString, layout);
    QFETCH(QString, turned);
    QFETCH(QString, other);
    SplitLayout *page = show(layout, QSize(1920, 1080));
    QVERIFY(page);
    BrowserControl *target = browser(turned);
    // The bystander shows the same link page, so a tap that reached it as well would show in its
    // title.
    BrowserControl *bystander = browser(other);
    QVERIFY(load(target, QStringLiteral("/link"), QStringLiteral("link")));
    QVERIFY(load(bystander, QStringLiteral("/link"), QStringLiteral("link")));

    // The link's centre is at (350, 160) in the page, below the browser's tool bar. On the screen it
    // is where the browser's turn about its centre point takes it.
    auto *webGrid = target->findChild<QQuickItem *>(QStringLiteral("webGrid"));
    QVERIFY(webGrid);
    // The web area's offset inside the browser accounts for the tool bar, whose height is not
    // written into the test.
    const QPointF inBrowser = webGrid->position() + QPointF(350, 160);
    const QPointF origin = target->centerPoint().toPointF();
    const double radians = qDegreesToRadians(double(target->rotation()));
    // Rotation about the centre in coordinates where y grows downwards, so a positive angle is
    // clockwise. With the web area at (0, t), BrowserH1 gives d = (-610, t - 110), turned to (610,
    // 110 - t), and the tap lands at (1570, 380 - t). BrowserV1 gives d = (-190, t - 320), turned
    // to (320 - t, -190), and the tap lands at (800 - t, 350).
    const QPointF d = inBrowser - origin;
    const QPointF turnedPoint(d.x() * std::cos(radians) - d.y() * std::sin(radians),
        d.x() * std::sin(radians) + d.y() * std::cos(radians));
    const QPoint onScreen = (target->position() + origin + turnedPoint).toPoint();
    QPointingDevice *touchScreen = QTest::createTouchDevice();
    // Chromium ignores input for a moment after a page is shown: tap until the link is followed.
    QVERIFY(repeatUntilHeard(
        [&] {
            // The sequence is sent when the temporary object ends with its statement, so press and
            // release arrive as two separate events.
            QTest::touchEvent(m_harness->window(), touchScreen).press(0, onScreen);
            QTest::touchEvent(m_harness->window(), touchScreen).release(0, onScreen);
        },
        [&] { return pageTitle(target->mainWebView()) == QLatin1String("target"); }, 300));
    QCOMPARE(
        target->mainWebView()->source(), QUrl(url(QStringLiteral("site.test"), QStringLiteral("/target"))));
    QCOMPARE(pageTitle(bystander->mainWebView()), QStringLiteral("link"));
}

void tst_SplitLayout::allowance_data()
{
    addAllowanceColumns();
    addAllowanceRows(*m_server);
}

void tst_SplitLayout::allowance()
{
    QFETCH(QString, script);
    QFETCH(QString, target);
    QFETCH(bool, allowed);
    SplitLayout *page = show(QStringLiteral("vertical"), QSize(1920, 1080));
    QVERIFY(page);
    BrowserControl *b = browser(QStringLiteral("BrowserV2"));
    QVERIFY(load(b, QStringLiteral("/start"), QStringLiteral("start")));
    // An alert left open before the script runs would make the blocked case pass for nothing.
    QVERIFY(!openAlert());
    QList<QUrl> started;
    // Records attempts, including those that are then refused. Waiting for the target in this list
    // proves that the script did try to navigate before the outcome is judged.
    connect(b->mainWebView(), &Platform::WebView::navigationStarting, this,
        [&](Platform::WebView *, Platform::WebViewNavigationStartingEventArgs *args) {
            started.append(args->url());
        });

    runScript(b->mainWebView(), script);
    QVERIFY(waitFor([&] { return started.contains(QUrl(target)); }));
    if (allowed) {
        QVERIFY(waitForTitle(b->mainWebView(), QStringLiteral("target")));
        QCOMPARE(b->mainWebView()->source(), QUrl(target));
        QVERIFY(!openAlert());
    } else {
        QVERIFY(waitFor([&] { return openAlert() != nullptr; }));
        QCOMPARE(openAlert()->title(), QStringLiteral("Navigation bloquée"));
        QCOMPARE(openAlert()->content(), QStringLiteral("Navigation non autorisée vers cette addresse"));
        // Gives a navigation that slipped through time to change the title or reach the server
        // before both are checked.
        runFor(watchMs);
        QCOMPARE(pageTitle(b->mainWebView()), QStringLiteral("start"));
        // Only the start page's host was asked for anything.
        QCOMPARE(requestsBeyond(*m_server, "site.test"), QStringList());
    }
    // The host of the start address is the browsers' own; nothing else is.
    QVERIFY(b->IsPageAllowed(
        Uri(defaultStartAddress().toQUrl().resolved(QUrl(QStringLiteral("/any?q=1"))).toString())));
    QVERIFY(!b->IsPageAllowed(Uri(QStringLiteral("https://other.example/"))));
}

void tst_SplitLayout::keyboardsTypeIntoTheirOwnViews()
{
    SplitLayout *page = show(QStringLiteral("quad"), QSize(1920, 1080));
    QVERIFY(page);
    const QList<BrowserControl *> pair { browser(QStringLiteral("BrowserQ1")),
        browser(QStringLiteral("BrowserQ4")) };
    for (BrowserControl *b : pair) {
        QVERIFY(load(b, QStringLiteral("/form"), QStringLiteral("form")));
        auto *kb = b->findChild<OrvoKeyboard::OnScreenKeyboard *>(QStringLiteral("kb"));
        QVERIFY(kb && kb->viewModel());
        // This link is what keeps the keyboards apart: each view model must aim at the web view of
        // its own browser.
        QCOMPARE(kb->viewModel()->TargetBox(), b->mainWebView());
        // Chromium drops key input for a short while after a page is shown.
        QVERIFY(pageTakesKeys(b->mainWebView(), QStringLiteral("q")));
    }

    // Two visitors type at once, one on each keyboard.
    const QStringList words { QStringLiteral("upside"), QStringLiteral("upright") };
    // Seven rounds for the longer word. The letters alternate between the keyboards, and in the
    // last round only the second one types, its final "t".
    for (int i = 0; i < 7; ++i) {
        for (int j = 0; j < 2; ++j) {
            if (i < words.at(j).size())
                pair.at(j)
                    ->findChild<OrvoKeyboard::OnScreenKeyboard *>(QStringLiteral("kb"))
                    ->viewModel()
                    ->KeyPressedCommand()
                    ->Execute(QString(words.at(j).at(i)));
        }
        runFor(30);
    }
    const auto value = [](BrowserControl *b) { return fieldValue(b->mainWebView(), QStringLiteral("q")); };
    // 6 + 7 = 13 letters in both fields together. Counting the sum ends the wait even if a letter
    // went to the wrong field; the comparisons below then show which. The extra time lets late or
    // doubled letters appear first.
    QVERIFY(waitFor([&] { return value(pair.at(0)).size() + value(pair.at(1)).size() >= 13; }));
    runFor(watchMs);
    QCOMPARE(value(pair.at(0)), words.at(0));
    QCOMPARE(value(pair.at(1)), words.at(1));
}

void tst_SplitLayout::leavingReleasesBrowsers()
{
    // The keyboards of the pages of earlier tests end their loops with them.
    QVERIFY(waitFor([&] { return OrvoKeyboard::InternalInputService::runningLoops() == 0; }));
    const int loopsBefore = 0;
    SplitLayout *page = show(QStringLiteral("quad"), QSize(1920, 1080));
    QVERIFY(page);
    QList<QPointer<BrowserControl>> browsers;
    QList<QPointer<Platform::WebView>> views;
    // Guarded pointers to browsers and views separately, so a view that outlived its browser would
    // be noticed.
    for (BrowserControl *b : page->browsers()) {
        browsers.append(b);
        views.append(b->mainWebView());
        QVERIFY(b->mainWebView());
    }
    QCOMPARE(browsers.size(), 4);
    // One loop for each of the four keyboards.
    QCOMPARE(OrvoKeyboard::InternalInputService::runningLoops(), loopsBefore + 4);

    // Away to a page without a keyboard: the category page, whose parameter is none.
    QVERIFY(m_frame->navigate<LibraryContentPage>());
    // Objects marked for later deletion are destroyed here and not at some later return to the
    // event loop, so the pointers can be checked at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto &b : std::as_const(browsers))
        QVERIFY(!b);
    for (const auto &v : std::as_const(views))
        QVERIFY(!v);
    QVERIFY(!m_page);
    // Waited for and not compared directly, because the loops may finish after the objects are
    // gone.
    QVERIFY(waitFor([&] { return OrvoKeyboard::InternalInputService::runningLoops() == loopsBefore; }));
}

// The rows fix two steps: the angle divided by 90 is rounded with halves going to the even number,
// then reduced to the remainder by 4 with the sign kept. So 225 gives 2.5 and 2, 450 gives 5 and
// 1, and -450 gives -5 and -1.
void tst_SplitLayout::testPageQuarterTurns_data()
{
    QTest::addColumn<float>("rotation");
    QTest::addColumn<int>("turns");
    QTest::newRow("0") << 0.0f << 0;
    QTest::newRow("half a turn rounds down to even 0") << 45.0f << 0;
    QTest::newRow("one and a half round up to even 2") << 135.0f << 2;
    QTest::newRow("two and a half round down to even 2") << 225.0f << 2;
    QTest::newRow("minus a half rounds to 0") << -45.0f << 0;
    QTest::newRow("just over a half") << 45.01f << 1;
    QTest::newRow("one") << 90.0f << 1;
    QTest::newRow("four is none") << 360.0f << 0;
    QTest::newRow("five") << 450.0f << 1;
    QTest::newRow("minus one keeps its sign") << -90.0f << -1;
    QTest::newRow("minus five") << -450.0f << -1;
}

void tst_SplitLayout::testPageQuarterTurns()
{
    QFETCH(float, rotation);
    QFETCH(int, turns);
    QCOMPARE(TestPage::quarterTurns(rotation), turns);
}

// Half of 1280 x 800 is 640 x 400. Among the rows of style 4, those whose quarter turns come to 1
// or 2 expect it swapped to 400 x 640, and those that come to 0 or -1 expect it as it is. Styles 0
// and 3 leave the size alone.
void tst_SplitLayout::testPageUpdateSize_data()
{
    QTest::addColumn<int>("layoutStyle");
    QTest::addColumn<float>("rotation");
    QTest::addColumn<QSizeF>("size"); // empty: unchanged
    // The page is 1280 x 800.
    QTest::newRow("style 4, a quarter turn") << 4 << 90.0f << QSizeF(400, 640);
    QTest::newRow("style 4, one and a half turns") << 4 << 135.0f << QSizeF(400, 640);
    QTest::newRow("style 4, half a quarter") << 4 << 45.0f << QSizeF(640, 400);
    QTest::newRow("style 4, minus a quarter") << 4 << -90.0f << QSizeF(640, 400);
    QTest::newRow("style 4, a full turn") << 4 << 360.0f << QSizeF(640, 400);
    QTest::newRow("style 0") << 0 << 90.0f << QSizeF();
    QTest::newRow("style 3") << 3 << 90.0f << QSizeF();
}

void tst_SplitLayout::testPageUpdateSize()
{
    QFETCH(int, layoutStyle);
    QFETCH(float, rotation);
    QFETCH(QSizeF, size);
    m_harness->window()->resize(1280, 800);
    m_frame = qobject_cast<Platform::Frame *>(
        m_harness->create("import KioskPlatform\nNavigationFrame { width: 1280; height: 800 }"));
    QVERIFY(m_frame->navigate<TestPage>());
    auto *page = qobject_cast<TestPage *>(m_frame->content());
    QVERIFY(page && page->browser1 && page->browser2);
    QCOMPARE(page->layoutStyle(), 0);
    page->setLayoutStyle(layoutStyle);
    BrowserControl *b = page->browser1;
    // A size that no calculation here yields, so an untouched browser is told apart from a resized
    // one.
    b->setWidth(111);
    b->setHeight(222);
    b->setRotation(rotation);
    page->UpdateSize(b);
    // A default QSizeF counts as empty, which is how a row says that the size must stay.
    QCOMPARE(b->size(), size.isEmpty() ? QSizeF(111, 222) : size);

    // The buttons: browser1 a quarter turn further and resized, browser2 a quarter turn back, both about
    // the centres of their sizes before the turn; reset brings both back to no turn, centres kept.
    b->setRotation(0);
    b->setSize(QSizeF(111, 222));
    page->browser2->setSize(QSizeF(300, 100));
    page->rotate_Click();
    QCOMPARE(b->rotation(), 90.0f);
    // Half of 111 x 222. With style 4 the same click also resizes the browser, and a centre taken
    // after that would be (200, 320), so this pins the order of the two steps.
    QCOMPARE(b->centerPoint(), QVector3D(55.5f, 111, 0));
    QCOMPARE(b->size(), layoutStyle == 4 ? QSizeF(400, 640) : QSizeF(111, 222));
    QCOMPARE(page->browser2->rotation(), -90.0f);
    QCOMPARE(page->browser2->centerPoint(), QVector3D(150, 50, 0));
    page->reset_Click();
    QCOMPARE(b->rotation(), 0.0f);
    QCOMPARE(page->browser2->rotation(), 0.0f);
    QCOMPARE(page->browser2->centerPoint(), QVector3D(150, 50, 0));
}

// The class is declared in a source file, so the code moc generates for it is included below,
// after the full declaration.
KIOSK_BROWSER_TEST_MAIN(tst_SplitLayout)
#include "tst_SplitLayout.moc"

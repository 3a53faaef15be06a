/*
 * Shows the tile page in a real Quick scene and checks how it reacts to stored settings, picture
 * files and a tap. A test writes its settings into the data folder that init() has just made and
 * then calls show(), which builds a frame and navigates it to the page. From initTestCase() on,
 * collect() gathers the page's log lines in g_lines, so a test can ask for silence or for an exact
 * number of complaints. The frame has to go before the data folder, an order that cleanup() keeps.
 * legibleText() needs none of this and calls a static function of the page directly.
 */
#include "BrowserTestMain.h"
#include "BrowserTestSupport.h"

#include "DataModel/ContentJson.h"
#include "Pages/MainPage.h"
#include "Pages/SiteListPage.h"
#include "Pages/SiteViewPage.h"
#include "Settings.h"

#include "platform/Frame.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

using namespace KioskTest;
using namespace VantorelKiosk;
using namespace VantorelKiosk::DataModel;
using Platform::Uri;

namespace {

// Written by collect() and read by the tests. init() empties it, so a count covers a single test
// or data row.
QStringList g_lines;
// The handler that was in force before collect(). While it is null, lines of other categories are
// dropped.
QtMessageHandler g_previousHandler = nullptr;

// Keeps the page's own console lines; every other line passes on.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The category is a C string, so it is compared by content and not by pointer.
    if (context.category && QLatin1String(context.category) == QLatin1String("kiosk.sitelist"))
        g_lines.append(message);
    else if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// Gives the text of a two-site list in the form the SiteList setting holds. The first site has
// styles of its own and the second is left as constructed, so a test sees whether the page treats
// both alike.
QString storedSites()
{
    ContentList list;
    auto first = std::make_shared<Site>(Uri(QStringLiteral("http://one.test/")), QStringLiteral("Un"));
    // Styles of their own, which the page's settings replace.
    first->setBackground(Color::fromArgb(255, 200, 0, 0));
    first->setForeground(Color::fromArgb(255, 0, 200, 0));
    first->setFontFamily(QStringLiteral("Serif"));
    first->setRadius(9);
    list.append(first);
    list.append(std::make_shared<Site>(Uri(QStringLiteral("http://two.test/deux")), QStringLiteral("Deux")));
    return ContentJson::writeTaggedList(&list);
}

// The store keeps texts and numbers.
void store(const QString &key, const QVariant &value)
{
    // A variant counts as a number only if it holds exactly a double: QVariant(3.0) is stored as
    // the number 3, while an int would end up as text.
    auto &settings = Platform::ApplicationData::current().localSettings();
    if (value.metaType() == QMetaType::fromType<double>())
        settings.insert(key, value.toDouble());
    else
        settings.insert(key, value.toString());
}

QQuickItem *tileAt(QQuickItem *grid, int index)
{
    // Stays null when the grid has no item at that index yet, and also when the call cannot be
    // made. Callers therefore wait for a tile before they use it.
    QQuickItem *item = nullptr;
    QMetaObject::invokeMethod(grid, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index));
    return item;
}

} // namespace

// The site tiles page on a temporary data folder: what it makes of the tile settings (present,
// absent or of the wrong form), its pictures, and where a tap on a tile leads.
class tst_SiteListPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void noListShowsNoTiles();
    void tileStyles_data();
    void tileStyles();
    void columnMax_data();
    void columnMax();
    void wrongFormCostsThatValue_data();
    void wrongFormCostsThatValue();
    void pictures_data();
    void pictures();
    void tapOpensBrowserInShellFrame();
    void legibleText_data();
    void legibleText();

private:
    SiteListPage *show();

    // Lives from initTestCase() to cleanupTestCase(), so the tests share one window.
    std::unique_ptr<QuickHarness> m_harness;
    // Replaced for each test or data row, and released after the frame.
    std::unique_ptr<DataFolder> m_data;
    // Becomes null when the frame is deleted. cleanup() may then delete it without a check, even
    // if a test failed before show() made one.
    QPointer<Platform::Frame> m_frame;
};

void tst_SiteListPage::initTestCase()
{
    m_harness = std::make_unique<QuickHarness>();
    // Installed after the harness is built, so lines logged while it starts are not collected.
    g_previousHandler = qInstallMessageHandler(collect);
}

// Runs before each data row too, so rows share neither settings nor collected lines.
void tst_SiteListPage::init()
{
    m_data = std::make_unique<DataFolder>();
    g_lines.clear();
}

void tst_SiteListPage::cleanup()
{
    delete m_frame.data();
    // Objects released with deleteLater() wait for the event loop. Sending those events here
    // destroys them while the data folder still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_data.reset();
}

void tst_SiteListPage::cleanupTestCase()
{
    qInstallMessageHandler(g_previousHandler);
    m_harness.reset();
}

// Navigates a new 1280 by 800 frame to the page. The result is null if the frame, the navigation
// or the cast fails, so callers check it first. Settings have to be stored before this call to be
// seen by the page.
SiteListPage *tst_SiteListPage::show()
{
    m_frame = qobject_cast<Platform::Frame *>(
        m_harness->create("import KioskPlatform\nNavigationFrame { width: 1280; height: 800 }"));
    if (!m_frame || !m_frame->navigate<SiteListPage>())
        return nullptr;
    return qobject_cast<SiteListPage *>(m_frame->content());
}

// An absent list leaves siteList null, not empty, while the grid still exists and counts 0. The
// font is read all the same, and absence is no error, so nothing is logged.
void tst_SiteListPage::noListShowsNoTiles()
{
    m_data->settings().insert(SettingsKeys::TileFontFamily, QStringLiteral("Lato"));
    SiteListPage *page = show();
    QVERIFY(page);
    QVERIFY(!page->siteList);
    auto *grid = page->element<QQuickItem>(QStringLiteral("tileGrid"));
    QVERIFY(grid);
    QCOMPARE(grid->property("count").toInt(), 0);
    QCOMPARE(page->fontFamily, QStringLiteral("Lato"));
    QVERIFY(g_lines.isEmpty());
}

void tst_SiteListPage::tileStyles_data()
{
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<Color>("background");
    QTest::addColumn<Color>("foreground");
    QTest::addColumn<QString>("font");
    QTest::addColumn<double>("radius");

    // A default-constructed Color is what a site is expected to carry when no colour was stored.
    const Color none;
    // storedSites() gives its first site Serif and a radius of 9, yet this row expects Arial and
    // 0: the page's values replace a site's own even when nothing is stored.
    QTest::newRow("none stored: the initial values, whatever the sites held")
        << QVariantMap {} << none << none << QStringLiteral("Arial") << 0.0;
    QTest::newRow("empty font") << QVariantMap { { SettingsKeys::TileFontFamily,
        QString(QLatin1String("")) } }
                                << none << none << QStringLiteral("Arial") << 0.0;
    const Color navy = Color::fromArgb(255, 10, 20, 90);
    const Color white = Color::fromArgb(255, 255, 255, 255);
    // Colours and the radius are written through ContentJson, the font name as plain text. The
    // page expects each key in that form.
    QTest::newRow("all stored") << QVariantMap { { SettingsKeys::TileBackground,
                                                     ContentJson::writeColor(navy) },
        { SettingsKeys::TileForeground, ContentJson::writeColor(white) },
        { SettingsKeys::TileFontFamily, QStringLiteral("Lato") },
        { SettingsKeys::TileRadius, ContentJson::writeNumber(14.5) } }
                                << navy << white << QStringLiteral("Lato") << 14.5;
    // One stored value must not disturb the other three, which keep their initial values.
    QTest::newRow("background alone")
        << QVariantMap { { SettingsKeys::TileBackground, ContentJson::writeColor(navy) } } << navy << none
        << QStringLiteral("Arial") << 0.0;
}

// Checks the styles twice: on the site objects of the page, then on the items the grid made from
// them.
void tst_SiteListPage::tileStyles()
{
    QFETCH(QVariantMap, settings);
    QFETCH(Color, background);
    QFETCH(Color, foreground);
    QFETCH(QString, font);
    QFETCH(double, radius);
    m_data->settings().insert(SettingsKeys::SiteList, storedSites());
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        store(it.key(), it.value());
    SiteListPage *page = show();
    QVERIFY(page && page->siteList);
    QCOMPARE(page->siteList->size(), 2);
    for (qsizetype i = 0; i < page->siteList->size(); ++i) {
        const auto site = page->siteList->atAs<Site>(i);
        QCOMPARE(site->background(), background);
        QCOMPARE(site->foreground(), foreground);
        QCOMPARE(site->fontFamily(), font);
        QCOMPARE(site->radius(), radius);
    }
    // The tiles show those styles.
    auto *grid = page->element<QQuickItem>(QStringLiteral("tileGrid"));
    // Tiles are created after the page is shown. Once the second one exists, the first is taken
    // without a further wait.
    QVERIFY(waitFor([&] { return tileAt(grid, 1) != nullptr; }));
    QCOMPARE(grid->property("count").toInt(), 2);
    // The grid's item is a wrapper; its first child carries the colour and the radius.
    QQuickItem *tile = tileAt(grid, 0)->childItems().value(0);
    QVERIFY(tile);
    QCOMPARE(tile->property("color").value<QColor>(), background.toQColor());
    QCOMPARE(tile->property("radius").toDouble(), radius);
    QVERIFY(tile->height() >= 48 && tile->width() >= 48);
    QVERIFY(g_lines.isEmpty());
}

void tst_SiteListPage::columnMax_data()
{
    QTest::addColumn<QString>("stored"); // null: absent
    QTest::addColumn<double>("columnMax");
    QTest::addColumn<int>("columns"); // on a page 1280 wide
    // The maximum is a ceiling and not the count: with 6 allowed, the width of 1280 gives 5
    // columns, whereas a maximum of 2 gives 2.
    QTest::newRow("absent") << QString() << 6.0 << 5;
    QTest::newRow("two") << QStringLiteral("2") << 2.0 << 2;
    // columnMax() reports the 0 as stored; it is the grid that never goes below one column here.
    QTest::newRow("zero still shows one column") << QStringLiteral("0") << 0.0 << 1;
}

void tst_SiteListPage::columnMax()
{
    QFETCH(QString, stored);
    QFETCH(double, columnMax);
    QFETCH(int, columns);
    m_data->settings().insert(SettingsKeys::SiteList, storedSites());
    if (!stored.isNull())
        m_data->settings().insert(SettingsKeys::ColumnMax, stored);
    SiteListPage *page = show();
    QVERIFY(page);
    QCOMPARE(page->columnMax(), columnMax);
    auto *grid = page->element<QQuickItem>(QStringLiteral("tileGrid"));
    QCOMPARE(grid->property("columns").toInt(), columns);
    QVERIFY(g_lines.isEmpty());
}

// Each row stores one value in a form the page must refuse. Both the text and the stored type
// matter, since store() keeps doubles as numbers.
void tst_SiteListPage::wrongFormCostsThatValue_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("columnMax not a number")
        << SettingsKeys::ColumnMax << QVariant(QStringLiteral("beaucoup"));
    // Three would be a fine maximum, but it is refused as a number because this key is read as
    // text, like the "2" in columnMax_data().
    QTest::newRow("columnMax stored as a number") << SettingsKeys::ColumnMax << QVariant(3.0);
    QTest::newRow("siteList not a list")
        << SettingsKeys::SiteList << QVariant(QStringLiteral("{\"$values\": 3}"));
    // Valid JSON, yet not a list. It has to be reported, unlike a key that is absent.
    QTest::newRow("siteList null") << SettingsKeys::SiteList << QVariant(QStringLiteral("null"));
    QTest::newRow("tileBackground not a colour")
        << SettingsKeys::TileBackground << QVariant(QStringLiteral("\"red\""));
    QTest::newRow("tileRadius not a number") << SettingsKeys::TileRadius << QVariant(QStringLiteral("[1]"));
    QTest::newRow("tileFontFamily a number") << SettingsKeys::TileFontFamily << QVariant(12.0);
    QTest::newRow("logoFile a number") << SettingsKeys::LogoFile << QVariant(1.0);
}

// One bad value costs only itself: one log line naming its key, and that value at its initial
// state. The other checked keys, apart from the foreground and the list, are never stored, so the
// same expectations hold for each row.
void tst_SiteListPage::wrongFormCostsThatValue()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    if (key != SettingsKeys::SiteList)
        m_data->settings().insert(SettingsKeys::SiteList, storedSites());
    // A good value beside the bad one. Reading it back proves that the page did not give up on the
    // settings at the first error.
    m_data->settings().insert(
        SettingsKeys::TileForeground, ContentJson::writeColor(Color::fromArgb(255, 1, 2, 3)));
    store(key, value);
    SiteListPage *page = show();
    QVERIFY(page);
    // The image task has to end before the lines are counted, or one logged during it could be
    // missed.
    QVERIFY(KioskTest::waitFor(page->loadImagesTask()));
    QCOMPARE(g_lines.size(), 1);
    QVERIFY2(g_lines.first().contains(key), qPrintable(g_lines.first()));
    // The other values are in force; this one has its initial value.
    QCOMPARE(page->foregroundColor, Color::fromArgb(255, 1, 2, 3));
    QCOMPARE(page->columnMax(), 6.0);
    QCOMPARE(page->backgroundColor, Color());
    QCOMPARE(page->radius, 0.0);
    // Null here, although tileStyles() finds Arial on the sites: the default font is given to the
    // sites and not kept in the page's field.
    QVERIFY(page->fontFamily.isNull());
    QVERIFY(page->logoSource().isEmpty());
    QCOMPARE(bool(page->siteList), key != SettingsKeys::SiteList);
}

void tst_SiteListPage::pictures_data()
{
    QTest::addColumn<QString>("logo"); // the stored name; null: not stored
    QTest::addColumn<QByteArray>("logoBytes"); // written under that name; null: no file
    QTest::addColumn<bool>("logoShown");
    QTest::addColumn<int>("lines");

    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // The picture is encoded in memory, so the test needs no image file of its own.
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
    }
    QTest::newRow("readable logo") << QStringLiteral("logo.png") << png << true << 0;
    QTest::newRow("no logo stored") << QString() << QByteArray() << false << 0;
    QTest::newRow("logo file missing") << QStringLiteral("absent.png") << QByteArray() << false << 1;
    QTest::newRow("logo not a picture")
        << QStringLiteral("logo.png") << QByteArray("not a picture") << false << 1;
    QTest::newRow("logo name outside the folder") << QStringLiteral("../logo.png") << png << false << 1;
}

void tst_SiteListPage::pictures()
{
    QFETCH(QString, logo);
    QFETCH(QByteArray, logoBytes);
    QFETCH(bool, logoShown);
    QFETCH(int, lines);
    if (!logo.isNull())
        m_data->settings().insert(SettingsKeys::LogoFile, logo);
    if (!logoBytes.isNull()) {
        // fileName() drops the folder part, so for "../logo.png" the file is written as logo.png
        // inside the data folder.
        QFile file(m_data->localFolder() + QLatin1Char('/') + QFileInfo(logo).fileName());
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(logoBytes) == logoBytes.size());
    }
    SiteListPage *page = show();
    QVERIFY(page);
    auto *logoImage = page->element<QQuickItem>(QStringLiteral("logoImage"));
    auto *backgroundImage = page->element<QQuickItem>(QStringLiteral("backgroundImage"));
    QVERIFY(logoImage && backgroundImage);
    QVERIFY(KioskTest::waitFor(page->loadImagesTask()));
    // These are the numbers of Image.status in QML, read here through property() as plain
    // integers.
    constexpr int Ready = 1;
    constexpr int Loading = 2;
    // An image that has not begun to load passes this wait as well, so a logo that should appear
    // needs the second wait for Ready.
    QVERIFY(waitFor([&] { return logoImage->property("status").toInt() != Loading; }));
    if (logoShown)
        QVERIFY(waitFor([&] { return logoImage->property("status").toInt() == Ready; }));
    else
        runFor(100); // a logo refused does not show up late
    QCOMPARE(logoImage->property("status").toInt() == Ready, logoShown);
    // A file that exists but is no picture still sets logoFile; it is the image that fails. The
    // row "logo not a picture" thus expects a file, no logo on screen and one log line.
    QCOMPARE(page->logoFile.has_value(), !logoBytes.isNull() && !logo.startsWith(QLatin1String("..")));
    QCOMPARE(g_lines.size(), lines);
    // No background was stored.
    QVERIFY(page->backgroundSource().isEmpty());
    QVERIFY(!page->backgroundFile);
}

// Uses two frames to tell them apart: a tap must navigate the shell's frame from MainPageFrame(),
// and must leave the frame that holds the tile page as it is.
void tst_SiteListPage::tapOpensBrowserInShellFrame()
{
    m_data->settings().insert(SettingsKeys::SiteList, storedSites());
    // Two sites and no media: the shell opens the library in its frame.
    auto *root = qobject_cast<Platform::Frame *>(
        m_harness->create("import KioskPlatform\nNavigationFrame { width: 1280; height: 800 }"));
    QVERIFY(root && root->navigate<MainPage>());
    Platform::Frame *shellFrame = MainPage::MainPageFrame();
    QVERIFY(shellFrame);
    // The tile page stands in a frame of its own.
    SiteListPage *page = show();
    QVERIFY(page);

    // The page passes itself as the clicked item, an object that is not a Site.
    page->tileGrid_ItemClick(page); // not a site: nothing happens
    QVERIFY(!qobject_cast<SiteViewPage *>(shellFrame->content()));

    auto *grid = page->element<QQuickItem>(QStringLiteral("tileGrid"));
    QVERIFY(waitFor([&] { return tileAt(grid, 1) != nullptr; }));
    QQuickItem *tile = tileAt(grid, 1);
    // The click is sent to the window, so the tile's centre is converted from the tile's own
    // coordinates to those of the scene.
    const QPoint centre = tile->mapToScene(QPointF(tile->width() / 2, tile->height() / 2)).toPoint();
    QTest::mouseClick(m_harness->window(), Qt::LeftButton, Qt::NoModifier, centre);
    QVERIFY(waitFor([&] { return qobject_cast<SiteViewPage *>(shellFrame->content()) != nullptr; }));
    // The address of the second site arrives as the navigation parameter, which shows that the
    // tile passed on its own site.
    QCOMPARE(shellFrame->currentParameter().value<Uri>(), Uri(QStringLiteral("http://two.test/deux")));
    QCOMPARE(m_frame->content(), page);
    // cleanup() deletes only m_frame, so this second frame has to be deleted here.
    delete root;
}

void tst_SiteListPage::legibleText_data()
{
    QTest::addColumn<QColor>("foreground");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("shown");
    // Both colours are fully transparent, so the light page shows through the tile and black is
    // the readable choice.
    QTest::newRow("nothing stored: dark text on the light page")
        << QColor(0, 0, 0, 0) << QColor(0, 0, 0, 0) << QColor(Qt::black);
    QTest::newRow("white on navy kept") << QColor(Qt::white) << QColor(10, 20, 90) << QColor(Qt::white);
    // The greys, 112 and 64 of 255, lie too close together. The background is nearer to black, so
    // the text becomes white.
    QTest::newRow("grey on grey: white on the dark tile")
        << QColor(0x70, 0x70, 0x70) << QColor(0x40, 0x40, 0x40) << QColor(Qt::white);
    // Black at alpha 20 of 255 over white comes out at about 235, hardly visible, so opaque black
    // is expected instead.
    QTest::newRow("faint text on white") << QColor(0, 0, 0, 20) << QColor(Qt::white) << QColor(Qt::black);
}

void tst_SiteListPage::legibleText()
{
    QFETCH(QColor, foreground);
    QFETCH(QColor, background);
    QFETCH(QColor, shown);
    // The third argument, a light grey, stands for the page behind the tile and matters where the
    // background is transparent.
    QCOMPARE(SiteListPage::legibleTextColor(foreground, background, QColor(0xf3, 0xf4, 0xf6)), shown);
}

KIOSK_BROWSER_TEST_MAIN(tst_SiteListPage)
#include "tst_SiteListPage.moc"

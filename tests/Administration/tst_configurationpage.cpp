/*
 * Drives the administration page against a temporary data folder, through its click handlers,
 * dialogs and controls, then checks what the page shows, which page the shell moves to and what
 * lies on disk. Test data travels from the settings store, filled before the page opens, through
 * the page's loaders into controls found by object name, and back to the store and treeData.xml on
 * a confirmed validation. The shared fixture is rebuilt for each run, so what one test leaves in
 * its folder is not seen by the next. A test that puts something in the store or the local folder
 * for the page to load must do so before openPage(). Leaving the page destroys it, so tests that
 * touch it after a save hold a guarded pointer.
 */
#include "MediaSamples.h"
#include "TestMain.h"

#include "App.h"
#include "Pages/ConfigurationPage.h"
#include "Pages/MainPage.h"
#include "Settings.h"

#include "Controls/ContentCard.h"
#include "Controls/Pivot.h"
#include "Controls/VisualTree.h"
#include "DataModel/ContentJson.h"
#include "DataModel/TreeFile.h"

#include "OrvoKeyboard/KeyboardViewModel.h"
#include "OrvoKeyboard/OnScreenKeyboard.h"

#include "platform/ContentDialog.h"
#include "platform/FileOpenPicker.h"
#include "platform/Frame.h"
#include "platform/FullTrustProcessLauncher.h"
#include "platform/PackageVersion.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

using namespace VantorelKiosk;
using namespace VantorelKiosk::DataModel;
namespace Samples = KioskTest::MediaSamples;

namespace {

// Page type names as the frame reports them in sourcePageTypeName(). The save() table uses these
// same strings as its expected page, so they are compared as plain text.
const QString Library = QStringLiteral("VantorelKiosk::LibraryPage");
const QString SiteView = QStringLiteral("VantorelKiosk::SiteViewPage");
const QString Admin = QStringLiteral("VantorelKiosk::ConfigurationPage");

// Builds the JSON text of a site list numbered from 1: sites(2) holds site1 and site2, sites(0)
// gives "[]". A longer list starts with the same entries as a shorter one, which save() relies on
// when it tops up a stored list.
QString sites(int count)
{
    QStringList entries;
    for (int i = 0; i < count; ++i)
        entries
            << QStringLiteral("{\"Address\":\"https://site%1.example/\",\"Title\":\"Site %1\"}").arg(i + 1);
    return QLatin1Char('[') + entries.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Writes test values with the type they should have in the store. A double stays a number and any
// other type becomes text, so QVariant(30.0) is stored as a number while QVariant("120") stays a
// text. The wrong-type rows of wrongFormValues depend on this difference.
void store(Platform::ApplicationDataContainer &settings, const QVariantMap &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it->typeId() == QMetaType::Double)
            settings.insert(it.key(), it->toDouble());
        else
            settings.insert(it.key(), it->toString());
    }
}

// A file that cannot be opened and an empty file both give an empty array, so a comparison with
// QByteArray() holds for either.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns null if the file cannot be opened; otherwise the result is whatever ReadTreeFile makes
// of it.
ContentListPtr readTree(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return ReadTreeFile(file);
}

// Depth-first search through the visual tree, which also reaches the delegates a view creates. The
// root itself is not tested and the first match in child order wins. A null root gives null, so
// the result of a failed lookup can be passed straight in.
QQuickItem *findItem(QQuickItem *root, const std::function<bool(QQuickItem *)> &match)
{
    if (!root)
        return nullptr;
    for (QQuickItem *child : root->childItems()) {
        if (match(child))
            return child;
        if (QQuickItem *found = findItem(child, match))
            return found;
    }
    return nullptr;
}

// Clicks the centre of an item. The centre is mapped to scene coordinates because mouseClick
// expects a position in the window: an unscaled 40 by 20 item at (100, 50) is clicked at (120,
// 60).
void tap(QQuickWindow *window, QQuickItem *item)
{
    // On a null item this records the failure and returns from tap(), not from the test that
    // called it.
    QVERIFY(item);
    QTest::mouseClick(window, Qt::LeftButton, {},
        item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

} // namespace

// Qt Test runs the private slots as tests, with init() before and cleanup() after each of them,
// and again for each row of a table. A slot whose name ends in _data fills the table that its
// namesake reads with QFETCH.
class TestConfigurationPage : public QObject
{
    Q_OBJECT
private:
    // Folder that holds the settings store and the local folder of one run. Created first and
    // released last, as the app reads and writes in it until it is gone.
    std::unique_ptr<KioskTest::DataFolder> data;
    // Owner of the window that receives clicks and focus; it also builds small QML items for tests
    // that need no page.
    std::unique_ptr<KioskTest::QuickHarness> harness;
    // Rebuilt for each run. It shows nothing until launch() is called.
    std::unique_ptr<App> app;

    // Asks MainPage on each call, so the shell must have been launched; openPage() takes care of
    // that when needed.
    static Platform::Frame *frame() { return MainPage::MainPageFrame(); }
    // Path of a file in the local folder, where treeData.xml and the copied logo are expected.
    QString localPath(const QString &name) const { return data->localFolder() + QLatin1Char('/') + name; }

    // Kept apart from openPage() so a test can act on the shell before the administration page
    // opens: save() sets the configuration button in between, and administratorRoad() starts on
    // the library page.
    void launch() { app->onLaunched(Platform::LaunchActivatedEventArgs { false, QString() }); }

    // The administration page as the shell shows it, with its loaders done.
    ConfigurationPage *openPage()
    {
        // Launches only if there is no main page yet, so a test that already launched keeps the
        // shell state it prepared.
        if (!MainPage::Current())
            launch();
        frame()->navigate<ConfigurationPage>();
        // Null if the frame ended up with another page. The callers check the result before using
        // it.
        auto *page = qobject_cast<ConfigurationPage *>(frame()->content());
        if (page) {
            // The page fills its fields and lists in these tasks. Without the waits, a check could
            // read a control too early, or a late loader could overwrite a value the test has just
            // typed.
            KioskTest::waitFor(page->initFilesTask());
            KioskTest::waitFor(page->initTreeTask());
            KioskTest::waitFor(page->loadImagesTask());
        }
        return page;
    }

    // Looks up a visual element by object name. Tests then read and write its QML properties as
    // text-named properties, so no control class is needed here.
    static QQuickItem *named(ConfigurationPage *page, const char *name)
    {
        return page->element<QQuickItem>(QString::fromLatin1(name));
    }

    // Validation confirmed in its dialog; returns once the save has finished. The page may be gone by
    // then (the save left it), so its task is only looked at while the page is there.
    static bool validate(ConfigurationPage *page)
    {
        // Turns null when the page is destroyed, which ends the wait below without touching a dead
        // object.
        QPointer<ConfigurationPage> guard = page;
        page->validerBtn_Click();
        // The open dialog must be the one this page tracks, so that a dialog opened by something
        // else is not confirmed by mistake.
        auto *dialog = Platform::ContentDialog::openDialog();
        if (!dialog || dialog != page->currentConfirmDialog())
            return false;
        dialog->clickPrimaryButton();
        // True means that the save has ended, not that it succeeded: a refused password and a
        // failed file step also give true. Callers tell success from failure by the page shown,
        // the error text or the store. After 20 seconds without an end the result is false.
        return QTest::qWaitFor([&] { return !guard || guard->saveTask().isReady(); }, 20000);
    }

    // Confirms the cancel dialog. There is no save task to wait for, so the result says only that
    // the dialog was confirmed; the caller waits for the page change itself.
    static bool cancel(ConfigurationPage *page)
    {
        page->annulerBtn_Click();
        auto *dialog = Platform::ContentDialog::openDialog();
        if (!dialog || dialog != page->currentConfirmDialog())
            return false;
        dialog->clickPrimaryButton();
        return true;
    }

private slots:
    // Runs before each test and each table row. The picker script is set through a static function
    // and belongs to no fixture object, so it is emptied here as well as in cleanup().
    void init()
    {
        data = std::make_unique<KioskTest::DataFolder>();
        harness = std::make_unique<KioskTest::QuickHarness>();
        app = std::make_unique<App>();
        Platform::FileOpenPicker::setScript({});
    }
    // Undoes the static state first, then closes a dialog left open by a test that stopped early,
    // while the app behind it still exists.
    void cleanup()
    {
        Platform::FileOpenPicker::setScript({});
        Platform::FullTrustProcessLauncher::setCompanionExecutable({});
        if (auto *dialog = Platform::ContentDialog::openDialog())
            dialog->hide();
        // Reverse order of init(): the app goes before the window and the folder it works with.
        app.reset();
        harness.reset();
        data.reset();
    }

    // With nothing stored, the page must show its defaults, and a save without any edit must write
    // those same defaults in the types that the page can read back.
    void defaultsOfAnEmptyStore()
    {
        ConfigurationPage *page = openPage();
        QVERIFY(page);
        // The timeout is a text and the bar size is a number, on screen as in the store. Their
        // checks after the save keep the same difference.
        QCOMPARE(named(page, "inactivity")->property("text").toString(), QStringLiteral("300"));
        QCOMPARE(named(page, "slider1")->property("value").toDouble(), 100.0);
        QCOMPARE(named(page, "fontList")->property("currentText").toString(), QStringLiteral("Arial"));
        // The tile style keeps the markup's values.
        QCOMPARE(named(page, "buttonColorPicker")->property("color").value<QColor>(),
            QColor(QStringLiteral("#ff1565c0")));
        QCOMPARE(named(page, "textColorPicker")->property("color").value<QColor>(), QColor(Qt::white));
        QCOMPARE(named(page, "radiusSlider")->property("value").toDouble(), 8.0);
        QCOMPARE(named(page, "columnNumber")->property("value").toInt(), 6);
        QCOMPARE(named(page, "kioskToggle")->property("checked").toBool(), false);
        QCOMPARE(named(page, "logoPathBox")->property("text").toString(), QString());
        // The lists must exist even with nothing stored: an empty list is expected, not a null
        // one.
        for (ContentList *list : { page->siteListModel(), page->whiteListModel(), page->imageListModel(),
                 page->videoListModel(), page->pdfListModel(), page->kioskContentModel() }) {
            QVERIFY(list);
            QCOMPARE(list->count(), 0);
        }
        // An invalid logoFile means that no logo was picked in this session. The save then leaves
        // the logo key alone.
        QVERIFY(!page->logoFile.isValid());
        // These folders must be there once the page is open, before anything is imported into
        // them.
        for (const char *folder : { "imageFolder", "videoFolder", "pdfFolder", "thumbs" })
            QVERIFY2(QFileInfo(localPath(QString::fromLatin1(folder))).isDir(), folder);
        // The first save writes every key, the tile style among them.
        QVERIFY(validate(page));
        auto &settings = data->settings();
        QCOMPARE(settings.value(SettingsKeys::Timeout), QVariant(QStringLiteral("300")));
        QCOMPARE(settings.value(SettingsKeys::BarSize), QVariant(100.0));
        QCOMPARE(settings.value(SettingsKeys::TileFontFamily), QVariant(QStringLiteral("Arial")));
        // The colour is decoded before it is compared, so the test does not depend on how the JSON
        // text is laid out. The expected value is the markup's #ff1565c0 split into alpha 255, red
        // 0x15, green 0x65 and blue 0xc0.
        QCOMPARE(ContentJson::readColor(settings.value(SettingsKeys::TileBackground).toString()),
            Color::fromArgb(255, 0x15, 0x65, 0xc0));
        QCOMPARE(ContentJson::readColor(settings.value(SettingsKeys::TileForeground).toString()),
            Color::fromArgb(255, 255, 255, 255));
        // Radius and columns are stored as JSON text, not as a number like the bar size, so they
        // are read back with readNumber.
        QCOMPARE(ContentJson::readNumber(settings.value(SettingsKeys::TileRadius).toString()), 8.0);
        QCOMPARE(ContentJson::readNumber(settings.value(SettingsKeys::ColumnMax).toString()), 6.0);
        // Password, mode and logo stay absent because no password was typed, the switch was not
        // moved and no logo was picked. A plain save must not invent values for them.
        QVERIFY(!settings.contains(SettingsKeys::Password));
        QVERIFY(!settings.contains(SettingsKeys::Mode));
        QVERIFY(!settings.contains(SettingsKeys::LogoFile));
        // The tree file is written even when the tree is empty, and it must read back as a list of
        // zero items.
        QCOMPARE(readTree(localPath(QStringLiteral("treeData.xml")))->count(), 0);
    }

    // Fills the store with valid values that differ from the defaults, so a key the page failed to
    // read would show up as a default.
    void everyStoredKeyIsShown()
    {
        // The picture must exist before the page opens, since a stored logo name without its file
        // is ignored and the path box stays empty.
        QVERIFY(Samples::writePicture(localPath(QStringLiteral("logo.png")), QSize(64, 32)));
        store(data->settings(),
            { { "timeout", "45" }, { "barSize", 150.0 }, { "tileFontFamily", "Lato" },
                { "tileBackground", ContentJson::writeColor(Color::fromArgb(200, 10, 20, 30)) },
                { "tileForeground", ContentJson::writeColor(Color::fromArgb(255, 1, 2, 3)) },
                { "tileRadius", "12" }, { "columnMax", "4" }, { "siteList", sites(2) },
                { "whiteList", sites(3) },
                { "imageList", "[{\"Path\":\"/p/a.jpg\",\"FileName\":\"a.jpg\"}]" }, { "videoList", "[]" },
                { "pdfList",
                    "[{\"Path\":\"/p/b.pdf\",\"FileName\":\"b.pdf\"},{\"Path\":\"/p/"
                    "c.pdf\",\"FileName\":\"c.pdf\"}]" },
                { "logoFile", "logo.png" }, { "mode", "kill" } });
        ConfigurationPage *page = openPage();
        QVERIFY(page);
        QCOMPARE(named(page, "inactivity")->property("text").toString(), QStringLiteral("45"));
        QCOMPARE(named(page, "slider1")->property("value").toDouble(), 150.0);
        QCOMPARE(named(page, "fontList")->property("currentText").toString(), QStringLiteral("Lato"));
        // The argument order differs between the two types: Color::fromArgb(200, 10, 20, 30) has
        // alpha first, QColor(10, 20, 30, 200) has it last. Both are the same colour.
        QCOMPARE(
            named(page, "buttonColorPicker")->property("color").value<QColor>(), QColor(10, 20, 30, 200));
        QCOMPARE(named(page, "textColorPicker")->property("color").value<QColor>(), QColor(1, 2, 3));
        QCOMPARE(named(page, "radiusSlider")->property("value").toDouble(), 12.0);
        QCOMPARE(named(page, "columnNumber")->property("value").toInt(), 4);
        // The site list is checked in the model and in its view, so a model that was filled but
        // not bound would be noticed.
        QCOMPARE(page->siteListModel()->count(), 2);
        QCOMPARE(named(page, "sitesView")->property("count").toInt(), 2);
        QCOMPARE(named(page, "whiteListView")->property("count").toInt(), 3);
        QCOMPARE(named(page, "imagesGridView")->property("count").toInt(), 1);
        QCOMPARE(named(page, "videosGridView")->property("count").toInt(), 0);
        QCOMPARE(named(page, "pdfGridView")->property("count").toInt(), 2);
        // The box shows the bare stored name while the image gets the full file URL in the local
        // folder.
        QCOMPARE(named(page, "logoPathBox")->property("text").toString(), QStringLiteral("logo.png"));
        QCOMPARE(named(page, "logoImage")->property("source").toUrl(),
            QUrl::fromLocalFile(localPath(QStringLiteral("logo.png"))));
        // "mode" is not read: the switch starts as its markup says.
        QCOMPARE(named(page, "kioskToggle")->property("checked").toBool(), false);
    }

    // Each row stores one bad value under one key, then names the control and property that must
    // show the fallback and the value expected in the store after a save.
    void wrongFormValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("shown");
        // An invalid QVariant here means that the saved text is not compared literally.
        // wrongFormValues() then decodes it as a site list or as a colour, depending on the key.
        QTest::addColumn<QVariant>("saved");

        // The type counts, not only the content: 30.0 stored as a number is ignored, the box shows
        // 300 and the save writes the text "300" over it.
        QTest::newRow("timeout stored as a number") << "timeout" << QVariant(30.0) << "inactivity"
                                                    << "text" << QVariant("300") << QVariant("300");
        // The opposite case: the bar size must be a number, so the text "120" is ignored and 100.0
        // is saved.
        QTest::newRow("bar size stored as a text") << "barSize" << QVariant("120") << "slider1"
                                                   << "value" << QVariant(100.0) << QVariant(100.0);
        QTest::newRow("font the list does not hold")
            << "tileFontFamily" << QVariant("Papyrus") << "fontList"
            << "currentText" << QVariant("Arial") << QVariant("Arial");
        QTest::newRow("font stored as a number") << "tileFontFamily" << QVariant(3.0) << "fontList"
                                                 << "currentText" << QVariant("Arial") << QVariant("Arial");
        QTest::newRow("colour that is no JSON")
            << "tileBackground" << QVariant("{red") << "buttonColorPicker"
            << "color" << QVariant(QColor(QStringLiteral("#ff1565c0"))) << QVariant();
        // Valid JSON of the wrong kind: the text parses to a string, not a number, so the radius
        // falls back to 8.
        QTest::newRow("radius that is a JSON text") << "tileRadius" << QVariant("\"wide\"") << "radiusSlider"
                                                    << "value" << QVariant(8.0) << QVariant("8");
        // The column count is expected as JSON text. A bare number is refused although 4 would be
        // a possible count.
        QTest::newRow("columns stored as a number") << "columnMax" << QVariant(4.0) << "columnNumber"
                                                    << "value" << QVariant(6) << QVariant("6");
        QTest::newRow("site list cut short") << "siteList" << QVariant("[{\"Address\":") << "sitesView"
                                             << "count" << QVariant(0) << QVariant();
        // The array itself parses, but its entries are numbers instead of objects. They are
        // dropped and the save writes an empty list.
        QTest::newRow("picture list of numbers") << "imageList" << QVariant("[1,2]") << "imagesGridView"
                                                 << "count" << QVariant(0) << QVariant("[]");
        // A name that leads out of the local folder is not shown. The stored value survives the
        // save, because the logo key is written only after a pick.
        QTest::newRow("logo outside the local folder")
            << "logoFile" << QVariant("../logo.png") << "logoPathBox"
            << "text" << QVariant("") << QVariant("../logo.png");
        QTest::newRow("logo file missing") << "logoFile" << QVariant("absent.png") << "logoPathBox"
                                           << "text" << QVariant("") << QVariant("absent.png");
        // Kept as the number 2.0 after the save for the same reason: without a new pick, the key
        // is not rewritten.
        QTest::newRow("logo stored as a number") << "logoFile" << QVariant(2.0) << "logoPathBox"
                                                 << "text" << QVariant("") << QVariant(2.0);
    }
    // Checks the three stages of one bad value: the warning while loading, the fallback on screen
    // and the value that a save leaves in the store.
    void wrongFormValues()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, element);
        QFETCH(QString, property);
        QFETCH(QVariant, shown);
        QFETCH(QVariant, saved);
        store(data->settings(), { { key, stored } });
        // One console line under kiosk.settings names the key.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("%1.*(ignored|not in the font list)").arg(key)));
        // The message pattern is set before the page opens because the warning comes during
        // loading. It is also a check: Qt Test fails the run if no matching message arrives.
        ConfigurationPage *page = openPage();
        QVERIFY(page);
        const QVariant value = page->element<QObject>(element)->property(property.toLatin1().constData());
        // Colours are compared as colours, the rest as text. That way a row may give 8.0 or 6
        // whatever number type the control's property has, since 8.0 and 8 both become "8".
        if (shown.typeId() == QMetaType::QColor)
            QCOMPARE(value.value<QColor>(), shown.value<QColor>());
        else
            QCOMPARE(value.toString(), shown.toString());

        // The first save writes a sound value (the logo is written only when one is picked).
        QVERIFY(validate(page));
        // Compared as QVariant, so the type matters too: the text "300" does not equal the number
        // 300.
        if (saved.isValid())
            QCOMPARE(data->settings().value(key), saved);
        else if (key == QLatin1String("siteList"))
            QCOMPARE(
                ContentJson::readList(data->settings().value(key).toString(), ContentKind::Site)->count(), 0);
        else
            QVERIFY(ContentJson::readColor(data->settings().value(key).toString())
                == Color::fromArgb(255, 0x15, 0x65, 0xc0));
    }

    // Checks the formatting on fixed numbers first, then the text on the page against the
    // package's own version constants, so a new version needs no change here.
    void versionText()
    {
        QCOMPARE(ConfigurationPage::formatVersion(1, 2, 3, 4), QStringLiteral("Version 1.2.3.4"));
        ConfigurationPage *page = openPage();
        QVERIFY(page);
        using V = Platform::PackageVersion;
        const QString expected = QStringLiteral("Version %1.%2.%3.%4")
                                     .arg(V::Major)
                                     .arg(V::Minor)
                                     .arg(V::Build)
                                     .arg(V::Revision);
        QCOMPARE(named(page, "versionText")->property("text").toString(), expected);
    }

    // The four pivot headers share the page's width evenly: 800 gives 200 for each, 1000 gives
    // 250.
    void headerRule()
    {
        ConfigurationPage *page = openPage();
        QVERIFY(page);
        page->setSize(QSizeF(800, 600));
        // The items are collected once and checked again after the second resize, so the rule must
        // adjust the existing headers.
        QList<Controls::PivotHeaderItem *> headers;
        for (Controls::PivotHeaderItem *header :
            Controls::VisualChildren<Controls::PivotHeaderItem>(named(page, "mainPivot")))
            headers.append(header);
        QCOMPARE(headers.size(), 4);
        for (Controls::PivotHeaderItem *header : headers)
            QCOMPARE(header->width(), 200.0);
        page->setSize(QSizeF(1000, 600));
        for (Controls::PivotHeaderItem *header : headers)
            QCOMPARE(header->width(), 250.0);

        // No header items, or no header panel: nothing is set, nothing breaks.
        auto *empty = qobject_cast<QQuickItem *>(
            harness->create("import QtQuick\nimport VantorelKiosk\nPivot { width: 800; height: 200 }"));
        QVERIFY(empty);
        // A pivot without items must be accepted; dividing a width among zero headers must not be
        // attempted.
        ConfigurationPage::applyPivotHeaderRule(empty);
        auto *bare
            = qobject_cast<QQuickItem *>(harness->create("import QtQuick\nItem { Item { width: 10 } }"));
        ConfigurationPage::applyPivotHeaderRule(bare);
        // The child is no pivot header, so it must keep its width of 10.
        QCOMPARE(bare->childItems().first()->width(), 10.0);
        ConfigurationPage::applyPivotHeaderRule(nullptr);
    }

    // Rows pair a focus handler with the object it is called for. A handler sets the keyboard's
    // target only for its own kind of box; the last four rows send it another kind and expect no
    // target.
    void focusRules_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<bool>("targeted");

        QTest::newRow("text box") << "textBox_GotFocus"
                                  << "inactivity" << true;
        QTest::newRow("tree's category box") << "textBox_GotFocus"
                                             << "categoryBox" << true;
        QTest::newRow("site address box") << "textBox_GotFocus"
                                          << "addressBox" << true;
        QTest::newRow("password box") << "Pass_GotFocus"
                                      << "oldPass" << true;
        QTest::newRow("number box") << "columnNumber_GotFocus"
                                    << "columnNumber" << true;
        // "card" is no element name but a marker: focusRules() replaces it with the first picture
        // card in the grid.
        QTest::newRow("card's rename box") << "textBox_GotFocus"
                                           << "card" << true;
        QTest::newRow("password box sent to the text handler") << "textBox_GotFocus"
                                                               << "newPass" << false;
        QTest::newRow("text box sent to the password handler") << "Pass_GotFocus"
                                                               << "titleBox" << false;
        QTest::newRow("text box sent to the number handler") << "columnNumber_GotFocus"
                                                             << "inactivity" << false;
        QTest::newRow("button") << "textBox_GotFocus"
                                << "validerBtn" << false;
    }
    void focusRules()
    {
        QFETCH(QString, handler);
        QFETCH(QString, sender);
        QFETCH(bool, targeted);
        // One stored picture is needed so that the images grid has a card for the "card" row. The
        // file itself is not created.
        store(data->settings(), { { "imageList", "[{\"Path\":\"/p/a.jpg\",\"FileName\":\"a.jpg\"}]" } });
        ConfigurationPage *page = openPage();
        QVERIFY(page);
        OrvoKeyboard::KeyboardViewModel *model = page->keyboard()->viewModel();
        QVERIFY(model);
        QVERIFY(!model->TargetBox());
        QVERIFY(!named(page, "kbPanel")->isVisible());

        QObject *object = nullptr;
        QQuickItem *expected = nullptr;
        if (sender == QLatin1String("card")) {
            const auto isCard
                = [](QQuickItem *item) { return qobject_cast<Controls::ContentCard *>(item) != nullptr; };
            // The view creates its delegates in its own time, so the card is waited for before it
            // is looked up and used.
            QTRY_VERIFY_WITH_TIMEOUT(
                findItem(named(page, "imagesGridView"), isCard), KioskTest::waitTimeoutMs);
            auto *card
                = qobject_cast<Controls::ContentCard *>(findItem(named(page, "imagesGridView"), isCard));
            object = card;
            // The handler receives the card, but the keyboard must write into the rename box
            // inside it.
            expected = card->renameBox;
        } else {
            object = page->element<QObject>(sender);
            // Any other sender is itself the expected target. For the rows that are not targeted
            // the value is not used.
            expected = qobject_cast<QQuickItem *>(object);
        }
        QVERIFY(object);
        // Called by name because the handler comes from the table. Page and test live in the same
        // thread, so the call is direct and its effect can be checked at once.
        QMetaObject::invokeMethod(page, handler.toLatin1().constData(), Q_ARG(QObject *, object));
        QCOMPARE(model->TargetBox(), targeted ? expected : nullptr);
        QCOMPARE(named(page, "kbPanel")->isVisible(), targeted);

        // The close button hides the panel and leaves the target.
        page->closeKeyboardButton_Click();
        QVERIFY(!named(page, "kbPanel")->isVisible());
        QCOMPARE(model->TargetBox(), targeted ? expected : nullptr);
    }

    // The page must make room for the keyboard: the focused box has to end above the panel without
    // being pushed out at the top.
    void focusedBoxStaysAboveTheKeyboard()
    {
        ConfigurationPage *page = openPage();
        QVERIFY(page);
        QVERIFY(QTest::qWaitForWindowExposed(harness->window()));
        // The logo path box is on the tab with index 2, which must be current before the box can
        // take focus.
        named(page, "mainPivot")->setProperty("currentIndex", 2);
        QQuickItem *box = named(page, "logoPathBox");
        QQuickItem *panel = named(page, "kbPanel");
        // Real focus, as a finger gives it: the box's own wiring calls the focus rule.
        box->forceActiveFocus();
        QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), KioskTest::waitTimeoutMs);
        QCOMPARE(page->keyboard()->viewModel()->TargetBox(), box);
        // Compares the box's bottom edge with the panel's top in page coordinates, where y grows
        // downwards: a box at 500 with a height of 40 ends at 540 and clears a panel at 560. It is
        // retried because the layout may take a moment to settle.
        QTRY_VERIFY_WITH_TIMEOUT(
            box->mapToItem(page, QPointF(0, box->height())).y() <= panel->y(), KioskTest::waitTimeoutMs);
        // The upper limit: the box's top must not slide above the pivot.
        QVERIFY(box->mapToItem(page, QPointF(0, 0)).y() >= named(page, "mainPivot")->y());
    }

    // Unlike the card row of focusRules, which calls the handler directly, this gives the box real
    // focus and so tests the connection from the card to the page as well.
    void cardRenameBoxBringsTheKeyboard()
    {
        store(data->settings(), { { "imageList", "[{\"Path\":\"/p/a.jpg\",\"FileName\":\"a.jpg\"}]" } });
        ConfigurationPage *page = openPage();
        QVERIFY(page);
        QVERIFY(QTest::qWaitForWindowExposed(harness->window()));
        const auto isCard
            = [](QQuickItem *item) { return qobject_cast<Controls::ContentCard *>(item) != nullptr; };
        QTRY_VERIFY_WITH_TIMEOUT(findItem(named(page, "imagesGridView"), isCard), KioskTest::waitTimeoutMs);
        auto *card = qobject_cast<Controls::ContentCard *>(findItem(named(page, "imagesGridView"), isCard));
        card->editButton_Click();
        card->renameBox->forceActiveFocus();
        QTRY_VERIFY_WITH_TIMEOUT(named(page, "kbPanel")->isVisible(), KioskTest::waitTimeoutMs);
        QCOMPARE(page->keyboard()->viewModel()->TargetBox(), card->renameBox.data());
    }

    // Table for the outcome of leaving the page. The columns up to buttonBefore describe the
    // starting state and the edits, the rest what must hold afterwards in the shell and in the
    // store.
    void save_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QStringList>("passwords"); // old, new, confirmation
        // Number of sites in the page's working list when it is left. It includes the stored ones,
        // so one stored and two working means that one is added.
        QTest::addColumn<int>("workingSites");
        QTest::addColumn<int>("workingPictures");
        QTest::addColumn<QString>("logo"); // picked: "" none, else the picked file's name
        QTest::addColumn<bool>("kioskSwitch");
        QTest::addColumn<bool>("cancelled");
        // Visibility of the shell's configuration button before the page opens. In the rows that
        // validate and leave the page it starts as the opposite of the expected result, so an
        // unchanged button fails the check.
        QTest::addColumn<bool>("buttonBefore");
        // Expectations.
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("buttonAfter");
        QTest::addColumn<bool>("passError");
        // Password that must be accepted after the run; for a refused or cancelled change this is
        // still the old one.
        QTest::addColumn<QString>("acceptedPassword");
        QTest::addColumn<QString>("storedLogo");
        // Number of sites read back from the store, or -1 if the key must not exist at all.
        QTest::addColumn<int>("storedSites");

        const QStringList none { "", "", "" };
        // Nothing stored, not even a site list. This is not the same as emptySites below, where
        // the key exists and holds an empty list.
        const QVariantMap fresh;
        const QVariantMap oneSiteStored { { "siteList", sites(1) } };
        const QVariantMap emptySites { { "siteList", "[]" } };
        // Stored logo "logo.png" lies in the local folder.
        const QVariantMap storedLogo { { "logoFile", "logo.png" } };
        // Stored logo "old.png", and a file named "logo.png" already lies in the local folder.
        const QVariantMap nameTaken { { "logoFile", "old.png" } };

        // Passwords.
        QTest::newRow("no password typed")
            << fresh << none << 0 << 0 << "" << false << false << true << Library << false << false << "1234"
            << "" << 0;
        // The confirmation field alone does not start a password change. A text in the old or the
        // new field does, as the refused rows show.
        QTest::newRow("confirmation alone typed")
            << fresh << QStringList { "", "", "9" } << 0 << 0 << "" << false << false << true << Library
            << false << false << "1234"
            << "" << 0;
        // The accent checks that a non-ASCII password survives being saved and read again.
        QTest::newRow("password changed")
            << fresh << QStringList { "1234", "Musée-5", "Musée-5" } << 0 << 0 << "" << false << false << true
            << Library << false << false << "Musée-5"
            << "" << 0;
        // A refused password keeps the user on the page, but the other settings are still saved:
        // save() expects the new timeout and the tree in this row too.
        QTest::newRow("wrong old password") << fresh << QStringList { "4321", "5678", "5678" } << 0 << 0 << ""
                                            << false << false << true << Admin << true << true << "1234"
                                            << "" << 0;
        QTest::newRow("new password and confirmation differ")
            << fresh << QStringList { "1234", "5678", "5679" } << 0 << 0 << "" << false << false << true
            << Admin << true << true << "1234"
            << "" << 0;
        QTest::newRow("empty new password refused")
            << fresh << QStringList { "1234", "", "" } << 0 << 0 << "" << false << false << true << Admin
            << true << true << "1234"
            << "" << 0;
        QTest::newRow("new password without the old one")
            << fresh << QStringList { "", "5678", "5678" } << 0 << 0 << "" << false << false << true << Admin
            << true << true << "1234"
            << "" << 0;
        // Leaving.
        QTest::newRow("one site, no media")
            << fresh << none << 1 << 0 << "" << false << false << false << SiteView << true << false << "1234"
            << "" << 1;
        // With no site there is no single address to open, so the kiosk goes to the library and
        // the configuration button is hidden.
        QTest::newRow("no site, no media")
            << fresh << none << 0 << 0 << "" << false << false << true << Library << false << false << "1234"
            << "" << 0;
        QTest::newRow("two sites, no media")
            << fresh << none << 2 << 0 << "" << false << false << true << Library << false << false << "1234"
            << "" << 2;
        // One site leads straight to the site view only if it is the sole content. A picture
        // beside it makes the library the target.
        QTest::newRow("one site and a picture")
            << fresh << none << 1 << 1 << "" << false << false << true << Library << false << false << "1234"
            << "" << 1;
        // Cancel.
        QTest::newRow("cancel before any save")
            << fresh << none << 1 << 0 << "" << false << true << false << Library << false << false << "1234"
            << "" << -1;
        // The target follows the working list, not the stored one: a site was added, so the site
        // view opens, while the store still holds an empty list.
        QTest::newRow("cancel with one working site") << emptySites << none << 1 << 0 << "" << false << true
                                                      << false << SiteView << true << false << "1234"
                                                      << "" << 0;
        // Two working sites lead to the library, but the store keeps its single site because the
        // addition was cancelled.
        QTest::newRow("cancel after adding a second site")
            << oneSiteStored << none << 2 << 0 << "" << false << true << true << Library << false << false
            << "1234"
            << "" << 1;
        // In the rows that cancel with no site list in the store, the configuration button keeps
        // the state it had: visible stays visible here, hidden stays hidden in the first cancel
        // row.
        QTest::newRow("cancel keeps typed passwords unsaved")
            << fresh << QStringList { "1234", "5678", "5678" } << 0 << 0 << "" << false << true << true
            << Library << true << false << "1234"
            << "" << -1;
        // Logo.
        QTest::newRow("logo of the stored name is not copied")
            << storedLogo << none << 0 << 0 << "logo.png" << false << false << true << Library << false
            << false << "1234"
            << "logo.png" << 0;
        // The stored logo has another name and logo.png already exists in the local folder, so the
        // copy is numbered instead of overwriting it. The row before this one picks the stored
        // name itself and expects no copy.
        QTest::newRow("logo of another name, that name taken")
            << nameTaken << none << 0 << 0 << "logo.png" << false << false << true << Library << false
            << false << "1234"
            << "logo (2).png" << 0;
        // Space and accent in the file name must come through the copy and the store unchanged.
        QTest::newRow("logo picked, none stored")
            << fresh << none << 0 << 0 << "Affiche du musée.jpg" << false << false << true << Library << false
            << false << "1234"
            << "Affiche du musée.jpg" << 0;
        QTest::newRow("no logo picked, none stored")
            << fresh << none << 0 << 0 << "" << false << false << true << Library << false << false << "1234"
            << "" << 0;
        // Kiosk switch.
        QTest::newRow("kiosk switch, then cancel")
            << fresh << none << 0 << 0 << "" << true << true << true << Library << true << false << "1234"
            << "" << -1;
    }
    // Runs one row: prepares store and files, opens the page, makes the edits, picks a logo or
    // moves the switch if asked, leaves by validation or cancel, then checks the shell, the store
    // and the files.
    void save()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QStringList, passwords);
        QFETCH(int, workingSites);
        QFETCH(int, workingPictures);
        QFETCH(QString, logo);
        QFETCH(bool, kioskSwitch);
        QFETCH(bool, cancelled);
        QFETCH(bool, buttonBefore);
        QFETCH(QString, page);
        QFETCH(bool, buttonAfter);
        QFETCH(bool, passError);
        QFETCH(QString, acceptedPassword);
        QFETCH(QString, storedLogo);
        QFETCH(int, storedSites);

        auto &settings = data->settings();
        store(settings, stored);
        // Written in every row, whether a logo is stored or not, so the name logo.png is always
        // taken in the local folder.
        QVERIFY(Samples::writePicture(localPath(QStringLiteral("logo.png")), QSize(40, 20)));
        if (stored.contains(QStringLiteral("logoFile"))
            && stored.value(QStringLiteral("logoFile")) == QLatin1String("old.png"))
            QVERIFY(Samples::writePicture(localPath(QStringLiteral("old.png")), QSize(40, 20)));
        // Bytes of the store before anything runs. After a plain cancel they must be identical,
        // which shows that launching and opening the page write nothing there either.
        const QByteArray storeBefore = contents(settings.filePath());
        // Launched here rather than by openPage(), so that the button can be set before the page
        // opens.
        launch();
        MainPage::Current()->setConfigButtonVisible(buttonBefore);
        ConfigurationPage *admin = openPage();
        QVERIFY(admin);
        QPointer<ConfigurationPage> guard = admin;

        // The administrator's edits.
        named(admin, "inactivity")->setProperty("text", QStringLiteral("42"));
        named(admin, "oldPass")->setProperty("text", passwords.at(0));
        named(admin, "newPass")->setProperty("text", passwords.at(1));
        named(admin, "confirmPass")->setProperty("text", passwords.at(2));
        // Tops the working list up to the wanted count. With one stored site and two wanted, the
        // size is 1, so entry 1 of sites(2), the second site, is appended and the loop ends.
        while (admin->siteList->size() < workingSites)
            admin->siteList->append(
                ContentJson::readList(sites(workingSites), ContentKind::Site)->at(admin->siteList->size()));
        // Records only: no such picture files exist, as these rows need no more than a non-empty
        // image list.
        for (int i = 0; i < workingPictures; ++i)
            admin->imageList->append(std::make_shared<ImageContent>(
                QStringLiteral("/p/%1.jpg").arg(i), QStringLiteral("%1.jpg").arg(i), QString()));
        // A category added in every row serves as a marker: it must be in the tree file after a
        // save, and that file must stay empty after a cancel.
        auto category = std::make_shared<KioskCategory>();
        category->setName(QStringLiteral("Salle 1"));
        admin->kioskContent->append(category);
        if (!logo.isEmpty()) {
            // The folder is deleted at the end of this block. The save copies the picked file from
            // it, so the validation has to run inside the block.
            QTemporaryDir pictures;
            const QString picked = pictures.path() + QLatin1Char('/') + logo;
            QVERIFY(Samples::writePicture(picked, QSize(80, 40)));
            Platform::FileOpenPicker::setScript(
                [picked](const Platform::FileOpenPicker &) { return std::optional<QString>(picked); });
            admin->logoPickerBtn_Click();
            QTRY_COMPARE_WITH_TIMEOUT(
                named(admin, "logoPathBox")->property("text").toString(), logo, KioskTest::waitTimeoutMs);
            QCOMPARE(named(admin, "logoImage")->property("source").toUrl(), QUrl::fromLocalFile(picked));
            // The picked file is copied by the save, not by the pick.
            if (logo != QLatin1String("logo.png"))
                QVERIFY(!QFile::exists(localPath(logo)));
            if (!cancelled)
                QVERIFY(validate(admin));
        }
        // The switch writes its mode at once, not through the save, so the value is expected here
        // even in a row that cancels later.
        if (kioskSwitch) {
            named(admin, "kioskToggle")->setProperty("checked", true);
            QTRY_COMPARE_WITH_TIMEOUT(settings.value(SettingsKeys::Mode), QVariant(QStringLiteral("kill")),
                KioskTest::waitTimeoutMs);
        }
        // Rows with a logo were already validated above, and their page may be gone by now. Only
        // rows without one are validated here.
        if (cancelled)
            QVERIFY(cancel(admin));
        else if (logo.isEmpty())
            QVERIFY(validate(admin));

        // The page the shell shows, and its configuration button.
        QTRY_COMPARE_WITH_TIMEOUT(frame()->sourcePageTypeName(), page, KioskTest::waitTimeoutMs);
        // The administration page lies on top of the library, which gives a depth of 1. Leaving
        // moves forward to a new page instead of going back, so the depth becomes 2.
        QCOMPARE(frame()->backStackDepth(), page == Admin ? 1 : 2);
        QCOMPARE(MainPage::Current()->configButtonVisible(), buttonAfter);
        // The site view must be given the address of the only site in the working list.
        if (page == SiteView)
            QCOMPARE(frame()->currentParameter().value<Platform::Uri>().originalString(),
                QStringLiteral("https://site1.example/"));
        if (page == Admin) {
            QVERIFY(guard);
            // The password fields are on the tab with index 3. isVisible() takes the parents into
            // account, so the tab must be current for the message to count as visible.
            named(admin, "mainPivot")->setProperty("currentIndex", 3);
            QCOMPARE(named(admin, "passError")->isVisible(), passError);
            QVERIFY(!admin->passErrorText().isEmpty());
        }

        // The store, read again from its file.
        Platform::ApplicationDataContainer reopened(settings.filePath());
        // Without a stored password, ReadSettings is given the default to fall back on, so rows
        // that change nothing are checked in the same way as the row that does.
        QCOMPARE(IsAdminPassword(acceptedPassword,
                     ReadSettings(reopened, SettingsKeys::Password, defaultAdminPassword())),
            true);
        QCOMPARE(
            reopened.value(SettingsKeys::Mode), kioskSwitch ? QVariant(QStringLiteral("kill")) : QVariant());
        // The timeout was set to 42 in the form, so its absence shows that the form was not saved.
        // The byte comparison is skipped if the switch was used, since that has written the mode.
        if (cancelled) {
            QCOMPARE(reopened.value(SettingsKeys::Timeout), QVariant());
            if (!kioskSwitch)
                QCOMPARE(contents(settings.filePath()), storeBefore);
            // Only the library's empty first-start file is there.
            QCOMPARE(contents(localPath(QStringLiteral("treeData.xml"))), QByteArray());
        } else {
            // Saved in every case, the password step failed or not.
            QCOMPARE(reopened.value(SettingsKeys::Timeout), QVariant(QStringLiteral("42")));
            ContentListPtr tree = readTree(localPath(QStringLiteral("treeData.xml")));
            QVERIFY(tree);
            QCOMPARE(tree->count(), 1);
            QCOMPARE(tree->atAs<KioskCategory>(0)->name(), QStringLiteral("Salle 1"));
        }
        if (storedSites >= 0)
            QCOMPARE(
                ContentJson::readList(reopened.value(SettingsKeys::SiteList).toString(), ContentKind::Site)
                    ->count(),
                storedSites);
        else
            QVERIFY(!reopened.contains(SettingsKeys::SiteList));
        QCOMPARE(reopened.value(SettingsKeys::LogoFile).toString(),
            storedLogo.isEmpty() && stored.contains("logoFile") ? stored.value("logoFile").toString()
                                                                : storedLogo);
        if (!storedLogo.isEmpty() && !cancelled)
            QVERIFY(QFileInfo(localPath(storedLogo)).isFile());
        // Picking the logo already in use must not leave a numbered second copy behind.
        if (logo == QLatin1String("logo.png") && storedLogo == QLatin1String("logo.png"))
            QVERIFY(!QFile::exists(localPath(QStringLiteral("logo (2).png"))));
    }

    // After a failed password step the page stays; validating again saves again, without a second copy.
    void validatingAgainCopiesTheLogoOnce()
    {
        // The first validation saves and copies the logo but stops at the wrong password; the
        // second one corrects the password and leaves the page.
        ConfigurationPage *page = openPage();
        QVERIFY(page);
        QTemporaryDir pictures;
        const QString picked = pictures.path() + QStringLiteral("/affiche.png");
        QVERIFY(Samples::writePicture(picked, QSize(30, 30)));
        Platform::FileOpenPicker::setScript(
            [picked](const Platform::FileOpenPicker &) { return std::optional<QString>(picked); });
        page->logoPickerBtn_Click();
        QTRY_VERIFY_WITH_TIMEOUT(page->logoFile.isValid(), KioskTest::waitTimeoutMs);
        named(page, "oldPass")->setProperty("text", QStringLiteral("faux"));
        // True although the password is refused, since validate() only reports that the save
        // ended. The next check confirms the refusal.
        QVERIFY(validate(page));
        QVERIFY(page->passErrorVisible());
        named(page, "oldPass")->setProperty("text", defaultAdminPassword());
        named(page, "newPass")->setProperty("text", QStringLiteral("2468"));
        named(page, "confirmPass")->setProperty("text", QStringLiteral("2468"));
        QVERIFY(validate(page));
        QTRY_COMPARE_WITH_TIMEOUT(frame()->sourcePageTypeName(), Library, KioskTest::waitTimeoutMs);
        // Exactly one matching file: a second copy would appear here under a numbered name.
        QCOMPARE(QDir(data->localFolder()).entryList({ QStringLiteral("affiche*") }),
            QStringList { "affiche.png" });
        QCOMPARE(data->settings().value(SettingsKeys::LogoFile), QVariant(QStringLiteral("affiche.png")));
        QVERIFY(IsAdminPassword(
            QStringLiteral("2468"), data->settings().value(SettingsKeys::Password).toString()));
    }

    // Validating while an import still makes its thumbnail: the save waits, and the record is saved.
    void saveWaitsForImports()
    {
        // Starts an import and validates straight away, without waiting for the import to finish.
        ConfigurationPage *page = openPage();
        QVERIFY(page);
        QTemporaryDir pictures;
        const QString picked = pictures.path() + QStringLiteral("/grande.jpg");
        // A large picture keeps the thumbnail busy long enough for the validation to begin while
        // the import is still running.
        QVERIFY(Samples::writePicture(picked, QSize(4000, 3000)));
        Platform::FileOpenPicker::setScript(
            [picked](const Platform::FileOpenPicker &) { return std::optional<QString>(picked); });
        page->addImageButton_Click();
        // Confirms that the import is under way. If it had already finished, the test would prove
        // nothing about waiting.
        QCOMPARE(page->importsRunning(), 1);
        QVERIFY(validate(page));
        QTRY_COMPARE_WITH_TIMEOUT(frame()->sourcePageTypeName(), Library, KioskTest::waitTimeoutMs);
        const auto saved = ContentJson::readList(
            data->settings().value(SettingsKeys::ImageList).toString(), ContentKind::ImageContent);
        QCOMPARE(saved->count(), 1);
        QCOMPARE(saved->at(0)->fileName(), QStringLiteral("grande.jpg"));
    }

    // Works on the dialogs directly instead of using validate() and cancel(), because those
    // helpers only confirm and this test declines.
    void validationAndCancelAskFirst()
    {
        ConfigurationPage *page = openPage();
        QVERIFY(page);
        page->validerBtn_Click();
        auto *dialog = Platform::ContentDialog::openDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->property("text").toString(),
            QStringLiteral("Les modifications en cours seront appliquées."));
        // Declining writes nothing and stays.
        dialog->clickSecondaryButton();
        // The dialog must be closed at once after declining, since the next part opens another one
        // and reads it the same way.
        QVERIFY(!Platform::ContentDialog::openDialog());
        QCOMPARE(frame()->sourcePageTypeName(), Admin);
        QVERIFY(!data->settings().contains(SettingsKeys::Timeout));

        page->annulerBtn_Click();
        dialog = Platform::ContentDialog::openDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->property("text").toString(),
            QStringLiteral("Voulez vous vraiment quitter cette page?\nLes modifications en cours ne seront "
                           "pas appliquées."));
        dialog->clickSecondaryButton();
        QCOMPARE(frame()->sourcePageTypeName(), Admin);
    }

    // Each row makes one step of the save fail. settingsSaved tells whether the new timeout is in
    // the store by then: the settings are written first, so a failing tree or logo step comes too
    // late to hold them back.
    void failingSaveStepShowsTheError_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<bool>("settingsSaved");
        QTest::newRow("the store cannot be replaced") << "settings" << false;
        QTest::newRow("the tree file cannot be replaced") << "tree" << true;
        QTest::newRow("the logo cannot be copied") << "logo" << true;
    }
    void failingSaveStepShowsTheError()
    {
        QFETCH(QString, blocked);
        QFETCH(bool, settingsSaved);
        ConfigurationPage *page = openPage();
        QVERIFY(page);
        named(page, "inactivity")->setProperty("text", QStringLiteral("42"));
        // Something in the way that even a privileged process cannot write over: a folder with content
        // where the file must go.
        const auto blockWithFolder = [](const QString &path) {
            // Replaces the file by a folder of the same name with a subfolder in it. As the folder
            // is not empty, it cannot simply be removed or replaced by a file.
            QFile::remove(path);
            QVERIFY(QDir().mkpath(path + QStringLiteral("/in-the-way")));
        };
        // The obstacle is placed after the page has loaded, so only the save meets it, not the
        // loaders.
        if (blocked == QLatin1String("settings"))
            blockWithFolder(data->settings().filePath());
        else if (blocked == QLatin1String("tree"))
            blockWithFolder(localPath(QStringLiteral("treeData.xml")));
        else {
            QTemporaryDir pictures;
            const QString picked = pictures.path() + QStringLiteral("/logo.png");
            QVERIFY(Samples::writePicture(picked, QSize(20, 20)));
            Platform::FileOpenPicker::setScript(
                [picked](const Platform::FileOpenPicker &) { return std::optional<QString>(picked); });
            page->logoPickerBtn_Click();
            // The pick must be complete before the file is deleted, otherwise the pick would fail
            // instead of the copy.
            QTRY_VERIFY_WITH_TIMEOUT(page->logoFile.isValid(), KioskTest::waitTimeoutMs);
            QFile::remove(picked); // the source is gone by the time the save copies it
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("save failed")));
        // A failed save still ends its task, so validate() returns true; the checks that follow
        // show the failure.
        QVERIFY(validate(page));
        // Nothing reported as success: the page stays and says why.
        QCOMPARE(frame()->sourcePageTypeName(), Admin);
        QVERIFY(!page->errorText().isEmpty());
        auto *banner = page->element<QQuickItem>(QStringLiteral("errorBanner"));
        QVERIFY(banner->isVisible());
        // Searches the banner's descendants for the message, so the test does not depend on how
        // deep the text lies.
        QVERIFY(findItem(banner, [](QQuickItem *item) {
            return item->property("text").toString().startsWith(QLatin1String("Erreur : "));
        }));
        QCOMPARE(
            data->settings().value(SettingsKeys::Timeout).toString() == QLatin1String("42"), settingsSaved);
        // Holds for all three rows: no logo was picked in two of them, and a logo that could not
        // be copied must not be recorded in the third.
        QVERIFY(!data->settings().contains(SettingsKeys::LogoFile));
        // The button must be usable again so that the user can retry the save.
        QVERIFY(named(page, "validerBtn")->isEnabled());
    }

    // A damaged tree file must not be lost: the page opens with an empty tree and a warning, and
    // the next save moves the old bytes aside before it writes the new tree.
    void unreadableTreeIsKeptAside()
    {
        const QByteArray broken = "<ArrayOfKioskContent><KioskContent>half a tree";
        {
            // The inner block closes the file, so its content is on disk before the page reads it.
            QFile file(localPath(QStringLiteral("treeData.xml")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(broken);
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("tree file cannot be read")));
        ConfigurationPage *page = openPage();
        QVERIFY(page);
        QCOMPARE(page->kioskContentModel()->count(), 0);
        QVERIFY(page->element<QQuickItem>(QStringLiteral("treeWarningBanner"))->isVisible());
        QVERIFY(!page->treeWarning().isEmpty());

        auto category = std::make_shared<KioskCategory>();
        category->setName(QStringLiteral("Nouvelle"));
        page->kioskContent->append(category);
        // Set just before the save, because this message comes only when the old file is moved
        // aside.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("kept as")));
        QVERIFY(validate(page));
        const QStringList kept
            = QDir(data->localFolder()).entryList({ QStringLiteral("treeData.xml.unreadable-*") });
        QCOMPARE(kept.size(), 1);
        // Compared byte for byte: the file is kept exactly as it was, not rewritten.
        QCOMPARE(contents(localPath(kept.first())), broken);
        QCOMPARE(readTree(localPath(QStringLiteral("treeData.xml")))->atAs<KioskCategory>(0)->name(),
            QStringLiteral("Nouvelle"));
    }

    // A file of zero bytes counts as an empty tree, not as a damaged one: no warning when it is
    // opened and no copy kept aside by the save.
    void emptyTreeFileIsAnEmptyTree()
    {
        // The library page creates an empty file on a first start.
        QFile file(localPath(QStringLiteral("treeData.xml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        ConfigurationPage *page = openPage();
        QVERIFY(page);
        QVERIFY(page->treeWarning().isEmpty());
        QVERIFY(validate(page));
        QVERIFY(
            QDir(data->localFolder()).entryList({ QStringLiteral("treeData.xml.unreadable-*") }).isEmpty());
    }

    void logoPickerAsksForPictures()
    {
        ConfigurationPage *page = openPage();
        QVERIFY(page);
        // Optionals, so that a value set by the script can be told from a script that never ran.
        // The wait below uses mode for this.
        std::optional<Platform::PickerViewMode> mode;
        std::optional<Platform::PickerLocationId> location;
        QStringList filter;
        // The script stands in for the user: it notes how the picker was set up, then returns no
        // file, as if the picker had been closed.
        Platform::FileOpenPicker::setScript([&](const Platform::FileOpenPicker &picker) {
            mode = picker.ViewMode;
            location = picker.SuggestedStartLocation;
            filter = picker.FileTypeFilter;
            return std::optional<QString>(); // closed without a choice
        });
        page->logoPickerBtn_Click();
        QTRY_VERIFY_WITH_TIMEOUT(mode.has_value(), KioskTest::waitTimeoutMs);
        QCOMPARE(*mode, Platform::PickerViewMode::Thumbnail);
        QCOMPARE(*location, Platform::PickerLocationId::PicturesLibrary);
        QCOMPARE(filter, (QStringList { ".jpg", ".jpeg", ".png" }));
        // A cancelled pick changes nothing, so there is no event to wait for. The short delay
        // gives an unwanted change time to show before the checks.
        QTest::qWait(50);
        QVERIFY(!page->logoFile.isValid());
        QCOMPARE(named(page, "logoPathBox")->property("text").toString(), QString());

        // A file that is no picture changes nothing either, and says so.
        QTemporaryDir folder;
        const QString fake = folder.path() + QStringLiteral("/faux.png");
        // The name ends in .png but the content is no picture, so the extension filter alone would
        // let it through.
        QVERIFY(Samples::writeGarbage(fake));
        Platform::FileOpenPicker::setScript(
            [fake](const Platform::FileOpenPicker &) { return std::optional<QString>(fake); });
        page->logoPickerBtn_Click();
        QTRY_VERIFY_WITH_TIMEOUT(!page->errorText().isEmpty(), KioskTest::waitTimeoutMs);
        QVERIFY(!page->logoFile.isValid());
    }

    // Moving the switch must store the mode immediately and start the companion, without any
    // validation.
    void kioskSwitchWritesAtOnce()
    {
        // A companion that notes each start and the mode it found.
        QTemporaryDir folder;
        const QString launches = folder.path() + QStringLiteral("/launches");
        const QString companion = folder.path() + QStringLiteral("/companion.sh");
        {
            QFile script(companion);
            QVERIFY(script.open(QIODevice::WriteOnly));
            // The script appends the mode entry it finds in the settings file, one line for each
            // start. The resulting file therefore records both how often the companion ran and
            // what was stored at that moment.
            script.write("#!/bin/sh\ngrep -o '\"mode\":\"[a-z]*\"' '" + data->settings().filePath().toUtf8()
                + "' >> '" + launches.toUtf8() + "'\n");
            script.close();
            // The owner's execute right is needed for the script to be started as a program.
            script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        Platform::FullTrustProcessLauncher::setCompanionExecutable(companion);
        ConfigurationPage *page = openPage();
        QVERIFY(page);
        auto *toggle = named(page, "kioskToggle");
        toggle->setProperty("checked", true);
        QTRY_COMPARE_WITH_TIMEOUT(data->settings().value(SettingsKeys::Mode),
            QVariant(QStringLiteral("kill")), KioskTest::waitTimeoutMs);
        // The key is written before the companion starts, so the companion finds it.
        QTRY_COMPARE_WITH_TIMEOUT(
            contents(launches), QByteArray("\"mode\":\"kill\"\n"), KioskTest::waitTimeoutMs);
        toggle->setProperty("checked", false);
        QTRY_COMPARE_WITH_TIMEOUT(data->settings().value(SettingsKeys::Mode),
            QVariant(QStringLiteral("restore")), KioskTest::waitTimeoutMs);
        // Still one line for each change: the second start adds the restore line after the first,
        // and no extra start is recorded.
        QTRY_COMPARE_WITH_TIMEOUT(contents(launches), QByteArray("\"mode\":\"kill\"\n\"mode\":\"restore\"\n"),
            KioskTest::waitTimeoutMs);
        // Nothing else reaches the store.
        QCOMPARE(data->settings().keys(), QStringList { SettingsKeys::Mode });
    }

    // The whole road of an administrator: from the library through the password dialog, typed on its
    // keyboard, into the page; two changes; validation; the kiosk back on the library.
    void administratorRoad()
    {
        // Does not use openPage(), since the point is to reach the page through the library and
        // the password dialog.
        launch();
        // The clicks in this test go through the window, so it must be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(harness->window()));
        QCOMPARE(frame()->sourcePageTypeName(), Library);
        auto *library = frame()->content();
        // Called through the meta-object, so the test needs no LibraryPage type.
        QMetaObject::invokeMethod(library, "mainNav_ItemInvoked", Q_ARG(QObject *, nullptr),
            Q_ARG(bool, true), Q_ARG(QVariant, QVariant()));
        QTRY_VERIFY_WITH_TIMEOUT(Platform::ContentDialog::openDialog(), KioskTest::waitTimeoutMs);
        Platform::ContentDialog *dialog = Platform::ContentDialog::openDialog();
        auto *kb = dialog->findChild<OrvoKeyboard::OnScreenKeyboard *>(QStringLiteral("kb"));
        QVERIFY(kb);
        // Types the password key by key on the dialog's own keyboard. A key is found by its
        // caption and must be visible, so a hidden button with the same caption is not tapped.
        for (const QChar digit : defaultAdminPassword()) {
            QQuickItem *key = findItem(kb, [&](QQuickItem *item) {
                return item->inherits("QQuickAbstractButton") && item->isVisible()
                    && item->property("caption").toString() == QString(digit);
            });
            tap(harness->window(), key);
        }
        // The button is expected to become enabled once the password is typed; tapping it earlier
        // would do nothing.
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isPrimaryButtonEnabled(), KioskTest::waitTimeoutMs);
        tap(harness->window(), findItem(dialog, [](QQuickItem *item) {
            return item->objectName() == QLatin1String("primaryButton");
        }));
        QTRY_COMPARE_WITH_TIMEOUT(frame()->sourcePageTypeName(), Admin, KioskTest::waitTimeoutMs);
        auto *page = qobject_cast<ConfigurationPage *>(frame()->content());
        // The wait that openPage() would otherwise do: the stored values must be in the form
        // before the test changes them.
        QVERIFY(page && KioskTest::waitFor(page->initFilesTask()));

        // The timeout on the Settings tab, the font on the Appearance tab, as a finger changes them.
        named(page, "mainPivot")->setProperty("currentIndex", 3);
        QQuickItem *timeout = named(page, "inactivity");
        tap(harness->window(), timeout);
        QTRY_COMPARE_WITH_TIMEOUT(
            page->keyboard()->viewModel()->TargetBox(), timeout, KioskTest::waitTimeoutMs);
        // Clears the 300 shown by default, so that the digits 9 and 0 give 90 instead of being
        // added to the old text.
        timeout->setProperty("text", QString());
        for (const char *text : { "9", "0" }) {
            QQuickItem *key = findItem(page->keyboard(), [&](QQuickItem *item) {
                return item->inherits("QQuickAbstractButton") && item->isVisible()
                    && item->property("caption").toString() == QLatin1String(text);
            });
            tap(harness->window(), key);
        }
        QTRY_COMPARE_WITH_TIMEOUT(
            timeout->property("text").toString(), QStringLiteral("90"), KioskTest::waitTimeoutMs);
        tap(harness->window(), named(page, "closeKeyboardButton"));
        QTRY_VERIFY_WITH_TIMEOUT(!named(page, "kbPanel")->isVisible(), KioskTest::waitTimeoutMs);
        named(page, "mainPivot")->setProperty("currentIndex", 2);
        QQuickItem *fonts = named(page, "fontList");
        const int dejaVu = page->fontNames().indexOf(QStringLiteral("DejaVu Sans"));
        QVERIFY(dejaVu >= 0);
        // Setting currentIndex from code does not emit activated, which a combo box sends only on
        // a user's choice. The signal is therefore sent by hand and the index set after it.
        QMetaObject::invokeMethod(fonts, "activated", Q_ARG(int, dejaVu));
        fonts->setProperty("currentIndex", dejaVu);
        QCOMPARE(page->selectedFontName(), QStringLiteral("DejaVu Sans"));

        tap(harness->window(), named(page, "validerBtn"));
        QTRY_VERIFY_WITH_TIMEOUT(Platform::ContentDialog::openDialog(), KioskTest::waitTimeoutMs);
        tap(harness->window(), findItem(Platform::ContentDialog::openDialog(), [](QQuickItem *item) {
            return item->objectName() == QLatin1String("primaryButton");
        }));
        QTRY_COMPARE_WITH_TIMEOUT(frame()->sourcePageTypeName(), Library, KioskTest::waitTimeoutMs);

        // A second container reads the file again, so the values are checked on disk and not in
        // the app's memory.
        Platform::ApplicationDataContainer reopened(data->settings().filePath());
        QCOMPARE(reopened.value(SettingsKeys::Timeout), QVariant(QStringLiteral("90")));
        QCOMPARE(reopened.value(SettingsKeys::TileFontFamily), QVariant(QStringLiteral("DejaVu Sans")));
    }
};

// The .moc include after this line is needed because the Q_OBJECT class is declared in a source
// file and not in a header.
KIOSK_TEST_MAIN(TestConfigurationPage)
#include "tst_configurationpage.moc"

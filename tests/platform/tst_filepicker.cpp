#include "MediaSamples.h"
#include "TestMain.h"

#include "platform/ContentDialog.h"
#include "platform/FileOpenPicker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Platform;

namespace {

QStringList names(const QVariantList &entries)
{
    QStringList result;
    for (const QVariant &entry : entries)
        result << entry.toMap().value(QStringLiteral("name")).toString();
    return result;
}

QQuickItem *findItem(QQuickItem *root, const std::function<bool(QQuickItem *)> &match)
{
    for (QQuickItem *child : root->childItems()) {
        if (match(child))
            return child;
        if (QQuickItem *found = findItem(child, match))
            return found;
    }
    return nullptr;
}

} // namespace

class TestFilePicker : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir home;
    QString pictures;
    std::unique_ptr<KioskTest::QuickHarness> harness;

private slots:
    void initTestCase()
    {
        // The user's pictures folder comes from the XDG user directories.
        pictures = home.path() + QStringLiteral("/Bilder");
        QVERIFY(QDir().mkpath(pictures + QStringLiteral("/Sommer")));
        QVERIFY(QDir().mkpath(home.path() + QStringLiteral("/config")));
        QFile dirs(home.path() + QStringLiteral("/config/user-dirs.dirs"));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_PICTURES_DIR=\"" + pictures.toUtf8() + "\"\n");
        dirs.close();
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
        for (const char *name : { "a.png", "B.JPG", "Sommer/c.jpeg" })
            QVERIFY(KioskTest::MediaSamples::writePicture(
                pictures + QLatin1Char('/') + QLatin1String(name), QSize(16, 16)));
        QFile notes(pictures + QStringLiteral("/notes.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
    }
    void init() { harness = std::make_unique<KioskTest::QuickHarness>(); }
    void cleanup()
    {
        FileOpenPicker::setScript({});
        if (auto *dialog = ContentDialog::openDialog())
            dialog->hide();
        harness.reset();
    }

    void filter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<bool>("shown");
        const QStringList pictureTypes { ".jpg", ".jpeg", ".png" };
        QTest::newRow("listed type") << "photo.jpg" << pictureTypes << true;
        QTest::newRow("type in capitals") << "PHOTO.PNG" << pictureTypes << true;
        QTest::newRow("other type") << "notes.txt" << pictureTypes << false;
        QTest::newRow("type without a name") << ".png" << pictureTypes << false;
        QTest::newRow("type only inside the name") << "a.png.txt" << pictureTypes << false;
        QTest::newRow("no filter") << "notes.txt" << QStringList {} << true;
        QTest::newRow("every type") << "notes.txt" << QStringList { "*" } << true;
    }
    void filter()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, types);
        QFETCH(bool, shown);
        QCOMPARE(FileOpenPicker::matchesFilter(name, types), shown);
    }

    void startsInThePicturesFolder()
    {
        QCOMPARE(FileOpenPicker::folderOf(PickerLocationId::PicturesLibrary), pictures);
    }

    void chooserListsAndPicks()
    {
        FileOpenPicker picker(harness->root());
        picker.ViewMode = PickerViewMode::Thumbnail;
        picker.SuggestedStartLocation = PickerLocationId::PicturesLibrary;
        picker.FileTypeFilter = { ".jpg", ".jpeg", ".png" };
        auto picking = picker.PickSingleFileAsync();
        auto *dialog = qobject_cast<FilePickerDialog *>(ContentDialog::openDialog());
        QVERIFY(dialog);
        QVERIFY(dialog->thumbnailView());
        QCOMPARE(dialog->currentFolder(), pictures);
        // Folders first, then the files of the listed types only.
        QCOMPARE(names(dialog->entries()), (QStringList { "Sommer", "a.png", "B.JPG" }));
        // Local disks are offered as places.
        QVERIFY(names(dialog->places()).contains(QStringLiteral("Disque local")));
        QVERIFY(names(dialog->places()).contains(QStringLiteral("Images")));

        dialog->openFolder(pictures + QStringLiteral("/Sommer"));
        QCOMPARE(names(dialog->entries()), QStringList { "c.jpeg" });
        dialog->goUp();
        QCOMPARE(dialog->currentFolder(), pictures);
        // What is not listed cannot be chosen.
        dialog->choose(pictures + QStringLiteral("/notes.txt"));
        QVERIFY(dialog->isOpen());

        // A finger on a thumbnail chooses it.
        QVERIFY(QTest::qWaitForWindowExposed(harness->window()));
        QQuickItem *label = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((label = findItem(dialog,
                                      [](QQuickItem *item) {
                                          return item->isVisible()
                                              && item->property("text").toString() == QLatin1String("B.JPG");
                                      })),
            KioskTest::waitTimeoutMs);
        QTest::mouseClick(harness->window(), Qt::LeftButton, {},
            label->mapToScene(QPointF(label->width() / 2, label->height() / 2)).toPoint());
        const std::optional<StorageFile> picked = KioskTest::await(std::move(picking));
        QVERIFY(picked.has_value());
        QCOMPARE(picked->path(), pictures + QStringLiteral("/B.JPG"));
    }

    void closingWithoutAChoiceYieldsNone()
    {
        FileOpenPicker picker(harness->root());
        auto picking = picker.PickSingleFileAsync();
        auto *dialog = qobject_cast<FilePickerDialog *>(ContentDialog::openDialog());
        QVERIFY(dialog);
        QVERIFY(!dialog->thumbnailView());
        dialog->clickSecondaryButton();
        QVERIFY(!KioskTest::await(std::move(picking)).has_value());
    }

    void scriptStandsInForThePerson()
    {
        FileOpenPicker::setScript([this](const FileOpenPicker &picker) {
            return picker.FileTypeFilter.contains(QStringLiteral(".png"))
                ? std::optional<QString>(pictures + QStringLiteral("/a.png"))
                : std::nullopt;
        });
        FileOpenPicker picker(harness->root());
        picker.FileTypeFilter = { ".png" };
        QCOMPARE(KioskTest::await(picker.PickSingleFileAsync())->name(), QStringLiteral("a.png"));
        QVERIFY(!ContentDialog::openDialog());
        picker.FileTypeFilter = { ".pdf" };
        QVERIFY(!KioskTest::await(picker.PickSingleFileAsync()).has_value());
    }
};

KIOSK_TEST_MAIN(TestFilePicker)
#include "tst_filepicker.moc"

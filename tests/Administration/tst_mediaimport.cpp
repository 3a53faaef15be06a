/*
 * Imports generated pictures, videos and PDFs through MediaImport::importFile and checks the two
 * files each import leaves, the copy and its thumbnail, along with the returned record. One test
 * imports several picks into the same folders, so that later ones meet names already taken.
 * Another blocks one of the two target folders and checks that a failed import leaves neither file
 * behind. The asynchronous calls go through await, which hands back the result or lets the
 * exception out.
 */
#include "MediaSamples.h"
#include "TestMain.h"

#include "Pages/MediaImport.h"

#include "platform/Exceptions.h"
#include "platform/Thumbnails.h"

#include <QDir>
#include <QFile>

using namespace VantorelKiosk;
using namespace VantorelKiosk::DataModel;
using KioskTest::await;
using Platform::StorageFile;
using Platform::StorageFolder;
namespace Samples = KioskTest::MediaSamples;

namespace {

// Lists plain files only, sorted by name. A folder that does not exist also gives an empty list,
// so the tests verify that their folders were created.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestMediaImport : public QObject
{
    Q_OBJECT
private slots:
    // A pick is "Kind:file name". The three lists run in parallel: entry i of fileNames and
    // thumbnails is what pick i must produce after the picks before it.
    void importsCopyAndThumbnail_data()
    {
        QTest::addColumn<QStringList>("picks");
        QTest::addColumn<QStringList>("fileNames");
        QTest::addColumn<QStringList>("thumbnails");

        QTest::newRow("one picture") << QStringList { "Image:photo.jpg" } << QStringList { "photo.jpg" }
                                     << QStringList { "photo_thumb.png" };
        // The second copy finds photo.jpg taken and becomes "photo (2).jpg". Its thumbnail is
        // named after the copy, so it needs no number of its own.
        QTest::newRow("same picture twice") << QStringList { "Image:photo.jpg", "Image:photo.jpg" }
                                            << QStringList { "photo.jpg", "photo (2).jpg" }
                                            << QStringList { "photo_thumb.png", "photo (2)_thumb.png" };
        // The copies go to different folders and keep their names, but the thumbnails share one
        // folder. Both want clip_thumb.png, so the later one gets the number, here after "_thumb".
        QTest::newRow("picture and video with one base name")
            << QStringList { "Image:clip.png", "Video:clip.mp4" } << QStringList { "clip.png", "clip.mp4" }
            << QStringList { "clip_thumb.png", "clip_thumb (2).png" };
        QTest::newRow("pdf document") << QStringList { "Pdf:guide.pdf" } << QStringList { "guide.pdf" }
                                      << QStringList { "guide_thumb.png" };
    }
    void importsCopyAndThumbnail()
    {
        QFETCH(QStringList, picks);
        QFETCH(QStringList, fileNames);
        QFETCH(QStringList, thumbnails);

        QTemporaryDir source;
        QTemporaryDir data;
        const QDir root(data.path());
        for (const char *folder : { "imageFolder", "videoFolder", "pdfFolder", "thumbs" })
            QVERIFY(root.mkdir(QLatin1String(folder)));
        const StorageFolder thumbs(root.filePath(QStringLiteral("thumbs")));

        for (int i = 0; i < picks.size(); ++i) {
            const QString kindName = picks[i].section(QLatin1Char(':'), 0, 0);
            // Takes everything after the first colon, so "Image:clip.png" gives "clip.png".
            const QString name = picks[i].section(QLatin1Char(':'), 1);
            const QString path = source.filePath(name);
            ContentKind kind = ContentKind::ImageContent;
            QString folder = QStringLiteral("imageFolder");
            if (kindName == QLatin1String("Video")) {
                kind = ContentKind::VideoContent;
                folder = QStringLiteral("videoFolder");
                QString message;
                // Where no video can be written, the row is skipped with the writer's message as
                // the reason, instead of failing.
                if (!Samples::writeVideo(path, QSize(160, 120), 0.5, &message))
                    QSKIP(qPrintable(message));
            } else if (kindName == QLatin1String("Pdf")) {
                kind = ContentKind::PdfContent;
                folder = QStringLiteral("pdfFolder");
                QVERIFY(Samples::writePdf(path, 2));
            } else if (!QFile::exists(path)) {
                // Written only if absent: the second photo.jpg pick imports the same source file
                // again.
                QVERIFY(Samples::writePicture(path, QSize(640, 480)));
            }
            const KioskContentPtr record = await(MediaImport::importFile(StorageFile(path), kind,
                                                     StorageFolder(root.filePath(folder)), thumbs),
                30000);
            QCOMPARE(record->fileName(), fileNames[i]);
            QCOMPARE(record->path(), root.filePath(folder + QLatin1Char('/') + fileNames[i]));
            // The record's type must be the very word used in the pick: "Image", "Video" or "Pdf".
            QCOMPARE(record->type(), kindName);
            QCOMPARE(record->storedDisplayName(), QString());
            QCOMPARE(record->thumbnailPath(), thumbs.path() + QLatin1Char('/') + thumbnails[i]);
            QCOMPARE(contents(record->path()), contents(path));
            // The cast yields null for pictures and videos, so only PDF records are checked; a
            // newly imported one must not allow printing.
            if (const auto pdf = std::dynamic_pointer_cast<PdfContent>(record))
                QVERIFY(!pdf->authorizePrint());
            // The thumbnail file holds the platform's bytes as delivered, whatever its name says.
            const auto delivered = await(Platform::Thumbnails::getThumbnailAsync(StorageFile(record->path()),
                                             Platform::ThumbnailMode::SingleItem, 100),
                30000);
            // The thumbnail is requested again from the stored copy, so this relies on the
            // platform delivering identical bytes for the same file and size.
            QCOMPARE(contents(record->thumbnailPath()), delivered.data);
        }
        // Checked after all picks, since the folder is shared: one thumbnail per pick and no
        // temporary file left over.
        QCOMPARE(entries(thumbs.path()).size(), thumbnails.size());
        QVERIFY(entries(thumbs.path()).filter(QStringLiteral(".partial")).isEmpty());
    }

    // Each row breaks one half of the import while the other half's folder stays writable, so
    // anything that half wrote must be gone afterwards.
    void failedImportLeavesNothing_data()
    {
        QTest::addColumn<bool>("copyFails");
        QTest::newRow("thumbnail cannot be written") << false;
        QTest::newRow("copy cannot be made") << true;
    }
    void failedImportLeavesNothing()
    {
        QFETCH(bool, copyFails);
        QTemporaryDir source;
        QTemporaryDir data;
        const QString picture = source.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(Samples::writePicture(picture, QSize(320, 240)));
        const QDir root(data.path());
        QVERIFY(root.mkdir(QStringLiteral("thumbs")));
        QVERIFY(root.mkdir(QStringLiteral("imageFolder")));
        // A plain file where a folder should be: writing into it fails, also for root.
        const QString blocked = root.filePath(QStringLiteral("blocked"));
        QVERIFY(Samples::writeGarbage(blocked));
        // Exactly one of the two targets is the blocked path: the image folder when copyFails is
        // true, the thumbnail folder otherwise.
        const StorageFolder images(copyFails ? blocked : root.filePath(QStringLiteral("imageFolder")));
        const StorageFolder thumbs(copyFails ? root.filePath(QStringLiteral("thumbs")) : blocked);

        QString message;
        try {
            // Only a PlatformException counts as the expected failure; a normal return reaches
            // QFAIL, and another exception type is not caught here.
            await(MediaImport::importFile(StorageFile(picture), ContentKind::ImageContent, images, thumbs));
            QFAIL("the import reported success");
        } catch (const Platform::PlatformException &e) {
            message = e.message();
        }
        QVERIFY(!message.isEmpty());
        // Both real folders are checked in both rows, though only one of them was handed to the
        // import.
        QCOMPARE(entries(root.filePath(QStringLiteral("imageFolder"))), QStringList());
        QCOMPARE(entries(root.filePath(QStringLiteral("thumbs"))), QStringList());
        // A failed import must leave the user's source file in place.
        QVERIFY(QFile::exists(picture));
    }

    void fileTypesOfEachKind()
    {
        // The comparison covers order as well as content. The extra parentheses keep the
        // preprocessor from splitting the braced list at its commas.
        QCOMPARE(
            MediaImport::fileTypes(ContentKind::ImageContent), (QStringList { ".jpg", ".jpeg", ".png" }));
        QCOMPARE(MediaImport::fileTypes(ContentKind::VideoContent), QStringList { ".mp4" });
        QCOMPARE(MediaImport::fileTypes(ContentKind::PdfContent), QStringList { ".pdf" });
    }
};

KIOSK_TEST_MAIN(TestMediaImport)
#include "tst_mediaimport.moc"

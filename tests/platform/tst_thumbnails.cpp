/*
 * Tests the thumbnails from sample files written on the spot: the size and format for each kind,
 * the generic picture for files that cannot be rendered, and video grabs that are given up or
 * finished while others run. The first test takes the whole way through getThumbnailAsync and
 * decodes the bytes it returns; the others call the rendering functions directly. Tests that need
 * a video are skipped when the sample cannot be written.
 */
#include "MediaSamples.h"
#include "TestMain.h"

#include "platform/Thumbnails.h"

#include <QBuffer>
#include <QImageReader>

using namespace Platform;
using KioskTest::await;
namespace Samples = KioskTest::MediaSamples;

namespace {

// Returns a null image when the bytes cannot be decoded, which the caller has to check. The reader
// opens the buffer itself.
QImage decodePng(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "png");
    return reader.read();
}

} // namespace

class TestThumbnails : public QObject
{
    Q_OBJECT
private slots:
    void thumbnailOfEachKind_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QSize>("expectedSize");
        QTest::addColumn<bool>("generic");

        // The longer side becomes 100 and the other keeps the proportion: 1600x1200 gives 100x75,
        // and 300x600 gives 50x100.
        QTest::newRow("landscape JPEG") << "photo.jpg" << QSize(100, 75) << false;
        QTest::newRow("portrait PNG") << "poster.png" << QSize(50, 100) << false;
        // An A4 page measures 210x297 mm, so its width comes to 100 * 210 / 297 = 70.7, rounded to
        // 71.
        QTest::newRow("A4 PDF") << "leaflet.pdf" << QSize(71, 100) << false;
        QTest::newRow("MP4 video") << "clip.mp4" << QSize(100, 75) << false;
        // The broken files have a known extension over garbage bytes. They have to end in the
        // square generic picture, as the unknown kind does, and not in an error.
        QTest::newRow("undecodable JPEG") << "broken.jpg" << QSize(100, 100) << true;
        QTest::newRow("undecodable PDF") << "broken.pdf" << QSize(100, 100) << true;
        QTest::newRow("undecodable MP4") << "broken.mp4" << QSize(100, 100) << true;
        QTest::newRow("unknown kind") << "notes.txt" << QSize(100, 100) << true;
    }
    void thumbnailOfEachKind()
    {
        QFETCH(QString, fileName);
        QFETCH(QSize, expectedSize);
        QFETCH(bool, generic);

        QTemporaryDir dir;
        const QString path = dir.filePath(fileName);
        if (fileName == QLatin1String("photo.jpg"))
            QVERIFY(Samples::writePicture(path, QSize(1600, 1200)));
        else if (fileName == QLatin1String("poster.png"))
            QVERIFY(Samples::writePicture(path, QSize(300, 600)));
        else if (fileName == QLatin1String("leaflet.pdf"))
            QVERIFY(Samples::writePdf(path, 3));
        else if (fileName == QLatin1String("clip.mp4")) {
            // A system that cannot produce the sample video skips this row with the reason given,
            // and the other rows still run.
            QString message;
            if (!Samples::writeVideo(path, QSize(320, 240), 1, &message))
                QSKIP(qPrintable(message));
        } else
            QVERIFY(Samples::writeGarbage(path));

        const StorageItemThumbnail thumbnail
            = await(Thumbnails::getThumbnailAsync(StorageFile(path), ThumbnailMode::SingleItem, 100), 30000);
        QCOMPARE(thumbnail.contentType, QStringLiteral("image/png"));
        QCOMPARE(thumbnail.generic, generic);
        const QImage image = decodePng(thumbnail.data);
        QVERIFY2(!image.isNull(), "the bytes are a PNG image");
        QCOMPARE(image.size(), expectedSize);
        // The names differ only in case: size is the measure of the picture in pixels, while
        // Size() is the number of encoded bytes.
        QCOMPARE(thumbnail.size, expectedSize);
        QCOMPARE(thumbnail.Size(), qint64(thumbnail.data.size()));
    }

    void videoGrabbersReleasedWhileFramesFlow_data()
    {
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<bool>("expectFrame");
        QTest::newRow("given up before the first frame") << 0 << false;
        // Whether a frame arrives within 30 ms depends on the machine, so the result of this row
        // is not checked; it only has to end in order.
        QTest::newRow("given up while the pipeline starts") << 30 << false;
        QTest::newRow("released after the first frame, mid-clip") << 15000 << true;
    }
    void videoGrabbersReleasedWhileFramesFlow()
    {
        QFETCH(int, timeoutMs);
        QFETCH(bool, expectFrame);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("long.mp4"));
        QString message;
        if (!Samples::writeVideo(path, QSize(320, 240), 4, &message))
            QSKIP(qPrintable(message));

        // Several pipelines at once, each released while its decoder still runs, then deleted by the
        // event loop as in the kiosk, which goes on delivering whatever the pipelines still send.
        std::vector<QCoro::Task<QImage>> grabs;
        // A QCoro task starts running when it is called, not when it is awaited, so all four grabs
        // are under way before the loop below waits for the first.
        for (int i = 0; i < 4; ++i)
            grabs.push_back(Thumbnails::renderVideoFrame(path, 100, timeoutMs));
        for (auto &grab : grabs) {
            // A task can only be moved, so await takes it over and the entry in the vector is
            // spent.
            const QImage image = await(std::move(grab), 30000);
            if (expectFrame)
                QCOMPARE(image.size(), QSize(100, 75));
            else if (timeoutMs == 0)
                QVERIFY(image.isNull());
        }
        // Deletes at once what was handed to deleteLater(). The event loop then runs on for a
        // while, so that late events of the pipelines arrive after their receivers are gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KioskTest::runFor(300);

        // The multimedia stack is left in order: the next grab still gets its frame.
        const QImage after = await(Thumbnails::renderVideoFrame(path, 100), 30000);
        QCOMPARE(after.size(), QSize(100, 75));
    }

    void pictureDecodedAtThumbnailSize()
    {
        // What decides the cost of a large picture: the reader is told the small size, so a JPEG's
        // decoder scales while it decodes.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.jpg"));
        QVERIFY(Samples::writePicture(path, QSize(4000, 3000)));
        const QImage image = Thumbnails::renderPicture(path, 100);
        // 4000x3000 is scaled down by 40, which gives 100x75.
        QCOMPARE(image.size(), QSize(100, 75));
        // The picture's colours survive the scaling (a gradient from blue to orange).
        const QColor topLeft = image.pixelColor(1, 1);
        QVERIFY2(topLeft.blue() > topLeft.red(), qPrintable(topLeft.name()));
    }

    // The images are compared by their content, so two kinds drawn alike would fail even though
    // they are separate objects.
    void genericPicturesDifferByKind()
    {
        const QImage picture = Thumbnails::genericPicture(ThumbnailKind::Picture, 100);
        const QImage video = Thumbnails::genericPicture(ThumbnailKind::Video, 100);
        const QImage document = Thumbnails::genericPicture(ThumbnailKind::Document, 100);
        QCOMPARE(picture.size(), QSize(100, 100));
        QVERIFY(picture != video);
        QVERIFY(video != document);
        // The test makes no files at these paths, so the kind has to come from the extension,
        // whose case must not matter.
        QCOMPARE(Thumbnails::kindOf(QStringLiteral("/a/B.JPEG")), ThumbnailKind::Picture);
        QCOMPARE(Thumbnails::kindOf(QStringLiteral("/a/b.Mp4")), ThumbnailKind::Video);
        QCOMPARE(Thumbnails::kindOf(QStringLiteral("/a/b.pdf")), ThumbnailKind::Document);
    }
};

KIOSK_TEST_MAIN(TestThumbnails)
#include "tst_thumbnails.moc"

// Opens one page on a large data folder and reports the time to its first frame, the time until its
// loaders are done, the delegates its views made and the process's memory.
//     bench-admin admin|library DATA_FOLDER
// The data folder is filled on first use: 1,000 pictures, 1,000 videos and 1,000 PDF documents in the
// store (their thumbnails are ten real pictures), 200 sites, and a tree file of 10,000 entries.
#include "KioskPlugins.h"
#include "MediaSamples.h"
#include "TestSupport.h"

#include "../support/BenchSupport.h"

#include "Controls/ContentCard.h"
#include "Pages/ConfigurationPage.h"
#include "Pages/LibraryPage.h"
#include "Settings.h"

#include "DataModel/ContentJson.h"
#include "DataModel/TreeFile.h"

#include "platform/Frame.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

using namespace VantorelKiosk;
using namespace VantorelKiosk::DataModel;

namespace {

// The root itself is not tested, only the items below it. The search goes on beneath a match, so a
// match nested inside another counts as well.
int countItems(QQuickItem *root, const std::function<bool(QQuickItem *)> &match)
{
    int count = 0;
    for (QQuickItem *child : root->childItems())
        count += (match(child) ? 1 : 0) + countItems(child, match);
    return count;
}

// The data folder is set even when there is nothing to fill, because the page opened later reads
// from it.
void fill(const QString &folder)
{
    Platform::ApplicationData::setDataFolder(folder);
    auto &settings = Platform::ApplicationData::current().localSettings();
    // The stored picture list marks a filled folder: later runs stop here and measure the same
    // data.
    if (settings.contains(SettingsKeys::ImageList))
        return;
    const QString local = Platform::ApplicationData::current().localFolder().path();
    QDir().mkpath(local + QStringLiteral("/thumbs"));
    QStringList thumbs;
    for (int i = 0; i < 10; ++i) {
        thumbs << local + QStringLiteral("/thumbs/sample-%1_thumb.png").arg(i);
        KioskTest::MediaSamples::writePicture(thumbs.last(), QSize(100, 75));
    }
    ContentList images, videos, pdfs, siteList;
    for (int i = 0; i < 1000; ++i) {
        // Only the ten thumbnails are written as files; nothing is created at the content paths.
        // Record i takes thumbnail i % 10, so photo-57.jpg shows sample-7_thumb.png.
        images.append(
            std::make_shared<ImageContent>(local + QStringLiteral("/imageFolder/photo-%1.jpg").arg(i),
                QStringLiteral("photo-%1.jpg").arg(i), thumbs.at(i % 10)));
        videos.append(
            std::make_shared<VideoContent>(local + QStringLiteral("/videoFolder/film-%1.mp4").arg(i),
                QStringLiteral("film-%1.mp4").arg(i), thumbs.at(i % 10)));
        pdfs.append(std::make_shared<PdfContent>(local + QStringLiteral("/pdfFolder/guide-%1.pdf").arg(i),
            QStringLiteral("guide-%1.pdf").arg(i), thumbs.at(i % 10), i % 2 == 0));
    }
    for (int i = 0; i < 200; ++i)
        siteList.append(
            std::make_shared<Site>(Platform::Uri(QStringLiteral("https://site%1.example/").arg(i)),
                QStringLiteral("Site %1").arg(i)));
    // 100 categories of 99 entries: 10,000 entries in all.
    ContentList tree;
    // The categories count as entries too: 100 * 99 = 9,900 children plus the 100 categories make
    // 10,000.
    for (int c = 0; c < 100; ++c) {
        auto category = std::make_shared<KioskCategory>();
        category->setName(QStringLiteral("Salle %1").arg(c));
        for (int i = 0; i < 99; ++i) {
            // n runs from 0 to 9,899 across all categories: n % 3 picks the kind and n % 1000 the
            // record. In category 10, i = 15 gives n = 1005, a picture, number 5; the same picture
            // comes back at n = 4005 and n = 7005.
            const int n = c * 99 + i;
            if (n % 3 == 0)
                category->Children->append(images.at(n % 1000));
            else if (n % 3 == 1)
                category->Children->append(videos.at(n % 1000));
            else
                category->Children->append(pdfs.at(n % 1000));
        }
        tree.append(category);
    }
    settings.insertAll({ { SettingsKeys::ImageList, ContentJson::writeList(&images) },
        { SettingsKeys::VideoList, ContentJson::writeList(&videos) },
        { SettingsKeys::PdfList, ContentJson::writeList(&pdfs) },
        { SettingsKeys::SiteList, ContentJson::writeTaggedList(&siteList) } });
    // QSaveFile writes to a temporary file and puts it under the final name in commit(), so a
    // half-written tree never appears as treeData.xml.
    QSaveFile file(local + QStringLiteral("/treeData.xml"));
    file.open(QIODevice::WriteOnly);
    WriteTreeFile(&tree, file);
    file.commit();
}

} // namespace

int main(int argc, char **argv)
{
    KioskTest::prepareTestProcess();
    KioskTest::TestApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench-admin admin|library DATA_FOLDER\n");
        return 2;
    }
    // Any other first argument opens the library page.
    const bool admin = qstrcmp(argv[1], "admin") == 0;
    // Filling ends before the clock starts, so a first run's times do not include it.
    fill(QString::fromLocal8Bit(argv[2]));

    KioskTest::QuickHarness harness;
    harness.window()->resize(1920, 1080);
    // Each page is the first the process shows, in a frame of its own, as the shell's inner frame would.
    auto *frame = qobject_cast<Platform::Frame *>(harness.create(
        "import QtQuick\nimport KioskPlatform\nNavigationFrame { width: 1920; height: 1080 }"));
    Bench::waitUntil([&] { return harness.window()->isExposed(); });
    // Lets the empty window settle, so that its own start-up falls in the memory figure taken
    // before the page.
    QTest::qWait(200);
    const qint64 before = Bench::processUsage().rssKiB;

    bool swapped = false;
    QObject::connect(harness.window(), &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
    QElapsedTimer clock;
    clock.start();
    if (admin)
        frame->navigate<ConfigurationPage>();
    else
        frame->navigate<LibraryPage>();
    Platform::Page *page = frame->content();
    // Cleared again after navigate(), so a frame swapped while the page was being built does not
    // pass for its first one. The clock started before navigate(), so the building time is in the
    // figure.
    swapped = false;
    if (!Bench::waitUntil([&] { return swapped; })) {
        std::fprintf(stderr, "no frame\n");
        return 1;
    }
    const double firstFrameMs = clock.nsecsElapsed() / 1e6;
    bool loaded = false;
    // Each page has its own set of loader tasks, and all of a page's tasks must be ready. If
    // neither cast succeeds, loaded stays false and the report says NOT DONE.
    if (auto *configuration = qobject_cast<ConfigurationPage *>(page))
        loaded = Bench::waitUntil([&] {
            return configuration->initFilesTask().isReady() && configuration->initTreeTask().isReady()
                && configuration->loadImagesTask().isReady();
        });
    else if (auto *library = qobject_cast<LibraryPage *>(page))
        loaded = Bench::waitUntil(
            [&] { return library->initFilesTask().isReady() && library->initLogoTask().isReady(); });
    // Counted from the same start as the first frame, not from that frame. After a timeout it is
    // the time waited.
    const double loadedMs = clock.nsecsElapsed() / 1e6;
    swapped = false;
    // The result is ignored: a page that has stopped drawing only costs the two seconds before
    // memory is read.
    Bench::waitUntil([&] { return swapped; }, 2000);
    QTest::qWait(500);
    const qint64 after = Bench::processUsage().rssKiB;

    std::printf("%s page: first frame %.0f ms, loaders done %.0f ms%s\n",
        admin ? "administration" : "library", firstFrameMs, loadedMs, loaded ? "" : " (NOT DONE)");
    if (admin) {
        // Views that make delegates only for what they show give a count far below the number of
        // records.
        const int cards = countItems(
            page, [](QQuickItem *item) { return qobject_cast<Controls::ContentCard *>(item) != nullptr; });
        std::printf("content cards made for 3,000 records: %d\n", cards);
    }
    // The difference is taken in KiB and then divided, so it can differ by one from the two
    // rounded figures: 2047 and 3072 KiB print as 1 and 3, with +1. The peak covers the whole
    // process, filling included.
    std::printf("resident memory: %lld MiB before, %lld MiB with the page (+%lld MiB), peak %lld MiB\n",
        before / 1024, after / 1024, (after - before) / 1024,
        Bench::statusField(QStringLiteral("/proc/self/status"), "VmHWM") / 1024);
    return 0;
}

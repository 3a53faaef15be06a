// The library's menu on a large tree, beside the empty library: time from opening the library page to
// its first frame with the menu filled, and the memory that costs.
//     bench-library-menu write ROOT_RECORDS FILE     a tree of that many records at the root
//     bench-library-menu write-mb MEGABYTES FILE     categories of 100 records up to that size
//     bench-library-menu show FILE                   opens the library on FILE and measures
// The tree is written by one process and shown by another, so what the writer allocated does not
// count in the figures.
#include "KioskPlugins.h"
#include "LibraryFixtures.h"
#include "TestSupport.h"

#include "Pages/LibraryPage.h"

#include "DataModel/KioskContent.h"
#include "DataModel/TreeFile.h"

#include "platform/Frame.h"
#include "platform/Uri.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>

#include <cstdio>
#include <cstdlib>

using namespace VantorelKiosk;
using namespace VantorelKiosk::DataModel;

namespace {

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// The four kinds in turn, named as an administrator's imports are.
KioskContentPtr record(int i)
{
    const QString folder = QStringLiteral("/srv/kiosk/LocalState/");
    switch (i % 4) {
    case 0:
        return std::make_shared<ImageContent>(folder + QStringLiteral("imageFolder/photo-%1.jpg").arg(i),
            QStringLiteral("photo-%1.jpg").arg(i), folder + QStringLiteral("thumbs/photo-%1.png").arg(i));
    case 1:
        return std::make_shared<VideoContent>(folder + QStringLiteral("videoFolder/film-%1.mp4").arg(i),
            QStringLiteral("film-%1.mp4").arg(i), folder + QStringLiteral("thumbs/film-%1.png").arg(i));
    case 2:
        return std::make_shared<PdfContent>(folder + QStringLiteral("pdfFolder/guide-%1.pdf").arg(i),
            QStringLiteral("guide-%1.pdf").arg(i), folder + QStringLiteral("thumbs/guide-%1.png").arg(i),
            false);
    default:
        return std::make_shared<Site>(
            Platform::Uri(QStringLiteral("https://site-%1.example.org/accueil").arg(i)),
            QStringLiteral("Site %1").arg(i));
    }
}

int write(ContentList &root, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    WriteTreeFile(&root, file);
    return 0;
}

int show(const QString &treePath)
{
    KioskTest::DataFolder data;
    if (!QFile::copy(treePath, data.localFolder() + QStringLiteral("/treeData.xml"))) {
        std::fprintf(stderr, "cannot copy %s into the data folder\n", qPrintable(treePath));
        return 1;
    }
    KioskTest::QuickHarness harness;
    harness.window()->resize(1920, 1080);
    harness.window()->show();
    auto *frame = qobject_cast<Platform::Frame *>(harness.create(
        "import QtQuick\nimport KioskPlatform\nNavigationFrame { width: 1920; height: 1080 }"));
    if (!QTest::qWaitForWindowExposed(harness.window()))
        return 1;
    QTest::qWait(300);
    const long before = residentKiB();

    bool swapped = false;
    QObject::connect(harness.window(), &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
    QElapsedTimer clock;
    clock.start();
    frame->navigate<LibraryPage>();
    auto *library = qobject_cast<LibraryPage *>(frame->content());
    // The first frame that shows the menu as the tree file filled it.
    QElapsedTimer limit;
    limit.start();
    while (!library->initFilesTask().isReady() && limit.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double loadedMs = clock.nsecsElapsed() / 1e6;
    swapped = false;
    while (!swapped && limit.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double firstFrameMs = clock.nsecsElapsed() / 1e6;
    const long after = residentKiB();

    const int records = library->kioskContent ? library->kioskContent->count() : 0;
    const auto rows = LibraryFixtures::itemsNamed(library, QStringLiteral("menuRow")).size();
    std::printf("tree file: %.1f MB, %d root records\n", QFile(treePath).size() / 1e6, records);
    std::printf("first frame with the menu: %.0f ms (tree read and handed to the menu after %.0f ms)\n",
        firstFrameMs, loadedMs);
    std::printf("menu rows made: %lld\n", qint64(rows));
    std::printf("resident memory: %ld MiB before, %ld MiB after (+%ld MiB)\n", before / 1024, after / 1024,
        (after - before) / 1024);
    return library->kioskContent ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    KioskTest::prepareTestProcess();
    QGuiApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "write" && argc == 4) {
        ContentList root;
        const int count = std::atoi(argv[2]);
        for (int i = 0; i < count; ++i)
            root.append(record(i));
        return write(root, QString::fromLocal8Bit(argv[3]));
    }
    if (mode == "write-mb" && argc == 4) {
        // About 370 bytes a record: enough categories of 100 for the size asked.
        const qint64 bytes = qint64(std::atoi(argv[2])) * 1000 * 1000;
        ContentList root;
        int next = 0;
        for (qint64 written = 0; written < bytes; written += 100 * 370) {
            auto category = std::make_shared<KioskCategory>();
            category->setName(QStringLiteral("Catégorie %1").arg(root.count() + 1));
            for (int i = 0; i < 100; ++i)
                category->Children->append(record(next++));
            root.append(category);
        }
        return write(root, QString::fromLocal8Bit(argv[3]));
    }
    if (mode == "show" && argc == 3)
        return show(QString::fromLocal8Bit(argv[2]));
    std::fprintf(
        stderr, "usage: %s write ROOT_RECORDS FILE | write-mb MEGABYTES FILE | show FILE\n", argv[0]);
    return 2;
}

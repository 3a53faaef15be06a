// The picture viewer on a category of large pictures: time to the first picture over several
// openings of the viewer, each next to the decode alone of the same file at the size that covers its
// box, in the same process; time to each next picture while swiping through all of them; the
// process's memory.
//     bench-library COUNT [PICTURE_FOLDER] [OPENINGS]
// Pictures are 4000x3000 JPEG files (12 megapixels); ten distinct ones are made once in
// PICTURE_FOLDER (default: a folder under /tmp) unless it holds them already, and the rest are
// copies, so decoding costs the same for each.
#include "KioskPlugins.h"
#include "LibraryFixtures.h"
#include "TestSupport.h"

#include "Controls/PictureProvider.h"
#include "Pages/FullScreenImage.h"
#include "Pages/LibraryContentPage.h"
#include "Pages/LibraryPage.h"

#include "DataModel/Payloads.h"

#include "platform/Frame.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QQuickItem>

#include <algorithm>
#include <cstdio>

using namespace VantorelKiosk;
using namespace VantorelKiosk::DataModel;

namespace {
long statusField(const char *name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(qstrlen(name)).trimmed().split(' ').first().toLong();
    }
    return -1;
}

QQuickItem *findNamed(QQuickItem *root, const QString &name)
{
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = findNamed(child, name))
            return found;
    }
    return nullptr;
}

// Pictures below `root` whose image is in the state `status` (1: ready, 2: loading).
int picturesIn(QQuickItem *root, int status)
{
    int count = 0;
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == QLatin1String("picture") && child->property("status").toInt() == status)
            ++count;
        count += picturesIn(child, status);
    }
    return count;
}

bool spin(const std::function<bool()> &done, int timeoutMs = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

struct Spread
{
    double median = 0;
    double slowest = 0;
};

Spread spread(QList<double> values)
{
    if (values.isEmpty())
        return {};
    std::sort(values.begin(), values.end());
    return { values.at(values.size() / 2), values.last() };
}

QByteArray joined(const QList<double> &values, int decimals)
{
    QByteArray text;
    for (double value : values)
        text += QByteArray::number(value, 'f', decimals) + ' ';
    return text.trimmed();
}

// What the viewer has to do for one picture, without the viewer: the file read and decoded at the
// size that covers the box it is shown in.
double decodeAlone(const QString &path, QSize box)
{
    QElapsedTimer clock;
    clock.start();
    QImageReader reader(path);
    reader.setScaledSize(PictureProvider::decodedSize(reader.size(), box));
    const QImage image = reader.read();
    const double ms = clock.nsecsElapsed() / 1e6;
    if (image.isNull())
        std::fprintf(stderr, "cannot decode %s: %s\n", qPrintable(path), qPrintable(reader.errorString()));
    return ms;
}
} // namespace

int main(int argc, char **argv)
{
    KioskTest::prepareTestProcess();
    QGuiApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const QString pictures = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                      : QDir::tempPath() + QStringLiteral("/kiosk-bench-pictures");
    const int openings = argc > 3 ? std::max(1, atoi(argv[3])) : 15;
    QDir().mkpath(pictures);

    const auto pathOf
        = [&](int i) { return pictures + QStringLiteral("/picture-%1.jpg").arg(i, 3, 10, QLatin1Char('0')); };
    auto list = std::make_shared<ContentList>();
    for (int i = 0; i < count; ++i) {
        const QString path = pathOf(i);
        if (!QFile::exists(path)) {
            if (i < 10)
                LibraryFixtures::writePicture(
                    path, QSize(4000, 3000), QColor::fromHsv(i * 36, 150, 190), QString::number(i + 1));
            else
                QFile::copy(pathOf(i % 10), path);
        }
        list->append(LibraryFixtures::image(path));
    }
    const int distinct = std::min(count, 10);
    const long baseline = statusField("VmRSS:");

    KioskTest::DataFolder data;
    KioskTest::QuickHarness harness;
    harness.window()->resize(1920, 1080);
    auto *frame = qobject_cast<Platform::Frame *>(harness.create(
        "import QtQuick\nimport KioskPlatform\nNavigationFrame { width: 1920; height: 1080 }"));
    frame->navigate<LibraryPage>();
    // The viewer opens from a category's page and goes back to it (an empty one: its tiles would
    // decode pictures of their own).
    LibraryPage::libraryFrame()->navigate<LibraryContentPage>(
        QVariant::fromValue(KioskContentPtr(LibraryFixtures::category(QStringLiteral("Salle"), {}))));
    spin([&] { return harness.window()->isExposed(); });
    QTest::qWait(300);
    const long libraryShown = statusField("VmRSS:");

    bool swapped = false;
    QObject::connect(harness.window(), &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
    QPointer<FullScreenImage> viewer;
    const auto currentPicture = [&]() -> QQuickItem * {
        auto *slide = viewer ? viewer->mainFlip->property("currentItem").value<QQuickItem *>() : nullptr;
        return slide ? findNamed(slide, QStringLiteral("picture")) : nullptr;
    };
    const auto currentReady = [&] {
        QQuickItem *picture = currentPicture();
        return picture && picture->property("status").toInt() == 1;
    };
    const auto open = [&](int index) {
        auto payload = std::make_shared<FlipViewPayload>();
        payload->images = list;
        payload->index = index;
        LibraryPage::libraryFrame()->navigate<FullScreenImage>(QVariant::fromValue(payload));
        viewer = qobject_cast<FullScreenImage *>(LibraryPage::libraryFrame()->content());
    };

    // Openings of the viewer, each on another picture, from the library page; the decode alone runs
    // before the viewer in every other opening so that neither always finds the file freshly read.
    QList<double> firstMs, buildMs, readyMs, aloneMs, ratios;
    QSize box, decodedSize;
    long afterFirst = 0;
    for (int opening = 0; opening < openings; ++opening) {
        const int index = opening % distinct;
        const bool aloneFirst = opening % 2 == 1;
        double alone = aloneFirst ? decodeAlone(pathOf(index), box) : 0;

        QElapsedTimer clock;
        clock.start();
        open(index);
        buildMs.append(clock.nsecsElapsed() / 1e6);
        if (!viewer || !spin(currentReady)) {
            std::fprintf(stderr, "the first picture was not shown (opening %d)\n", opening + 1);
            return 1;
        }
        readyMs.append(clock.nsecsElapsed() / 1e6);
        swapped = false;
        spin([&] { return swapped; }, 2000);
        firstMs.append(clock.nsecsElapsed() / 1e6);
        if (opening == 0)
            afterFirst = statusField("VmRSS:");
        box = currentPicture()->property("sourceSize").toSize();
        decodedSize = QSize(currentPicture()->property("implicitWidth").toInt(),
            currentPicture()->property("implicitHeight").toInt());

        if (!aloneFirst) {
            // Once the viewer has decoded the pictures beside it.
            spin([&] { return picturesIn(viewer->mainFlip, 2) == 0; }, 5000);
            QTest::qWait(50);
            alone = decodeAlone(pathOf(index), box);
        }
        aloneMs.append(alone);
        ratios.append(firstMs.last() / alone);

        LibraryPage::libraryFrame()->goBack();
        spin([&] { return viewer.isNull(); }, 2000);
        QTest::qWait(300);
    }

    // Swipe through the whole category, one picture at a time, as a visitor's finger does.
    open(0);
    if (!viewer || !spin(currentReady)) {
        std::fprintf(stderr, "the first picture was not shown\n");
        return 1;
    }
    QQuickItem *flip = viewer->mainFlip;
    QList<double> nextMs;
    int mostDecoded = 0;
    QQuickItem *list_ = findNamed(flip, QStringLiteral("flipList"));
    for (int i = 1; i < count; ++i) {
        spin([&] { return !flip->property("moving").toBool(); }, 2000);
        const QPoint centre = flip->mapToScene(QPointF(flip->width() / 2, flip->height() / 2)).toPoint();
        QElapsedTimer clock;
        clock.start();
        QTest::mousePress(harness.window(), Qt::LeftButton, {}, centre);
        for (int step = 1; step <= 8; ++step)
            QTest::mouseMove(harness.window(), centre - QPoint(70 * step, 0), 4);
        QTest::mouseRelease(harness.window(), Qt::LeftButton, {}, centre - QPoint(560, 0), 4);
        if (!spin([&] { return flip->property("currentIndex").toInt() == i && currentReady(); })) {
            std::fprintf(stderr, "picture %d was not shown after the swipe (at %d)\n", i,
                flip->property("currentIndex").toInt());
            return 1;
        }
        nextMs.append(clock.nsecsElapsed() / 1e6);
        mostDecoded = std::max(mostDecoded, picturesIn(list_, 1));
    }
    const long afterAll = statusField("VmRSS:");
    const long peak = statusField("VmHWM:");

    const Spread first = spread(firstMs);
    const Spread build = spread(buildMs);
    const Spread ready = spread(readyMs);
    const Spread alone = spread(aloneMs);
    const Spread ratio = spread(ratios);
    const Spread next = spread(nextMs);
    const QSize covering = PictureProvider::decodedSize(QImageReader(pathOf(0)).size(), box);
    std::printf("pictures: %d of 4000x3000 (%.1f MB each) in a %dx%d box, covered at %dx%d, decoded by "
                "the viewer at %dx%d\n",
        count, QFileInfo(pathOf(0)).size() / 1e6, box.width(), box.height(), covering.width(),
        covering.height(), decodedSize.width(), decodedSize.height());
    std::printf("first picture shown after, %d openings: median %.1f ms, slowest %.1f ms "
                "(the page built after: median %.1f ms, slowest %.1f ms; the picture decoded after: median "
                "%.1f ms, slowest %.1f ms)\n",
        openings, first.median, first.slowest, build.median, build.slowest, ready.median, ready.slowest);
    std::printf("decode alone at the size covering the box: median %.1f ms, slowest %.1f ms\n", alone.median,
        alone.slowest);
    std::printf(
        "first picture over its decode alone: median %.2f, worst %.2f\n", ratio.median, ratio.slowest);
    std::printf("  openings (ms): %s\n  alone (ms):    %s\n", joined(firstMs, 0).constData(),
        joined(aloneMs, 0).constData());
    std::printf("next picture after a swipe: median %.0f ms, worst %.0f ms (swipe gesture included)\n",
        next.median, next.slowest);
    std::printf("pictures decoded at once, at most: %d\n", mostDecoded);
    std::printf("resident memory: %ld MiB before the window, %ld MiB with the library, %ld MiB after the "
                "first picture, %ld MiB after the last\n",
        baseline / 1024, libraryShown / 1024, afterFirst / 1024, afterAll / 1024);
    std::printf("peak resident memory: %ld MiB\n", peak / 1024);
    return 0;
}

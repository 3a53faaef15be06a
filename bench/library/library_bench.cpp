// The picture viewer on a category of large pictures: time to the first picture, time to each next
// picture while swiping through all of them, and the process's memory.
//     bench-library COUNT [PICTURE_FOLDER]
// Pictures are 4000x3000 JPEG files (12 megapixels); ten distinct ones are made once in
// PICTURE_FOLDER (default: a folder under /tmp) and the rest are copies, so decoding costs the same
// for each.
#include "KioskPlugins.h"
#include "LibraryFixtures.h"
#include "TestSupport.h"

#include "Pages/FullScreenImage.h"
#include "Pages/LibraryPage.h"

#include "DataModel/Payloads.h"

#include "platform/Frame.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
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

int decodedPictures(QQuickItem *root)
{
    int count = 0;
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == QLatin1String("picture") && child->property("status").toInt() == 1)
            ++count;
        count += decodedPictures(child);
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
} // namespace

int main(int argc, char **argv)
{
    KioskTest::prepareTestProcess();
    QGuiApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const QString pictures = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                      : QDir::tempPath() + QStringLiteral("/kiosk-bench-pictures");
    QDir().mkpath(pictures);

    auto list = std::make_shared<ContentList>();
    for (int i = 0; i < count; ++i) {
        const QString path = pictures + QStringLiteral("/picture-%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
        if (!QFile::exists(path)) {
            if (i < 10)
                LibraryFixtures::writePicture(
                    path, QSize(4000, 3000), QColor::fromHsv(i * 36, 150, 190), QString::number(i + 1));
            else
                QFile::copy(
                    pictures + QStringLiteral("/picture-%1.jpg").arg(i % 10, 3, 10, QLatin1Char('0')), path);
        }
        list->append(LibraryFixtures::image(path));
    }
    const long baseline = statusField("VmRSS:");

    KioskTest::DataFolder data;
    KioskTest::QuickHarness harness;
    harness.window()->resize(1920, 1080);
    auto *frame = qobject_cast<Platform::Frame *>(harness.create(
        "import QtQuick\nimport KioskPlatform\nNavigationFrame { width: 1920; height: 1080 }"));
    frame->navigate<LibraryPage>();
    spin([&] { return harness.window()->isExposed(); });
    QTest::qWait(300);
    const long libraryShown = statusField("VmRSS:");

    auto payload = std::make_shared<FlipViewPayload>();
    payload->images = list;
    payload->index = 0;
    bool swapped = false;
    QObject::connect(harness.window(), &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });

    QElapsedTimer clock;
    clock.start();
    LibraryPage::libraryFrame()->navigate<FullScreenImage>(QVariant::fromValue(payload));
    auto *viewer = qobject_cast<FullScreenImage *>(LibraryPage::libraryFrame()->content());
    QQuickItem *flip = viewer->mainFlip;
    const auto currentReady = [&] {
        auto *slide = flip->property("currentItem").value<QQuickItem *>();
        QQuickItem *picture = slide ? findNamed(slide, QStringLiteral("picture")) : nullptr;
        return picture && picture->property("status").toInt() == 1;
    };
    if (!spin(currentReady)) {
        std::fprintf(stderr, "the first picture was not shown\n");
        return 1;
    }
    swapped = false;
    spin([&] { return swapped; }, 2000);
    const double firstMs = clock.nsecsElapsed() / 1e6;
    const long afterFirst = statusField("VmRSS:");

    // Swipe through the whole category, one picture at a time, as a visitor's finger does.
    QList<double> nextMs;
    int mostDecoded = 0;
    QQuickItem *list_ = findNamed(flip, QStringLiteral("flipList"));
    for (int i = 1; i < count; ++i) {
        spin([&] { return !flip->property("moving").toBool(); }, 2000);
        const QPoint centre = flip->mapToScene(QPointF(flip->width() / 2, flip->height() / 2)).toPoint();
        clock.restart();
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
        mostDecoded = std::max(mostDecoded, decodedPictures(list_));
    }
    const long afterAll = statusField("VmRSS:");
    const long peak = statusField("VmHWM:");

    std::sort(nextMs.begin(), nextMs.end());
    const double median = nextMs.isEmpty() ? 0 : nextMs.at(nextMs.size() / 2);
    const double worst = nextMs.isEmpty() ? 0 : nextMs.last();
    std::printf("pictures: %d of 4000x3000\n", count);
    std::printf("first picture shown after: %.0f ms\n", firstMs);
    std::printf("next picture after a swipe: median %.0f ms, worst %.0f ms (swipe gesture included)\n",
        median, worst);
    std::printf("pictures decoded at once, at most: %d\n", mostDecoded);
    std::printf("resident memory: %ld MiB before the window, %ld MiB with the library, %ld MiB after the "
                "first picture, "
                "%ld MiB after the last\n",
        baseline / 1024, libraryShown / 1024, afterFirst / 1024, afterAll / 1024);
    std::printf("peak resident memory: %ld MiB\n", peak / 1024);
    return 0;
}

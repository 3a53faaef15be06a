// The PDF viewer control on a 50-page document: time until the first page is on screen and until
// every page is in the list, next to `pdftoppm -r 96 -f 1 -l 1` (an independent renderer writing the
// first page at the same 96 pixels per inch, as a PPM file) on the same file in the same run; and the
// process's memory once all pages are in the list and the view has been scrolled over every one of them.
//     bench-pdfviewer [PDF]
// Without a file, a document of 50 A4 pages of text, rules and a picture each is made under /tmp.
#include "GuideDocument.h"
#include "KioskPlugins.h"
#include "LibraryFixtures.h"
#include "TestSupport.h"

#include "../support/BenchSupport.h"

#include "PdfViewer/SimplePdfViewerControl.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QScreen>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using PdfViewer::SimplePdfViewerControl;

namespace {
long statusKb(const char *name)
{
    return long(Bench::statusField(QStringLiteral("/proc/self/status"), name));
}

double pdftoppmMs(const QString &pdf, const QString &outPrefix)
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-f"), QStringLiteral("1"),
            QStringLiteral("-l"), QStringLiteral("1"), pdf, outPrefix });
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        std::fprintf(stderr, "pdftoppm failed: %s\n", process.readAllStandardError().constData());
        return -1;
    }
    return timer.nsecsElapsed() / 1e6;
}
} // namespace

int main(int argc, char **argv)
{
    KioskTest::prepareTestProcess();
    QGuiApplication app(argc, argv);
    QTemporaryDir scratch;
    const QString pdf
        = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/kiosk-bench-guide.pdf");
    if (!QFile::exists(pdf) && !Bench::writeGuide(pdf)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(pdf));
        return 1;
    }

    KioskTest::QuickHarness harness;
    harness.window()->resize(harness.window()->screen()->size());
    auto *control = qobject_cast<SimplePdfViewerControl *>(
        harness.create("import QtQuick\nimport PdfViewer\nSimplePdfViewerControl { anchors.fill: parent }"));
    if (!control) {
        std::fprintf(stderr, "cannot build the control\n");
        return 1;
    }
    Bench::waitUntil([] { return false; }, 300);
    const long rssBefore = statusKb("VmRSS");

    QElapsedTimer timer;
    double firstShownMs = -1;
    double firstListedMs = -1;
    QObject::connect(control->PdfPages(), &QAbstractItemModel::rowsInserted, control, [&] {
        if (firstListedMs < 0)
            firstListedMs = timer.nsecsElapsed() / 1e6;
    });
    QObject::connect(harness.window(), &QQuickWindow::frameSwapped, control, [&] {
        if (firstShownMs < 0 && control->PdfPages()->count() > 0)
            firstShownMs = timer.nsecsElapsed() / 1e6;
    });
    timer.start();
    control->setSource(QUrl::fromLocalFile(pdf));
    KioskTest::await(control->LoadAsync());
    Bench::waitUntil([&] { return control->PdfPages()->count() == 50 && firstShownMs >= 0; }, 120000);
    const double allMs = timer.nsecsElapsed() / 1e6;
    const long rssLoaded = statusKb("VmRSS");

    // Every page through the view once, as a visitor scrolling to the end.
    auto *view = control->findChild<QQuickItem *>(QStringLiteral("scrollViewer"));
    const qreal end = view->property("contentHeight").toReal();
    for (qreal y = 0; y < end; y += harness.window()->height() / 2.0) {
        view->setProperty("contentY", y);
        Bench::waitUntil([] { return false; }, 30);
    }
    const long rssScrolled = statusKb("VmRSS");

    // pdftoppm last, so the control starts cold; five runs, the median.
    QList<double> anchor;
    for (int run = 0; run < 5; ++run)
        anchor.append(pdftoppmMs(pdf, scratch.filePath(QStringLiteral("page"))));
    std::sort(anchor.begin(), anchor.end());

    const QSize screen = harness.window()->size();
    std::printf(
        "window %dx%d, %d pages\n", screen.width(), screen.height(), int(control->PdfPages()->count()));
    std::printf("pdftoppm -r 96 first page: %.0f ms (median of 5)\n", anchor.at(2));
    std::printf(
        "control first page shown:  %.0f ms (%.2fx pdftoppm)\n", firstShownMs, firstShownMs / anchor.at(2));
    std::printf("control first page listed: %.0f ms\n", firstListedMs);
    std::printf("control all 50 pages:      %.0f ms\n", allMs);
    std::printf("memory: %ld MB before, %ld MB with 50 pages, %ld MB after scrolling over all, peak %ld MB\n",
        rssBefore / 1024, rssLoaded / 1024, rssScrolled / 1024, statusKb("VmHWM") / 1024);
    return 0;
}

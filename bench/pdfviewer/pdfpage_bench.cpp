// The kiosk's own PDF page on a 50-page document, as a visitor opens it from the library: time from
// the navigation to the first frame that shows page 1 rendered. Each document is opened RUNS times in
// one process (left for the library between openings); the first opening, which also builds the
// page's markup and starts the engine, is reported apart from the median and the slowest of the others.
// Memory is read before the first opening and after the last.
//     bench-pdfpage [RUNS] [PDF]
// Without a file, three documents are made in a temporary folder and take turns: a guide (pages of
// text under a picture), the same pages of text without the picture, and pages of one heading each.
#include "GuideDocument.h"
#include "KioskPlugins.h"
#include "LibraryFixtures.h"
#include "TestSupport.h"

#include "Controls/PdfPageItem.h"
#include "Pages/FullScreenPdf.h"
#include "Pages/LibraryContentPage.h"
#include "Pages/LibraryPage.h"

#include "DataModel/Payloads.h"

#include "platform/Frame.h"

#include "../support/BenchSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace VantorelKiosk;
using namespace VantorelKiosk::DataModel;

namespace {
long statusKb(const char *name)
{
    return long(Bench::statusField(QStringLiteral("/proc/self/status"), name));
}

// Page 1's item once it holds its rendered bitmap.
PdfPageItem *firstPageShown(QQuickItem *root)
{
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        auto *item = qobject_cast<PdfPageItem *>(child);
        if (item && item->page() == 0 && !item->image().isNull())
            return item;
        if (PdfPageItem *found = firstPageShown(child))
            return found;
    }
    return nullptr;
}

struct Document
{
    QString name;
    ContentListPtr list;
    QList<double> openings;
};
} // namespace

int main(int argc, char **argv)
{
    KioskTest::prepareTestProcess();
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(2, std::atoi(argv[1])) : 21;
    QTemporaryDir scratch;
    QList<Document> documents;
    if (argc > 2) {
        documents.append({ QString::fromLocal8Bit(argv[2]), {}, {} });
    } else {
        for (const char *name : { "guide", "text", "headings" }) {
            const QString path = scratch.filePath(QLatin1String(name) + QStringLiteral(".pdf"));
            if (qstrcmp(name, "headings") == 0)
                LibraryFixtures::writePdf(path, 50);
            else if (!Bench::writeGuide(path, 50, qstrcmp(name, "guide") == 0))
                QFile::remove(path);
            if (!QFileInfo(path).size()) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
            documents.append({ path, {}, {} });
        }
    }
    for (Document &document : documents) {
        document.list = std::make_shared<ContentList>();
        document.list->append(LibraryFixtures::pdf(document.name, false));
        document.name = QFileInfo(document.name).fileName();
    }

    KioskTest::DataFolder data;
    KioskTest::QuickHarness harness;
    harness.window()->resize(1920, 1080);
    auto *frame = qobject_cast<Platform::Frame *>(harness.create(
        "import QtQuick\nimport KioskPlatform\nNavigationFrame { width: 1920; height: 1080 }"));
    frame->navigate<LibraryPage>();
    Bench::waitUntil([&] { return harness.window()->isExposed(); });
    Bench::waitUntil([] { return false; }, 300);
    // The visitor is in a category of the library when a document is opened, and back there after.
    Platform::Frame *inner = LibraryPage::libraryFrame();
    inner->navigate<LibraryContentPage>(
        QVariant::fromValue(KioskContentPtr(LibraryFixtures::category(QStringLiteral("Salle"), {}))));
    Bench::waitUntil([] { return false; }, 300);
    const long rssBefore = statusKb("VmRSS");

    bool swapped = false;
    QObject::connect(harness.window(), &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
    QSize shownPixels;
    // The documents take turns, so that each meets the same conditions.
    for (int run = 0; run < runs; ++run) {
        for (Document &document : documents) {
            auto payload = std::make_shared<FlipViewPayload>();
            payload->pdfs = document.list;
            payload->index = 0;
            QElapsedTimer clock;
            clock.start();
            inner->navigate<FullScreenPdf>(QVariant::fromValue(payload));
            auto *page = qobject_cast<FullScreenPdf *>(inner->content());
            PdfPageItem *first = nullptr;
            if (!page
                || !Bench::waitUntil([&] { return (first = firstPageShown(page)) != nullptr; }, 20000)) {
                std::fprintf(
                    stderr, "page 1 of %s was not shown in opening %d\n", qPrintable(document.name), run + 1);
                return 1;
            }
            // The bitmap is on screen once a frame has been drawn after it arrived.
            swapped = false;
            Bench::waitUntil([&] { return swapped; }, 2000);
            document.openings.append(clock.nsecsElapsed() / 1e6);
            shownPixels = first->image().size();
            // Back to the library; the document's next pages settle before the next opening.
            // (processEvents() outside an event loop leaves the page that was let go undeleted.)
            inner->goBack();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            Bench::waitUntil([] { return false; }, 250);
        }
    }
    const long rssAfter = statusKb("VmRSS");

    std::printf("window 1920x1080, page 1 rendered at %dx%d\n", shownPixels.width(), shownPixels.height());
    for (Document &document : documents) {
        const double cold = document.openings.takeFirst();
        std::sort(document.openings.begin(), document.openings.end());
        std::printf(
            "%-12s page 1 shown: first opening %.1f ms; the other %d: median %.1f ms, slowest %.1f ms\n",
            qPrintable(document.name), cold, int(document.openings.size()),
            document.openings.at(document.openings.size() / 2), document.openings.last());
    }
    std::printf("memory: %ld MiB before the first opening, %ld MiB after the last, peak %ld MiB\n",
        rssBefore / 1024, rssAfter / 1024, statusKb("VmHWM") / 1024);
    return 0;
}

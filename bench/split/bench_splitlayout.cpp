// The split layout with its browsers, as a visitor reaches it from the library's "Layout" entry:
//
//  - the time from the entry to the first painted page of every browser (the entry's two-browser
//    layout, and the four-browser "quad" layout opened the same way), against the same pages in a
//    window of bare engine views, which pays none of the kiosk's costs (no pages, no tool bars, no
//    keyboards, no allowance);
//  - the memory of the kiosk process and of the engine's helper processes with four browsers shown;
//  - the same after leaving the layout and coming back [rounds] times (default 100): a kiosk runs
//    for weeks, the figures should stay flat.
//
//     bench-split [rounds]       (QT_QPA_PLATFORM=offscreen works; see run.sh for the build)

#include "KioskPlugins.h"
#include "KioskSetup.h"
#include "Settings.h"
#include "TestHttpServer.h"

#include "../support/BenchSupport.h"

#include "Controls/BrowserControl.h"
#include "DataModel/Payloads.h"
#include "Pages/LibraryContentPage.h"
#include "Pages/LibraryPage.h"
#include "Pages/SplitLayout.h"

#include "OrvoKeyboard/InternalInputService.h"

#include "platform/Application.h"
#include "platform/ApplicationData.h"
#include "platform/Frame.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWebEngineProfile>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

using namespace VantorelKiosk;

namespace {

// The start page: one colour from edge to edge, so a frame tells whether it has been painted.
const QRgb PageColour = qRgb(0x3b, 0xa7, 0xb5);

bool waitUntil(const std::function<bool()> &done, int timeoutMs = 30000)
{
    return Bench::waitUntil(done, timeoutMs);
}

bool isPageColour(QRgb pixel)
{
    return qAbs(qRed(pixel) - qRed(PageColour)) < 8 && qAbs(qGreen(pixel) - qGreen(PageColour)) < 8
        && qAbs(qBlue(pixel) - qBlue(PageColour)) < 8;
}

// Whether the window's next frame shows the page at every point.
bool painted(QQuickWindow *window, const QList<QPoint> &points)
{
    if (points.isEmpty())
        return false;
    const QImage frame = window->grabWindow();
    for (const QPoint &point : points) {
        if (!frame.rect().contains(point) || !isPageColour(frame.pixel(point)))
            return false;
    }
    return true;
}

// The centres of the web views of the layout's browsers, on the screen.
QList<QPoint> browserCentres(SplitLayout *layout)
{
    QList<QPoint> points;
    if (!layout)
        return points;
    for (BrowserControl *browser : layout->browsers()) {
        auto *web = browser->findChild<QQuickItem *>(QStringLiteral("webGrid"));
        if (!web)
            return {};
        points.append(web->mapToScene(QPointF(web->width() / 2, web->height() / 2)).toPoint());
    }
    return points;
}

SplitLayout *shownLayout()
{
    Platform::Frame *frame = LibraryPage::libraryFrame();
    return frame ? qobject_cast<SplitLayout *>(frame->content()) : nullptr;
}

void showQuad()
{
    // As the library's entry opens its layout, with the four-browser one.
    auto payload = std::make_shared<DataModel::SplitLayoutPayload>();
    payload->LayoutMode = QStringLiteral("quad");
    payload->homeUri = defaultStartAddress();
    LibraryPage::libraryFrame()->navigate<SplitLayout>(QVariant::fromValue(payload));
}

void printUsage(const char *what, const Bench::ProcessUsage &u, int loops = -1)
{
    std::printf("%-34s kiosk RSS %7lld KiB, %3d threads; %2d helper processes, %8lld KiB", what,
        static_cast<long long>(u.rssKiB), u.threads, u.helpers, static_cast<long long>(u.helpersRssKiB));
    if (loops >= 0)
        std::printf("; %d keyboard loops", loops);
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    flags += " --host-resolver-rules=\"MAP *.bench 127.0.0.1\"";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareProcess();
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQuickWebEngineProfile::defaultProfile()->setOffTheRecord(true);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 100;

    const QUrl start = defaultStartAddress().toQUrl();
    if (!start.host().endsWith(QLatin1String(".bench")) || start.port() <= 0) {
        std::fprintf(stderr, "the browsers' start address %s is not this machine's: build with run.sh\n",
            qPrintable(start.toString()));
        return 1;
    }
    KioskTest::TestHttpServer server(nullptr, quint16(start.port()));
    server.route("/",
        "<!doctype html><html><head><title>start</title><style>html, body { margin: 0; height: 100%; "
        "background: #3ba7b5; }</style></head><body></body></html>");

    QTemporaryDir data;
    Platform::ApplicationData::setDataFolder(data.path());
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window = Bench::showWindow(engine, QSize(1920, 1080));
    if (!window)
        return 1;
    waitUntil([] { return false; }, 500);
    printUsage("before any view", Bench::processUsage());

    // The anchor: four bare views in a grid, the same page in each.
    {
        QQmlComponent component(&engine);
        component.setData(
            QByteArrayLiteral("import QtQuick\nimport QtWebEngine\nGrid { columns: 2\n"
                              "  Repeater { model: 4; WebEngineView { width: 960; height: 540; url: \"")
                + start.toString().toUtf8() + "\" } } }",
            QUrl(QStringLiteral("qrc:/bench/Anchor.qml")));
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<QQuickItem> grid(qobject_cast<QQuickItem *>(component.create()));
        if (!grid) {
            std::fprintf(stderr, "cannot create the bare views: %s\n", qPrintable(component.errorString()));
            return 1;
        }
        grid->setParentItem(window->contentItem());
        const QList<QPoint> centres { { 480, 270 }, { 1440, 270 }, { 480, 810 }, { 1440, 810 } };
        if (!waitUntil([&] { return painted(window.get(), centres); })) {
            std::fprintf(stderr, "the bare views did not paint their page\n");
            return 1;
        }
        std::printf("anchor: four bare views painted in %lld ms\n", static_cast<long long>(clock.elapsed()));
        waitUntil([] { return false; }, 1000);
        printUsage("anchor, four bare views", Bench::processUsage());
        grid.reset();
        waitUntil([] { return false; }, 2000);
    }

    QQmlComponent frameComponent(&engine);
    frameComponent.setData("import KioskPlatform\nNavigationFrame { width: 1920; height: 1080 }",
        QUrl(QStringLiteral("qrc:/bench/Frame.qml")));
    std::unique_ptr<Platform::Frame> frame(qobject_cast<Platform::Frame *>(frameComponent.create()));
    frame->setParentItem(window->contentItem());
    frame->navigate<LibraryPage>();
    auto *library = qobject_cast<LibraryPage *>(frame->content());
    if (!library || !waitUntil([] { return LibraryPage::libraryFrame() != nullptr; })) {
        std::fprintf(stderr, "the library did not open\n");
        return 1;
    }
    waitUntil([] { return false; }, 500);
    printUsage("library shown", Bench::processUsage());

    {
        QElapsedTimer clock;
        clock.start();
        QCoro::Task<> invoked = library->mainNav_ItemInvoked(
            NavigationViewItemInvokedEventArgs { false, QStringLiteral("Layout") });
        if (!waitUntil([] {
                return shownLayout() && shownLayout()->browsers().size() == 2
                    && painted(Platform::Window::current().quickWindow(), browserCentres(shownLayout()));
            })) {
            std::fprintf(stderr, "the entry's layout did not paint its pages\n");
            return 1;
        }
        std::printf(
            "\"Layout\" entry (two browsers) painted in %lld ms\n", static_cast<long long>(clock.elapsed()));
    }

    Bench::ProcessUsage first;
    Bench::ProcessUsage withFour;
    QElapsedTimer total;
    total.start();
    for (int round = 0; round <= rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        showQuad();
        // The page left goes at the event loop's next turn, which this loop stands in for.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!waitUntil([&] {
                return shownLayout() && shownLayout()->browsers().size() == 4
                    && painted(window.get(), browserCentres(shownLayout()));
            })) {
            std::fprintf(stderr, "round %d: the four browsers did not paint their pages\n", round);
            return 1;
        }
        if (round == 0) {
            std::printf(
                "quad layout (four browsers) painted in %lld ms\n", static_cast<long long>(clock.elapsed()));
            waitUntil([] { return false; }, 1000);
            withFour = Bench::processUsage();
            printUsage("four browsers shown", withFour, OrvoKeyboard::InternalInputService::runningLoops());
        }
        // Away to the category page, whose parameter is none: an empty page.
        LibraryPage::libraryFrame()->navigate<LibraryContentPage>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (round == 10) {
            waitUntil([] { return false; }, 1000);
            first = Bench::processUsage();
            printUsage("left, round 10", first, OrvoKeyboard::InternalInputService::runningLoops());
        }
    }
    waitUntil([] { return false; }, 2000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const Bench::ProcessUsage last = Bench::processUsage();
    const QByteArray label = QByteArray("left, round ") + QByteArray::number(rounds);
    printUsage(label.constData(), last, OrvoKeyboard::InternalInputService::runningLoops());
    std::printf("%d rounds in %.1f s; from round 10: kiosk RSS %+lld KiB, threads %+d, helper processes %+d "
                "(%+lld KiB)\n",
        rounds, total.elapsed() / 1000.0, static_cast<long long>(last.rssKiB - first.rssKiB),
        last.threads - first.threads, last.helpers - first.helpers,
        static_cast<long long>(last.helpersRssKiB - first.helpersRssKiB));
    frame.reset();
    Platform::Window::current().attach(nullptr, nullptr);
    return 0;
}

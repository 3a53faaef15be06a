// Shows the whitelisted browser page again and again (away and back, an allowed page loaded each
// time) and reports the memory and threads of the kiosk process, and of the engine's helper
// processes, at the start and at the end. A kiosk runs for weeks: the figures should stay flat. A
// keyboard service that is released ends its delivery loop with it, unless the loop is delivering a
// batch, which it finishes first.
//
//     bench-siteview [rounds]          (default 1000; QT_QPA_PLATFORM=offscreen works)

#include "DataModel/ContentJson.h"
#include "KioskPlugins.h"
#include "KioskSetup.h"
#include "Pages/ConfigurationPage.h"
#include "Pages/SiteViewPage.h"
#include "Settings.h"
#include "TestHttpServer.h"

#include "../support/BenchSupport.h"

#include "OrvoKeyboard/InternalInputService.h"

#include "platform/Application.h"
#include "platform/ApplicationData.h"
#include "platform/Frame.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWebEngineProfile>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <cstdio>

namespace {

struct Usage : Bench::ProcessUsage
{
    int loops = 0;
    qint64 objects = 0;
};

QObject *g_root = nullptr;

Usage usage()
{
    Usage result;
    static_cast<Bench::ProcessUsage &>(result) = Bench::processUsage();
    // Objects left under the frame: pages, views, timers and dialogs that were not released.
    result.objects = g_root ? g_root->findChildren<QObject *>().size() : 0;
    result.loops = OrvoKeyboard::InternalInputService::runningLoops();
    return result;
}

void print(const char *when, int round, const Usage &u)
{
    std::printf("%-6s round %5d: kiosk RSS %7lld KiB, %3d threads, %4lld objects, %d keyboard loops; %d "
                "helper processes, "
                "%7lld KiB\n",
        when, round, static_cast<long long>(u.rssKiB), u.threads, static_cast<long long>(u.objects), u.loops,
        u.helpers, static_cast<long long>(u.helpersRssKiB));
    std::fflush(stdout);
}

using Bench::waitUntil;

} // namespace

int main(int argc, char **argv)
{
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    flags += " --host-resolver-rules=\"MAP *.test 127.0.0.1\"";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    VantorelKiosk::prepareProcess();
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQuickWebEngineProfile::defaultProfile()->setOffTheRecord(true);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;

    QTemporaryDir data;
    Platform::ApplicationData::setDataFolder(data.path());
    KioskTest::TestHttpServer server;
    server.page("/", "bench", "<p>An allowed page of the bench.</p>");
    const QString address = server.url(QStringLiteral("bench.test"));
    {
        using namespace VantorelKiosk::DataModel;
        ContentList sites;
        sites.append(std::make_shared<Site>(Platform::Uri(address), QStringLiteral("bench")));
        Platform::ApplicationData::current().localSettings().insert(
            VantorelKiosk::SettingsKeys::SiteList, ContentJson::writeTaggedList(&sites));
    }

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window = Bench::showWindow(engine, QSize(1280, 800));
    if (!window)
        return 1;
    QQmlComponent frameComponent(&engine);
    frameComponent.setData("import KioskPlatform\nNavigationFrame { width: 1280; height: 800 }",
        QUrl(QStringLiteral("qrc:/bench/Frame.qml")));
    std::unique_ptr<Platform::Frame> frame(qobject_cast<Platform::Frame *>(frameComponent.create()));
    frame->setParentItem(window->contentItem());
    g_root = frame.get();

    QElapsedTimer clock;
    clock.start();
    Usage first;
    for (int round = 1; round <= rounds; ++round) {
        frame->navigate<VantorelKiosk::SiteViewPage>(QVariant::fromValue(Platform::Uri(address)));
        auto *page = qobject_cast<VantorelKiosk::SiteViewPage *>(frame->content());
        Platform::WebView *view = page ? page->mainWebView() : nullptr;
        if (!view || !waitUntil([&] {
                return !view->isLoading()
                    && view->engineView()->property("title").toString() == QLatin1String("bench");
            })) {
            std::fprintf(stderr, "round %d: the page did not load\n", round);
            return 1;
        }
        frame->navigate<VantorelKiosk::ConfigurationPage>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        // The first rounds start the engine's helper processes and fill its caches.
        if (round == 10) {
            first = usage();
            print("start", round, first);
        } else if (round % 100 == 0) {
            print("", round, usage());
        }
    }
    // Let the engine finish closing the last views before the final count.
    waitUntil([] { return false; }, 2000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const Usage last = usage();
    print("end", rounds, last);
    std::printf("%d rounds in %.1f s; kiosk RSS %+lld KiB, threads %+d, objects %+lld, keyboard loops %+d, "
                "helper processes "
                "%+d (%+lld KiB)\n",
        rounds, clock.elapsed() / 1000.0, static_cast<long long>(last.rssKiB - first.rssKiB),
        last.threads - first.threads, static_cast<long long>(last.objects - first.objects),
        last.loops - first.loops, last.helpers - first.helpers,
        static_cast<long long>(last.helpersRssKiB - first.helpersRssKiB));
    frame.reset();
    Platform::Window::current().attach(nullptr, nullptr);
    return 0;
}

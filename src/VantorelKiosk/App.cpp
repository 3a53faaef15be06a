/*
 * Launches the kiosk full screen into one window whose content is a single navigation frame.
 * onLaunched builds that frame once, navigates it to MainPage while it is empty, then activates
 * the window. The first navigation also arms a one-time hook that logs the start-up time and
 * queues the remaining fonts after a frame has been shown.
 */
#include "App.h"

#include "KioskSetup.h"
#include "Pages/MainPage.h"

#include "platform/Exceptions.h"
#include "platform/Frame.h"
#include "platform/ProcessClock.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include <utility>

Q_LOGGING_CATEGORY(lcStartup, "kiosk.startup")

namespace VantorelKiosk {

App::App()
{
    Platform::ApplicationView::setPreferredLaunchWindowingMode(
        Platform::ApplicationViewWindowingMode::FullScreen);
    connect(this, &Platform::Application::suspending, this, &App::OnSuspending);
}

void App::onLaunched(const Platform::LaunchActivatedEventArgs &args)
{
    Platform::Window &window = Platform::Window::current();
    auto *rootFrame = qobject_cast<Platform::Frame *>(window.content());
    if (!rootFrame) {
        rootFrame = new Platform::Frame();
        rootFrame->setObjectName(QStringLiteral("rootFrame"));
        rootFrame->setParent(this);
        if (window.engine()) {
            addViewerImportPaths(*window.engine());
            QQmlEngine::setContextForObject(rootFrame, window.engine()->rootContext());
        }
        // Connected before any navigation, so a failure of the very first page is reported too.
        connect(rootFrame, &Platform::Frame::navigationFailed, this,
            [rootFrame](const Platform::NavigationFailedEventArgs &failed) {
                OnNavigationFailed(rootFrame, failed);
            });
        window.setContent(rootFrame);
    }
    // A prelaunch leaves the frame in the window but empty; the later real launch reuses it, finds
    // no content and navigates then.
    if (args.prelaunchActivated)
        return;
    if (!rootFrame->content()) {
        rootFrame->navigate<MainPage>(args.arguments);
        logFirstFrame();
    }
    window.activate();
}

void App::OnNavigationFailed(QObject *, const Platform::NavigationFailedEventArgs &args)
{
    throw Platform::PlatformException(QStringLiteral("Failed to load Page ") + args.sourcePageTypeName());
}

void App::OnSuspending(QObject *, Platform::SuspendingOperation &operation)
{
    operation.getDeferral().complete();
}

qint64 App::millisecondsSinceProcessStart()
{
    return Platform::millisecondsSinceProcessStart();
}

void App::logFirstFrame()
{
    QQuickWindow *window = Platform::Window::current().quickWindow();
    if (!window)
        return;
    // frameSwapped comes from the render thread; several frames may be queued before the first one
    // is handled here, so the line is written once by a flag rather than by the disconnection.
    auto connection = std::make_shared<QMetaObject::Connection>();
    // Both pointers are shared because the lambda outlives this function, and the connection's
    // handle is known only after connect returns. With two frames queued, the first call exchanges
    // false for true and logs; the second gets true and returns.
    auto logged = std::make_shared<bool>(false);
    *connection = connect(window, &QQuickWindow::frameSwapped, this, [connection, logged] {
        disconnect(*connection);
        if (std::exchange(*logged, true))
            return;
        qCInfo(lcStartup).noquote() << "first page shown after" << millisecondsSinceProcessStart() << "ms";
        QTimer::singleShot(0, qApp, &registerRemainingFonts);
    });
}

} // namespace VantorelKiosk

/*
 * Runs the application's life from window creation to teardown. start() loads the window from QML,
 * attaches it to the one Window object, creates the application object, delivers the launch and
 * enters the event loop. Window keeps one content item stretched over the native window, and
 * activate() combines the two ApplicationView settings to decide how it appears. Those settings
 * only take effect at the next activate(), so they are set before it.
 */
#include "Application.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

namespace Platform {

namespace {
ApplicationViewWindowingMode g_windowingMode = ApplicationViewWindowingMode::Auto;
bool g_forceWindowed = false;
Application *g_application = nullptr;
} // namespace

void ApplicationView::setPreferredLaunchWindowingMode(ApplicationViewWindowingMode mode)
{
    g_windowingMode = mode;
}

ApplicationViewWindowingMode ApplicationView::preferredLaunchWindowingMode()
{
    return g_windowingMode;
}

void ApplicationView::setForceWindowed(bool windowed)
{
    g_forceWindowed = windowed;
}

bool ApplicationView::forceWindowed()
{
    return g_forceWindowed;
}

Window &Window::current()
{
    static Window window;
    return window;
}

void Window::attach(QQmlEngine *engine, QQuickWindow *window)
{
    m_engine = engine;
    // Without this the previous window's size changes would go on resizing the content.
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (m_window) {
        connect(m_window, &QWindow::widthChanged, this, &Window::layoutContent);
        connect(m_window, &QWindow::heightChanged, this, &Window::layoutContent);
    }
}

// Only the visual parent changes: the item replaced is taken out of the scene but not deleted, so
// its owner still has to free it. An item set while no window is attached is remembered but not
// parented, so attach() comes first.
void Window::setContent(QQuickItem *item)
{
    if (m_content == item)
        return;
    if (m_content)
        m_content->setParentItem(nullptr);
    m_content = item;
    if (m_content && m_window) {
        m_content->setParentItem(m_window->contentItem());
        layoutContent();
    }
}

void Window::layoutContent()
{
    if (m_content && m_window) {
        m_content->setPosition({ 0, 0 });
        m_content->setSize(m_window->size());
    }
}

void Window::activate()
{
    if (!m_window)
        return;
    // A forced window wins over a preference for FullScreen; Auto and PreferredLaunchViewSize both
    // end in a plain show().
    const bool fullScreen = !ApplicationView::forceWindowed()
        && ApplicationView::preferredLaunchWindowingMode() == ApplicationViewWindowingMode::FullScreen;
    if (fullScreen) {
        // Without a window manager (a bare X server on a kiosk) the full-screen state is not applied
        // by anyone, so the window also takes the whole screen's geometry itself.
        if (QScreen *screen = m_window->screen())
            m_window->setGeometry(screen->geometry());
        m_window->showFullScreen();
    } else
        m_window->show();
    // The offscreen platform (tests, benchmarks) has no window stack to raise the window in.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        m_window->raise();
        m_window->requestActivate();
    }
    Q_EMIT activated();
}

Application::Application(QObject *parent)
    : QObject(parent)
{
    g_application = this;
    // Needs an existing QGuiApplication. With this as the context object, the connection ends with
    // the application object.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationSuspended) {
            // Lives on the stack for the length of the emit, so a handler must not keep the
            // reference.
            SuspendingOperation operation;
            Q_EMIT suspending(this, operation);
        }
    });
}

Application::~Application()
{
    // A newer instance may have taken the slot; only the registered one clears it.
    if (g_application == this)
        g_application = nullptr;
}

Application *Application::current()
{
    return g_application;
}

void Application::exit()
{
    QCoreApplication::exit(0);
}

int Application::start(const std::function<Application *()> &create, const LaunchActivatedEventArgs &launch)
{
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent windowComponent(&engine, QUrl(QStringLiteral("qrc:/qt/qml/KioskPlatform/AppWindow.qml")));
    std::unique_ptr<QObject> windowObject(windowComponent.create());
    auto *window = qobject_cast<QQuickWindow *>(windowObject.get());
    if (!window) {
        qCritical().noquote() << "cannot create the window:" << windowComponent.errorString();
        return 1;
    }
    Window::current().attach(&engine, window);
    std::unique_ptr<Application> application(create());
    // The launch is delivered before the loop runs, so an error it raises ends the process plainly.
    application->onLaunched(launch);
    const int code = QGuiApplication::exec();
    // The static Window outlives the locals here, so it lets go of the content before the
    // application object is destroyed, and of the engine and window before those are.
    Window::current().setContent(nullptr);
    application.reset();
    Window::current().attach(nullptr, nullptr);
    return code;
}

} // namespace Platform

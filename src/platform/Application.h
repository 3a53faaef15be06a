#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

#include <functional>
#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace Platform {

enum class ApplicationViewWindowingMode
{
    Auto,
    PreferredLaunchViewSize,
    FullScreen
};

// How the window is shown when the app activates it.
class ApplicationView
{
public:
    static void setPreferredLaunchWindowingMode(ApplicationViewWindowingMode mode);
    [[nodiscard]] static ApplicationViewWindowingMode preferredLaunchWindowingMode();
    // Development runs ask for a plain window whatever the app prefers (--windowed).
    static void setForceWindowed(bool windowed);
    [[nodiscard]] static bool forceWindowed();
};

struct LaunchActivatedEventArgs
{
    bool prelaunchActivated = false;
    QString arguments;
};

class SuspendingDeferral
{
public:
    void complete() { m_completed = true; }
    [[nodiscard]] bool isCompleted() const { return m_completed; }

private:
    bool m_completed = false;
};

class SuspendingOperation
{
public:
    SuspendingDeferral &getDeferral() { return m_deferral; }

private:
    SuspendingDeferral m_deferral;
};

// The app's one window. Its content is an item that fills it (the root frame).
class Window : public QObject
{
    Q_OBJECT
public:
    static Window &current();

    [[nodiscard]] QQuickWindow *quickWindow() const { return m_window; }
    [[nodiscard]] QQmlEngine *engine() const { return m_engine; }
    [[nodiscard]] QQuickItem *content() const { return m_content; }
    void setContent(QQuickItem *item);
    // Shows the window the way ApplicationView asks, and raises it.
    void activate();

    // Set up by Application::start (and by tests that need a window).
    void attach(QQmlEngine *engine, QQuickWindow *window);

Q_SIGNALS:
    void activated();

private:
    void layoutContent();

    QPointer<QQmlEngine> m_engine;
    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_content;
};

// Base of the application object. start() builds the window and runs the event loop; the launch
// reaches onLaunched() once the loop runs.
class Application : public QObject
{
    Q_OBJECT
public:
    explicit Application(QObject *parent = nullptr);
    ~Application() override;

    static Application *current();

    // Runs the application loop: creates the QML engine and the window, calls `create` once for the
    // application object, delivers the launch, and returns the loop's exit code.
    static int start(const std::function<Application *()> &create, const LaunchActivatedEventArgs &launch);

    virtual void onLaunched(const LaunchActivatedEventArgs &args) = 0;
    void exit();

Q_SIGNALS:
    void suspending(QObject *sender, Platform::SuspendingOperation &operation);
};

} // namespace Platform

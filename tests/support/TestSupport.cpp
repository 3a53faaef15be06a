/*
 * Gives tests a data folder of their own, a window with a QML engine, and ways to wait while
 * events are processed. prepareTestProcess sets the environment and has to run before the
 * application object exists. QuickHarness then builds engine and window and attaches them to the
 * current Platform::Window, so harnesses share that one window object and should not overlap.
 */
#include "TestSupport.h"

#include "KioskSetup.h"
#include "Settings.h"

#include "platform/Application.h"

#include <QEventLoop>
#include <QQmlComponent>
#include <QQuickStyle>

namespace KioskTest {

DataFolder::DataFolder()
{
    Platform::ApplicationData::setDataFolder(m_dir.path());
}

DataFolder::~DataFolder()
{
    // m_dir is destroyed after this body, so the data folder is moved off it first.
    Platform::ApplicationData::setDataFolder(QDir::tempPath() + QStringLiteral("/kiosk-test-unused"));
}

QString DataFolder::localFolder() const
{
    return Platform::ApplicationData::current().localFolder().path();
}

Platform::ApplicationDataContainer &DataFolder::settings() const
{
    return Platform::ApplicationData::current().localSettings();
}

QuickHarness::QuickHarness()
    : m_engine(std::make_unique<QQmlEngine>())
{
    // Import paths have to be in place before the window is created, as its imports are resolved
    // through them.
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    VantorelKiosk::addViewerImportPaths(*m_engine);
    QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/KioskPlatform/AppWindow.qml")));
    m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
    if (!m_window)
        qFatal("cannot create the test window: %s", qPrintable(component.errorString()));
    m_window->resize(1280, 800);
    m_window->show();
    Platform::Window::current().attach(m_engine.get(), m_window.get());
}

QuickHarness::~QuickHarness()
{
    // Order matters: content and created objects go while engine and window still exist, then the
    // window is detached and destroyed, and the engine goes last. Objects already gone read as
    // null through QPointer, and deleting null does nothing.
    Platform::Window::current().setContent(nullptr);
    for (const QPointer<QObject> &object : std::as_const(m_created))
        delete object.data();
    Platform::Window::current().attach(nullptr, nullptr);
    m_window.reset();
    m_engine.reset();
}

QObject *QuickHarness::create(const QByteArray &qml)
{
    QQmlComponent component(m_engine.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/kiosk-test/Inline.qml")));
    QObject *object = component.create();
    if (!object)
        qWarning().noquote() << component.errorString();
    // The root object of a component gets no visual parent by itself, and without one the item
    // would not be drawn.
    if (auto *item = qobject_cast<QQuickItem *>(object))
        item->setParentItem(m_window->contentItem());
    m_created.append(object);
    return object;
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    if (condition())
        return true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    // Stopped while the condition is checked: a condition may wait itself, in an event loop of its own.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        poll.stop();
        if (condition())
            loop.quit();
        else
            poll.start();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start();
    deadline.start(timeoutMs);
    loop.exec();
    // Asked afresh after the loop, so a condition that came true right at the deadline counts. It
    // is called repeatedly and must still hold here.
    return condition();
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void prepareTestProcess()
{
    // A browser that opens the built-in start address on its own (the split layout's do) reaches
    // nothing beyond this machine.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--host-resolver-rules")) {
        flags
            += " --host-resolver-rules=\"MAP " + VantorelKiosk::defaultStartHost().toUtf8() + " ~NOTFOUND\"";
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
    }
    // Read when the application object is built. A platform set from outside is kept; otherwise
    // the tests need no display.
    qputenv(
        "QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    VantorelKiosk::prepareProcess();
    QQuickStyle::setStyle(QStringLiteral("Basic"));
}

} // namespace KioskTest

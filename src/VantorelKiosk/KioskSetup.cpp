#include "KioskSetup.h"

#include "DataModel/ContentList.h"
#include "Pages/ViewerPages.h"

#include "platform/Frame.h"
#include "platform/PackageVersion.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#include <malloc.h>
#include <unistd.h>

namespace VantorelKiosk {

namespace {
QtMessageHandler g_nextHandler = nullptr;

// The browser engine's QML module registers three of its value types in a way the QML engine warns
// about each time the module loads; the types are never used from QML, so the lines say nothing.
void dropEngineRegistrationWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QWebEngine"))
        && message.endsWith(QLatin1String("is neither a QObject, nor default- and copy-constructible. You "
                                          "should not use it as a QML type.")))
        return;
    if (g_nextHandler)
        g_nextHandler(type, context, message);
}
} // namespace

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

void prepareProcess()
{
    // The kiosk's own lines are written when asked for (QT_LOGGING_RULES="kiosk.*=true"); its warnings
    // always. The browser engine's start-up dump of its settings is asked for the same way.
    QLoggingCategory::setFilterRules(
        QStringLiteral("kiosk.*.debug=false\nkiosk.*.info=false\nqt.webenginecontext.info=false"));
    if (!g_nextHandler)
        g_nextHandler = qInstallMessageHandler(dropEngineRegistrationWarnings);

    // Decoded pictures are megabytes each and come and go as visitors swipe. glibc raises its mmap
    // threshold after the first such block is freed and then keeps later ones in its heaps, which
    // only ever grow; a fixed threshold hands every large block back to the system when it is freed.
    // The price is that each such block is faulted in afresh when it is made (a PDF page's bitmap
    // too, a few milliseconds); keeping them in the heaps instead (a dynamic or higher threshold, a
    // larger trim threshold, a single arena) holds a dozen megabytes more after a few hundred
    // pictures, for a few milliseconds less on a PDF page.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);

    DataModel::ContentList::setKeepOwnedByCpp(
        [](QObject *record) { QQmlEngine::setObjectOwnership(record, QQmlEngine::CppOwnership); });

    // Chromium refuses to start as root with its sandbox; only then is it turned off.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    // A kiosk talks to the sites it shows and to nothing else in the background.
    for (const char *flag : { "--disable-background-networking", "--disable-component-update",
             "--disable-sync", "--no-first-run", "--disable-quic",
             // The engine's own pages (errors) speak the kiosk's language.
             "--lang=fr" }) {
        if (!flags.contains(flag))
            flags += QByteArray(" ") + flag;
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
    // The web engine starts when a page first shows a web view, from the viewers' library loaded then.
    // It draws through OpenGL in a context shared with the windows': both are fixed before the
    // application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    Platform::Frame::addPageModule(QString::fromLatin1(ViewerPages::Module));
}

void addViewerImportPaths(QQmlEngine &engine)
{
    // The viewers' QML module beside the program: lib/vantorel-kiosk/qml once installed, else the
    // build's qml folder in the build tree.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    for (const char *folder : { "../lib/vantorel-kiosk/qml", "../../qml" }) {
        const QString path = QDir::cleanPath(programFolder.absoluteFilePath(QLatin1String(folder)));
        if (QDir(path).exists(QStringLiteral("VantorelKiosk/Viewers/qmldir"))) {
            engine.addImportPath(path);
            return;
        }
    }
}

void prepareApplication(QGuiApplication &application)
{
    application.setApplicationName(QStringLiteral("vantorel-kiosk"));
    application.setApplicationDisplayName(QStringLiteral("Kiosk"));
    application.setApplicationVersion(QString::fromLatin1(Platform::PackageVersion::Text));
    application.setOrganizationName(QStringLiteral("vantorel"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    // The faces the first page shows are registered now; the others right after the first frame, so
    // registering them does not delay it. Every face is registered, so bold and light text use the
    // real faces rather than synthesised ones.
    for (const char *face : { "Regular", "Bold", "Black" })
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Lato-%1.ttf").arg(QLatin1String(face)));
    useKioskFace();
}

void useKioskFace()
{
    // Dialogs and controls that name no face use the application's font.
    QFont font = QGuiApplication::font();
    font.setFamilies({ QStringLiteral("Lato") });
    QGuiApplication::setFont(font);
}

void registerRemainingFonts()
{
    for (const char *face :
        { "Italic", "Light", "LightItalic", "BoldItalic", "BlackItalic", "Hairline", "HairlineItalic" })
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Lato-%1.ttf").arg(QLatin1String(face)));
}

} // namespace VantorelKiosk

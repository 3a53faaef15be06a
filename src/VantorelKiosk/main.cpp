/*
 * Starts the kiosk from the command line. With no display it prints how to get one and returns 2
 * before Qt is started. Otherwise the options are parsed and written into process-wide platform
 * settings, and control passes to Platform::Application::start, which builds the window and runs
 * the event loop. The settings have to be in place before that call.
 */
#include "App.h"
#include "KioskPlugins.h"
#include "KioskSetup.h"

#include "platform/ApplicationData.h"
#include "platform/FullTrustProcessLauncher.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (!VantorelKiosk::hasDisplay()) {
        std::fputs("vantorel-kiosk: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                   "Run it on the kiosk's screen, or without one under a virtual display:\n"
                   "    xvfb-run -a -s '-screen 0 1920x1080x24' vantorel-kiosk --windowed\n",
            stderr);
        return 2;
    }
    VantorelKiosk::prepareProcess();
    QGuiApplication application(argc, argv);
    VantorelKiosk::prepareApplication(application);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Touch kiosk: a library of pictures, videos, PDF documents and web sites."));
    parser.addHelpOption();
    parser.addVersionOption();
    // The default is resolved here, so a folder set in the environment variable is what the help
    // text shows.
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
        QStringLiteral("Folder of the settings and the content (default: %1).")
            .arg(Platform::ApplicationData::defaultDataFolder()),
        QStringLiteral("DIR"));
    const QCommandLineOption windowed(
        QStringLiteral("windowed"), QStringLiteral("Show a window instead of the full screen."));
    const QCommandLineOption companion(QStringLiteral("companion"),
        QStringLiteral("Companion program that the kiosk switch starts."), QStringLiteral("PATH"));
    parser.addOptions({ dataDir, windowed, companion });
    parser.addPositionalArgument(
        QStringLiteral("arguments"), QStringLiteral("Launch arguments, handed to the first page."));
    // Ends the process itself on --help, --version or an unknown option, so nothing below runs
    // then.
    parser.process(application);

    if (parser.isSet(dataDir))
        Platform::ApplicationData::setDataFolder(parser.value(dataDir));
    Platform::ApplicationView::setForceWindowed(parser.isSet(windowed));
    if (parser.isSet(companion))
        Platform::FullTrustProcessLauncher::setCompanionExecutable(parser.value(companion));

    Platform::LaunchActivatedEventArgs launch;
    // The arguments "a b" and "c" arrive as the one text "a b c"; the boundary between them is
    // lost.
    launch.arguments = parser.positionalArguments().join(QLatin1Char(' '));
    return Platform::Application::start([] { return new VantorelKiosk::App(); }, launch);
}

// The sample library of `scripts/setup.sh demo`:
//     kiosk-sample-library write DATA_FOLDER [--port N]   writes the sample content and settings
//     kiosk-sample-library serve DATA_FOLDER [--port N]   serves its two sites on 127.0.0.1 until ended
#include "SampleLibrary.h"
#include "SampleSiteServer.h"

#include "platform/Exceptions.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>

// Returns 0 on success, 1 when writing or listening fails and 2 for wrong usage.
int main(int argc, char **argv)
{
    // Pictures and documents are drawn with the kiosk's face; no window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Reads the platform variable while it is constructed, so that has to be set first. The
    // writing command needs this object for its fonts and text.
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes the kiosk's sample library into a data folder, or serves its sites."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("write or serve"));
    parser.addPositionalArgument(
        QStringLiteral("folder"), QStringLiteral("the data folder (vantorel-kiosk --data-dir)"));
    const QCommandLineOption portOption(QStringLiteral("port"),
        QStringLiteral("Port of the sites on 127.0.0.1 (default: %1).").arg(SampleLibrary::DefaultPort),
        QStringLiteral("N"), QString::number(SampleLibrary::DefaultPort));
    parser.addOption(portOption);
    // Ends the process itself for --help and for unknown options.
    parser.process(application);

    const QStringList arguments = parser.positionalArguments();
    bool portOk = false;
    // Parsed wider than a port, so that 70000 reaches the range check instead of wrapping to 4464
    // in the later cast. Zero is refused because the written addresses need a fixed port.
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (arguments.size() != 2 || !portOk || port == 0 || port > 65535) {
        std::fputs(qPrintable(parser.helpText()), stderr);
        return 2;
    }
    const QString folder = arguments.at(1);
    if (arguments.at(0) == QLatin1String("write")) {
        try {
            const QStringList leftOut = SampleLibrary::write(folder, quint16(port));
            // Items left out are only warnings: they go to stderr and the exit code stays 0.
            for (const QString &item : leftOut)
                std::fprintf(stderr, "kiosk-sample-library: left out %s\n", qPrintable(item));
            std::printf("Sample library written to %s\n", qPrintable(folder));
            return 0;
        } catch (const Platform::PlatformException &error) {
            std::fprintf(stderr, "kiosk-sample-library: %s\n", qPrintable(error.message()));
            return 1;
        }
    }
    if (arguments.at(0) == QLatin1String("serve")) {
        // Lives in this block, which exec() leaves only when the event loop ends.
        SampleLibrary::SampleSiteServer server(SampleLibrary::sitesFolder(folder));
        if (!server.listen(quint16(port))) {
            std::fprintf(stderr, "kiosk-sample-library: cannot serve %s on 127.0.0.1:%u: %s\n",
                qPrintable(SampleLibrary::sitesFolder(folder)), port, qPrintable(server.errorString()));
            return 1;
        }
        std::printf("Serving the sample sites on http://127.0.0.1:%u/\n", port);
        // Redirected output is usually buffered, and exec() does not return while serving, so the
        // line would otherwise stay unseen.
        std::fflush(stdout);
        return application.exec();
    }
    // Reached only with a command that is neither of the two.
    std::fputs(qPrintable(parser.helpText()), stderr);
    return 2;
}

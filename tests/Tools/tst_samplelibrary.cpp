/*
 * Writes a sample folder, then checks that the kiosk can read it, that its sites are served and
 * that starting on it stays quiet. init() writes the folder afresh before each test and data row,
 * with the port that the site addresses carry, and cleanup() drops it. One test drives App and its
 * pages inside the test process, one sends raw HTTP to SampleSiteServer, and two start the kiosk
 * as a child process through startKiosk() and judge its output or its mapped libraries. exchange()
 * carries the requests, so a path reaches the server exactly as spelled.
 */
#include "TestMain.h"

#include "SampleLibrary.h"
#include "SampleSiteServer.h"

#include "App.h"
#include "Pages/LibraryContentPage.h"
#include "Pages/LibraryPage.h"
#include "Pages/MainPage.h"
#include "Settings.h"

#include "DataModel/ContentJson.h"
#include "DataModel/KioskContent.h"

#include "platform/Frame.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPdfDocument>
#include <QProcess>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>

using namespace VantorelKiosk;
using namespace VantorelKiosk::DataModel;

namespace {

// Listening on port 0 makes the system choose a free port. The probe is destroyed on return and
// releases the port, so the number can go into the sample addresses before the server that will
// use it exists.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The whole answer of the server to one request, sent as it is written (no client tidies the path).
QByteArray exchange(quint16 port, const QByteArray &request)
{
    QTcpSocket socket;
    QByteArray answer;
    // Writing from the connected signal keeps the request back until the connection stands. Both
    // handlers run while qWaitFor below processes events.
    QObject::connect(&socket, &QTcpSocket::connected, &socket, [&] { socket.write(request); });
    QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [&] { answer += socket.readAll(); });
    socket.connectToHost(QHostAddress::LocalHost, port);
    // The answer counts as complete when the connection is closed, whatever its headers say. If
    // that takes more than 5 seconds, the test goes on with the bytes that have arrived.
    if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, 5000))
        qWarning("the server did not close the connection");
    // Adds what is still buffered once the socket is unconnected.
    return answer + socket.readAll();
}

// The path goes into the request line as it is, so it must not contain spaces. The blank line at
// the end closes the header, as no body follows.
QByteArray get(quint16 port, const QByteArray &path, const QByteArray &method = "GET")
{
    return exchange(port, method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
}

// Walks the tree depth first and puts each category before its children, so the result keeps the
// order of the tree. The list is dereferenced without a check: a category needs a Children list,
// even if an empty one.
QList<KioskContentPtr> allRecords(const ContentList *list)
{
    QList<KioskContentPtr> records;
    for (const KioskContentPtr &record : *list) {
        records.append(record);
        if (auto *category = qobject_cast<KioskCategory *>(record.get()))
            records.append(allRecords(category->Children.get()));
    }
    return records;
}

} // namespace

class SampleLibraryTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<KioskTest::DataFolder> data;
    quint16 port = 0;
    // What SampleLibrary::write reported as not written. init() accepts one entry when ffmpeg is
    // not found and none otherwise.
    QStringList leftOut;
    // Only the video needs ffmpeg, so an empty list means that one video is expected, and a list
    // with an entry means none.
    bool haveVideo() const { return leftOut.isEmpty(); }

private Q_SLOTS:
    // Qt Test calls this before every test function and every data row, so no row sees a file or
    // link that another one added.
    void init()
    {
        data = std::make_unique<KioskTest::DataFolder>();
        port = freePort();
        leftOut = SampleLibrary::write(data->path(), port);
        if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
            QCOMPARE(leftOut.size(), 1);
        else
            QCOMPARE(leftOut, QStringList());
    }
    void cleanup() { data.reset(); }

    // The kiosk starts on the sample folder as on one the administration page filled: the shell reads
    // the media lists, the library its tree and its logo, and every record leads to a file that its
    // viewer can open.
    void kioskReadsTheSampleLibrary()
    {
        // The requests below take their port from the stored site addresses, so the server must
        // listen on the same port that init() gave to SampleLibrary::write.
        SampleLibrary::SampleSiteServer server(SampleLibrary::sitesFolder(data->path()));
        QVERIFY(server.listen(port));
        KioskTest::QuickHarness harness;
        App app;
        app.onLaunched(Platform::LaunchActivatedEventArgs { false, QString() });
        MainPage *shell = MainPage::Current();
        QVERIFY(shell);
        QCOMPARE(shell->imageList->size(), 5);
        QCOMPARE(shell->videoList->size(), haveVideo() ? 1 : 0);
        QCOMPARE(shell->pdfList->size(), 2);
        auto *library = qobject_cast<LibraryPage *>(MainPage::MainPageFrame()->content());
        QVERIFY(library);
        // The tree is loaded by a task, so kioskContent may be looked at only after the task is
        // done.
        QVERIFY(KioskTest::waitFor(library->initFilesTask()));
        QVERIFY(library->kioskContent);
        QStringList names;
        for (const KioskContentPtr &record : *library->kioskContent)
            names.append(record->property("Name").toString());
        QCOMPARE(names,
            (QStringList {
                QStringLiteral("Collections"), QStringLiteral("Expositions"), QStringLiteral("Bientôt") }));
        QVERIFY(KioskTest::waitFor(library->initLogoTask()));
        QVERIFY(!library->headerLogoSource().isEmpty());
        QVERIFY(QImageReader(library->headerLogoSource().toLocalFile()).canRead());

        // Each record of the tree is the one the settings list, and its files open.
        const auto listed = [&](const QString &key, ContentKind kind) {
            QStringList paths;
            const ContentListPtr list = ContentJson::readList(ReadJsonSetting(data->settings(), key), kind);
            for (const KioskContentPtr &record : *list)
                paths.append(kind == ContentKind::Site ? qobject_cast<Site *>(record.get())->addressText()
                                                       : record->path());
            return paths;
        };
        QStringList images, videos, pdfs, sites;
        for (const KioskContentPtr &record : allRecords(library->kioskContent.get())) {
            // The children are already in the flat list, so a category itself has nothing left to
            // open.
            if (record->isCategory())
                continue;
            if (auto *site = qobject_cast<Site *>(record.get())) {
                sites.append(site->addressText());
                const QByteArray answer
                    = get(quint16(site->address().toQUrl().port()), site->address().toQUrl().path().toUtf8());
                QVERIFY2(answer.startsWith("HTTP/1.1 200"), answer.left(80).constData());
                QVERIFY(answer.contains("<title>" + site->title().toUtf8() + "</title>"));
                continue;
            }
            QVERIFY2(QFileInfo(record->thumbnailPath()).size() > 0, qPrintable(record->thumbnailPath()));
            QVERIFY(QImageReader(record->thumbnailPath()).canRead());
            QCOMPARE(QFileInfo(record->path()).fileName(), record->fileName());
            if (record->type() == QLatin1String("Image")) {
                images.append(record->path());
                QVERIFY(QImageReader(record->path()).canRead());
            } else if (record->type() == QLatin1String("Pdf")) {
                pdfs.append(record->path());
                QPdfDocument document;
                QCOMPARE(document.load(record->path()), QPdfDocument::Error::None);
                QVERIFY(document.pageCount() > 1);
            } else {
                QCOMPARE(record->type(), QStringLiteral("Video"));
                videos.append(record->path());
                QVERIFY(QFileInfo(record->path()).size() > 0);
            }
        }
        // These three comparisons include the order: walking the tree must meet the files in the
        // order of the settings list. For the sites both sides are sorted first, so their place in
        // the tree does not matter.
        QCOMPARE(images, listed(SettingsKeys::ImageList, ContentKind::ImageContent));
        QCOMPARE(videos, listed(SettingsKeys::VideoList, ContentKind::VideoContent));
        QCOMPARE(pdfs, listed(SettingsKeys::PdfList, ContentKind::PdfContent));
        sites.sort();
        QStringList storedSites = listed(SettingsKeys::SiteList, ContentKind::Site);
        storedSites.sort();
        QCOMPARE(sites, storedSites);
        QCOMPARE(ReadSettings(data->settings(), SettingsKeys::Timeout, QString()), QStringLiteral("120"));

        // "Bientôt" is there to show what an empty category says.
        library->GetCategoryContent(library->kioskContent->at(2));
        auto *empty = qobject_cast<LibraryContentPage *>(library->contentFrame->content());
        QVERIFY(empty);
        QVERIFY(!empty->emptyText().isEmpty());
    }

    void serverKeepsToTheSitesFolder_data()
    {
        // A row gives only the method and the target; the test adds the version and the headers.
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("status");
        QTest::newRow("a site's start page") << QByteArray("GET /musee/") << QByteArray("200");
        QTest::newRow("a page") << QByteArray("GET /tourisme/plan.html") << QByteArray("200");
        QTest::newRow("head") << QByteArray("HEAD /style.css") << QByteArray("200");
        QTest::newRow("missing page") << QByteArray("GET /musee/absent.html") << QByteArray("404");
        QTest::newRow("parent folder") << QByteArray("GET /../settings.json") << QByteArray("404");
        // "%2e" is an encoded dot, so once decoded this target equals that of the row above.
        QTest::newRow("encoded parent folder")
            << QByteArray("GET /%2e%2e/settings.json") << QByteArray("404");
        QTest::newRow("parent behind a site")
            << QByteArray("GET /musee/../../settings.json") << QByteArray("404");
        QTest::newRow("link out of the folder") << QByteArray("GET /leak") << QByteArray("404");
        QTest::newRow("not a path") << QByteArray("GET musee/") << QByteArray("400");
        QTest::newRow("posting") << QByteArray("POST /musee/") << QByteArray("405");
    }
    void serverKeepsToTheSitesFolder()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, status);
        const QString sites = SampleLibrary::sitesFolder(data->path());
        // The link lies inside the sites folder but leads to the settings file outside it, which
        // the "/leak" row asks for. QFile::link fails if the name exists, so this relies on the
        // fresh folder of each row.
        QVERIFY(
            QFile::link(data->path() + QStringLiteral("/settings.json"), sites + QStringLiteral("/leak")));
        SampleLibrary::SampleSiteServer server(sites);
        QVERIFY(server.listen(0));
        const QByteArray answer = exchange(server.port(), request + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QVERIFY2(answer.startsWith("HTTP/1.1 " + status), answer.left(80).constData());
        QVERIFY(!answer.contains("siteList"));
        // For HEAD the answer must stop at the blank line after the headers, so both sides are
        // true. For GET a body must follow, so both are false.
        if (status == "200")
            QCOMPARE(answer.endsWith("\r\n\r\n"), request.startsWith("HEAD"));
    }

    // On the sample folder the kiosk itself writes nothing but its own categories, and those only
    // when asked for.
    void startsCleanly_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::newRow("nothing asked") << QString();
        QTest::newRow("the kiosk's lines asked") << QStringLiteral("kiosk.*=true");
    }
    void startsCleanly()
    {
        QFETCH(QString, rules);
        QTemporaryDir runtime;
        QProcess kiosk;
        startKiosk(kiosk, runtime, rules);
        QVERIFY(kiosk.waitForStarted());
        QByteArray output;
        // Output is added up over the calls, as the awaited text may arrive in pieces.
        const auto shown = [&] {
            output += kiosk.readAllStandardError() + kiosk.readAllStandardOutput();
            return output.contains("first page shown");
        };
        // Without rules the awaited line is not expected to appear at all, so a fixed time takes
        // the place of the signal.
        if (rules.isEmpty())
            QTest::qWait(3000);
        else
            QVERIFY(QTest::qWaitFor(shown, 20000));
        // What comes right after the first frame (the remaining faces, the tree and the logo) too.
        QTest::qWait(1500);
        kiosk.terminate();
        QVERIFY(kiosk.waitForFinished(10000));
        // Whatever the kiosk printed while ending belongs to the checked output as well.
        output += kiosk.readAllStandardError() + kiosk.readAllStandardOutput();
        const QList<QByteArray> lines = output.trimmed().split('\n');
        if (rules.isEmpty()) {
            QCOMPARE(output.trimmed(), QByteArray());
            return;
        }
        for (const QByteArray &line : lines)
            QVERIFY2(line.startsWith("kiosk."), line.constData());
    }

    // The first page decodes its PNG pictures (the logo, the thumbnails) with the reader built into
    // Qt: asking the image plugins what a file is loads every one of them, the PDF library with them.
    void firstPageLoadsNoImagePlugin()
    {
        QTemporaryDir runtime;
        QProcess kiosk;
        startKiosk(kiosk, runtime, QStringLiteral("kiosk.startup.info=true"));
        QVERIFY(kiosk.waitForStarted());
        QByteArray output;
        QVERIFY(QTest::qWaitFor(
            [&] { return (output += kiosk.readAllStandardError()).contains("first page shown"); }, 20000));
        QTest::qWait(1500);
        // The list of mapped files must be read while the process runs, as its /proc entry goes
        // away with it.
        QFile maps(QStringLiteral("/proc/%1/maps").arg(kiosk.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        kiosk.terminate();
        QVERIFY(kiosk.waitForFinished(10000));
        // Shows that the list really describes a loaded kiosk; an empty one would pass the next
        // check without proving anything.
        QVERIFY(mapped.contains("libQt6Quick.so"));
        QVERIFY2(!mapped.contains("/imageformats/"), mapped.constData());
    }

private:
    // Starts the kiosk on the sample folder, offscreen, with only the logging rules given (none if
    // empty) and its lines as "category: message".
    void startKiosk(QProcess &kiosk, const QTemporaryDir &runtime, const QString &rules) const
    {
        // Qt warns about a runtime folder that other users can enter, and such a line would make
        // startsCleanly() fail.
        QFile::setPermissions(
            runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        // startsCleanly() recognises the kiosk's own lines by the category this pattern puts in
        // front.
        environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{category}: %{message}"));
        // Rules inherited from the shell that runs the tests would change what the kiosk prints.
        environment.remove(QStringLiteral("QT_LOGGING_RULES"));
        if (!rules.isEmpty())
            environment.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
        kiosk.setProcessEnvironment(environment);
        kiosk.start(QStringLiteral(KIOSK_EXECUTABLE),
            { QStringLiteral("--windowed"), QStringLiteral("--data-dir"), data->path() });
    }
};

KIOSK_TEST_MAIN(SampleLibraryTest)
#include "tst_samplelibrary.moc"

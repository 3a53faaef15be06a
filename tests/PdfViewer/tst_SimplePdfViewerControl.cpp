/*
 * Loads real PDF documents into a viewer control created from QML and checks what reaches its page
 * list, its console output and its scroll viewer. One setup step writes the documents to a
 * temporary folder and opens the local servers; the tests then share these, while each test or
 * data row makes its own control. Loading is asynchronous, so a test either awaits the load's
 * future or polls the page list. Pages are recognised by bitmap width alone, which is why the
 * sample documents use chosen page widths. The last test skips the control and renders through the
 * document class directly.
 */
#include "TestHttpServer.h"
#include "TestMain.h"

#include "LibraryFixtures.h"

#include "PdfViewer/PdfRenderDocument.h"
#include "PdfViewer/SimplePdfViewerControl.h"
#include "platform/Exceptions.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWheelEvent>

using namespace PdfViewer;
using namespace LibraryFixtures;

namespace {
// Stops the whole run on failure, because QVERIFY returns without a value and so does not fit a
// function that returns bytes.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// Pages whose widths grow by ten points from one page to the next, so page order shows in the
// bitmaps' widths.
QList<QSizeF> growingPages(int count)
{
    // For a count of 3 the widths are 300, 310 and 320 points; for 30 the last page is 590 points
    // wide.
    QList<QSizeF> sizes;
    for (int page = 0; page < count; ++page)
        sizes.append(QSizeF(300 + 10 * page, 420));
    return sizes;
}

// A document whose page tree holds no page.
QString writeZeroPagePdf(const QString &path)
{
    // Object numbers in the file are the array index plus one, so the catalog is object 1, as the
    // trailer's /Root says, and it refers to the page tree as object 2.
    const QByteArray objects[]
        = { "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [] /Count 0 >>" };
    QByteArray out = "%PDF-1.4\n";
    // The cross-reference table needs the byte position at which each object starts, so it is
    // noted just before the object is appended. The first is 9, the length of the header line, and
    // the second 58.
    QList<qsizetype> offsets;
    for (int i = 0; i < 2; ++i) {
        offsets.append(out.size());
        out += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = out.size();
    // Three entries: the free entry for object 0 and the two objects. Each entry must be exactly
    // 20 bytes, which is why there is a space before the newline and why offsets are padded with
    // zeros, 9 becoming 0000000009.
    out += "xref\n0 3\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size 3 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}
} // namespace

// Qt Test calls the private slots in declaration order, with init and cleanup around each test and
// each data row. The folder, harness and servers live for the whole run, so a test must not change
// them in a way later ones would notice.
class SimplePdfViewerControlTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    // Built in initTestCase and released in cleanupTestCase, not tied to the lifetime of the test
    // object.
    std::unique_ptr<KioskTest::QuickHarness> harness;
    std::unique_ptr<KioskTest::TestHttpServer> server;
    // Accepts connections and never answers.
    QTcpServer silent;
    // Holds the connections of both the silent and the holding server. The sockets stay owned by
    // the server that accepted them, so nothing is deleted through this list.
    QList<QTcpSocket *> silentSockets;
    // Answers with the headers of a large document and then holds its body back.
    QTcpServer holding;
    // A local port with no listener, filled in by initTestCase before the data functions read it.
    quint16 closedPort = 0;
    // Lets cleanup delete the control even when a test returned early. It turns null by itself if
    // the control is destroyed sooner, and deleting null does nothing.
    QPointer<SimplePdfViewerControl> current;

    QString file(const QString &name) const { return folder.filePath(name); }
    // The control takes addresses rather than paths, so a local path has to become a file URL
    // first.
    QString fileUrl(const QString &name) const { return QUrl::fromLocalFile(file(name)).toString(); }

    SimplePdfViewerControl *newControl()
    {
        // Gives null when creation fails or yields another type, so a caller that checks the
        // result fails there instead of crashing.
        auto *control = qobject_cast<SimplePdfViewerControl *>(
            harness->create("import PdfViewer\nSimplePdfViewerControl { width: 800; height: 600 }"));
        // Kept short so that the row whose server never answers fails quickly.
        if (control)
            control->setStallTimeout(500);
        current = control;
        return control;
    }
    // Widths in list order, which makes one comparison cover the number of pages, their order and
    // the document they came from.
    static QList<int> pageWidths(const SimplePdfViewerControl *control)
    {
        QList<int> widths;
        for (int page = 0; page < control->PdfPages()->count(); ++page)
            widths.append(control->PdfPages()->at(page).width());
        return widths;
    }

private Q_SLOTS:
    // Runs before any data function, so the rows can already use the server addresses and ports
    // set here. If a check in it fails, Qt Test skips the tests.
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        harness = std::make_unique<KioskTest::QuickHarness>();
        server = std::make_unique<KioskTest::TestHttpServer>();
        writePdf(file(QStringLiteral("three.pdf")), growingPages(3));
        writePdf(file(QStringLiteral("long.pdf")), growingPages(30));
        // At 600 points these pages become 800 pixels wide, a width the first pages of the other
        // documents do not have, so the two documents cannot be confused.
        writePdf(file(QStringLiteral("landscape.pdf")), QList<QSizeF>(2, QSizeF(600, 300)));
        // A page of 200 by 200 inches: hundreds of megabytes as a bitmap.
        writePdf(
            file(QStringLiteral("poster.pdf")), { QSizeF(400, 500), QSizeF(14400, 14400), QSizeF(400, 500) });
        writeZeroPagePdf(file(QStringLiteral("empty.pdf")));
        // Starts with a valid PDF header, so looking at the first bytes alone would not reject it.
        QFile garbage(file(QStringLiteral("garbage.pdf")));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        QVERIFY(garbage.write("%PDF-1.4 this is not really a document") > 0);
        // Closing flushes the buffered bytes, which must be on disk before a test opens the file
        // by name.
        garbage.close();

        const QByteArray three = readAll(file(QStringLiteral("three.pdf")));
        server->route(
            "/three.pdf", KioskTest::TestHttpServer::Response { 200, "application/pdf", three, {} });
        server->route("/page.html", "<html><body>not a document</body></html>");

        // Listening without a port number lets the system pick a free one; the rows ask for it
        // through serverPort().
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        connect(&silent, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = silent.nextPendingConnection())
                silentSockets.append(socket);
        });
        QVERIFY(holding.listen(QHostAddress::LocalHost));
        connect(&holding, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = holding.nextPendingConnection()) {
                silentSockets.append(socket);
                // Waits for the request before answering. The announced 100000 bytes exceed the
                // row's limit of 1000, while only the nine bytes of the PDF header line follow, so
                // a refusal has to come from the headers.
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    socket->readAll();
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/pdf\r\n"
                                  "Content-Length: 100000\r\n\r\n%PDF-1.4\n");
                });
            }
        });
        // Listening briefly finds a port that was free; once closed, a connection to it is refused
        // instead of waiting for an answer.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
        probe.close();
    }
    // Destroys the harness while the servers and the folder still exist. Left to member
    // destruction, the servers would go first, as they are declared after it.
    void cleanupTestCase() { harness.reset(); }
    // Starts afresh for each row, so the line counts in a test cover that row alone.
    void init() { startCollectingLines("kiosk.pdfviewer"); }
    void cleanup()
    {
        // Comes before the delete, so anything logged while the control is torn down is not
        // collected.
        stopCollectingLines();
        delete current.data();
    }

    void isWebUri_data()
    {
        QTest::addColumn<QUrl>("address");
        QTest::addColumn<bool>("web");
        QTest::newRow("none") << QUrl() << false;
        QTest::newRow("http") << QUrl(QStringLiteral("http://a.test/d.pdf")) << true;
        // QUrl lowers the scheme while parsing, so this row passes even with a plain comparison
        // against lower-case names.
        QTest::newRow("HTTPS in capitals") << QUrl(QStringLiteral("HTTPS://A.TEST/D.PDF")) << true;
        QTest::newRow("file") << QUrl(QStringLiteral("file:///srv/d.pdf")) << false;
        QTest::newRow("package") << QUrl(QStringLiteral("qrc:/d.pdf")) << false;
        QTest::newRow("ftp") << QUrl(QStringLiteral("ftp://a.test/d.pdf")) << false;
        // Has the http scheme but no host, so a check of the scheme alone would wrongly accept it.
        QTest::newRow("http without slashes") << QUrl(QStringLiteral("http:d.pdf")) << false;
    }
    void isWebUri()
    {
        QFETCH(QUrl, address);
        QFETCH(bool, web);
        QCOMPARE(UriExtension::IsWebUri(address), web);
    }

    // Every way of naming a document, and every way a load fails; a failed load leaves the list as
    // it was and tells the awaiting caller why.
    void loadAsync_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<qint64>("maximumSize");
        QTest::addColumn<QList<int>>("widths"); // empty with `fails`
        QTest::addColumn<bool>("fails");
        // Tells whether the main test server saw a request, not whether the network was used. Rows
        // aimed at the silent, holding or closed port therefore have false here.
        QTest::addColumn<bool>("downloads");
        // This is the control's default limit, so these rows also show that the default admits the
        // sample documents.
        const qint64 unlimited = SimplePdfViewerControl::DefaultMaximumDocumentSize;
        // Pages of 300, 310 and 320 points at 96 pixels per 72 points give 400, 413.3 and 426.7,
        // rounded to 400, 413 and 427.
        const QList<int> three { 400, 413, 427 };
        QTest::newRow("file address")
            << fileUrl(QStringLiteral("three.pdf")) << unlimited << three << false << false;
        QTest::newRow("package address")
            << "qrc:/pdfviewer-test/one-page.pdf" << unlimited << QList<int> { 560 } << false << false;
        QTest::newRow("web address") << server->url(QStringLiteral("127.0.0.1"), QStringLiteral("/three.pdf"))
                                     << unlimited << three << false << true;
        QTest::newRow("HTTP in capitals")
            << server->url(QStringLiteral("127.0.0.1"), QStringLiteral("/three.pdf"))
                   .replace(QLatin1String("http"), QLatin1String("HTTP"))
            << unlimited << three << false << true;
        // A document without pages counts as a successful load with an empty list, unlike the
        // failing rows, which also expect no pages.
        QTest::newRow("zero pages") << fileUrl(QStringLiteral("empty.pdf")) << unlimited << QList<int>()
                                    << false << false;
        QTest::newRow("missing file")
            << fileUrl(QStringLiteral("gone.pdf")) << unlimited << QList<int>() << true << false;
        QTest::newRow("file not a PDF")
            << fileUrl(QStringLiteral("garbage.pdf")) << unlimited << QList<int>() << true << false;
        // The size limit holds for local files as well as for downloads.
        QTest::newRow("file larger than the limit")
            << fileUrl(QStringLiteral("three.pdf")) << qint64(1000) << QList<int>() << true << false;
        QTest::newRow("relative address") << "docs/three.pdf" << unlimited << QList<int>() << true << false;
        QTest::newRow("404") << server->url(QStringLiteral("127.0.0.1"), QStringLiteral("/missing.pdf"))
                             << unlimited << QList<int>() << true << true;
        // The server answers with status 200 here, so the failure comes from the content and not
        // from the transfer.
        QTest::newRow("download not a PDF")
            << server->url(QStringLiteral("127.0.0.1"), QStringLiteral("/page.html")) << unlimited
            << QList<int>() << true << true;
        QTest::newRow("unreachable port") << QStringLiteral("http://127.0.0.1:%1/three.pdf").arg(closedPort)
                                          << unlimited << QList<int>() << true << false;
        QTest::newRow("larger than the limit")
            << server->url(QStringLiteral("127.0.0.1"), QStringLiteral("/three.pdf")) << qint64(1000)
            << QList<int>() << true << true;
        // Refused on its headers, while the reply is still open.
        QTest::newRow("larger than the limit, body held back")
            << QStringLiteral("http://127.0.0.1:%1/big.pdf").arg(holding.serverPort()) << qint64(1000)
            << QList<int>() << true << false;
        // The connection is accepted but gets no reply, so only the stall timeout set in
        // newControl ends this load.
        QTest::newRow("stalled download")
            << QStringLiteral("http://127.0.0.1:%1/three.pdf").arg(silent.serverPort()) << unlimited
            << QList<int>() << true << false;
    }
    void loadAsync()
    {
        QFETCH(QString, address);
        QFETCH(qint64, maximumSize);
        QFETCH(QList<int>, widths);
        QFETCH(bool, fails);
        QFETCH(bool, downloads);
        // Requests of earlier rows would otherwise count as downloads of this one.
        server->clearRequests();
        SimplePdfViewerControl *control = newControl();
        QVERIFY(control);
        control->setMaximumDocumentSize(maximumSize);
        control->setSource(QUrl(address));
        bool failed = false;
        try {
            // The await rethrows the load's error here. Only PlatformException is caught, so an
            // error of another type fails the test instead of counting as an expected failure.
            KioskTest::await(control->LoadAsync());
        } catch (const Platform::PlatformException &error) {
            failed = true;
            QVERIFY(!error.message().isEmpty());
        }
        QCOMPARE(failed, fails);
        QCOMPARE(!server->requests().isEmpty(), downloads);
        QTRY_COMPARE_WITH_TIMEOUT(control->PdfPages()->count(), widths.size(), KioskTest::waitTimeoutMs);
        // When no pages are expected, the wait above succeeds at once; this pause gives a page
        // that should not come time to show up before the widths are compared.
        QTest::qWait(50);
        QCOMPARE(pageWidths(control), widths);
        // An awaited load tells its caller; nothing goes to the console.
        QVERIFY(collectedLines().isEmpty());
    }

    void withoutAutoLoadNothingShowsUntilLoadAsync()
    {
        SimplePdfViewerControl *control = newControl();
        QVERIFY(!control->AutoLoad());
        control->setSource(QUrl(fileUrl(QStringLiteral("three.pdf"))));
        // Nothing signals that a load did not start, so the test can only allow some time and then
        // look.
        QTest::qWait(300);
        QCOMPARE(control->PdfPages()->count(), 0);
        KioskTest::await(control->LoadAsync());
        QTRY_COMPARE_WITH_TIMEOUT(control->PdfPages()->count(), 3, KioskTest::waitTimeoutMs);
    }

    void withAutoLoadNoSourceEmptiesTheList()
    {
        SimplePdfViewerControl *control = newControl();
        control->setAutoLoad(true);
        control->setSource(QUrl(fileUrl(QStringLiteral("three.pdf"))));
        QTRY_COMPARE_WITH_TIMEOUT(control->PdfPages()->count(), 3, KioskTest::waitTimeoutMs);
        control->setSource(QUrl());
        // Compared without waiting: the list must already be empty when setSource returns.
        QCOMPARE(control->PdfPages()->count(), 0);
    }

    // The caller gets control back once the document is open; pages go on arriving in page order.
    void loadAsyncCompletesWhilePagesArrive()
    {
        SimplePdfViewerControl *control = newControl();
        control->setSource(QUrl(fileUrl(QStringLiteral("long.pdf"))));
        // Attached before the load starts so that no insertion is missed.
        QSignalSpy appended(control->PdfPages(), &QAbstractItemModel::rowsInserted);
        KioskTest::await(control->LoadAsync());
        // Shows that the await did not last until the final page. The document has 30 pages to
        // leave rendering work at this point.
        QVERIFY(control->PdfPages()->count() < 30);
        QTRY_COMPARE_WITH_TIMEOUT(control->PdfPages()->count(), 30, 20000);
        // As many insertions as pages means they were added one at a time, not in batches.
        QCOMPARE(appended.size(), 30);
        const QList<int> widths = pageWidths(control);
        // Each page is wider than the one before it, so sorted widths mean page order.
        QVERIFY(std::is_sorted(widths.cbegin(), widths.cend()));
        QCOMPARE(widths.first(), 400);
    }

    void newerLoadSupersedesTheOlder_data()
    {
        QTest::addColumn<bool>("toNone");
        QTest::newRow("another document") << false;
        QTest::newRow("no document") << true;
    }
    void newerLoadSupersedesTheOlder()
    {
        QFETCH(bool, toNone);
        SimplePdfViewerControl *control = newControl();
        control->setAutoLoad(true);
        control->setSource(QUrl(fileUrl(QStringLiteral("long.pdf"))));
        // The older load must be seen midway: at least one page proves that it started, and fewer
        // than 30 that it still has work to drop.
        QTRY_VERIFY_WITH_TIMEOUT(control->PdfPages()->count() >= 1, KioskTest::waitTimeoutMs);
        QVERIFY(control->PdfPages()->count() < 30);
        control->setSource(toNone ? QUrl() : QUrl(fileUrl(QStringLiteral("landscape.pdf"))));
        // The comparison is with the full list, so a page left over from the long document, at 400
        // pixels or a little more, makes it fail.
        const QList<int> expected = toNone ? QList<int>() : QList<int> { 800, 800 };
        QTRY_COMPARE_WITH_TIMEOUT(pageWidths(control), expected, KioskTest::waitTimeoutMs);
        // Long enough for the older document to have rendered many more pages, had it gone on.
        QTest::qWait(1000);
        QCOMPARE(pageWidths(control), expected);
    }

    void unawaitedLoadErrorIsOneConsoleLine()
    {
        SimplePdfViewerControl *control = newControl();
        control->setAutoLoad(true);
        control->setSource(QUrl(fileUrl(QStringLiteral("three.pdf"))));
        // Waits for the first document to finish, so the count of 3 at the end can only mean that
        // the failed load left its pages in place.
        QTRY_COMPARE_WITH_TIMEOUT(control->PdfPages()->count(), 3, KioskTest::waitTimeoutMs);
        control->setSource(QUrl(fileUrl(QStringLiteral("garbage.pdf"))));
        QTRY_COMPARE_WITH_TIMEOUT(collectedLines().size(), 1, KioskTest::waitTimeoutMs);
        QVERIFY(!collectedLines().first().contains(QLatin1Char('\n')));
        QVERIFY(collectedLines().first().contains(QLatin1String("garbage.pdf")));
        QCOMPARE(control->PdfPages()->count(), 3);
    }

    void pageRenderingErrorKeepsThePagesSoFar()
    {
        SimplePdfViewerControl *control = newControl();
        control->setSource(QUrl(fileUrl(QStringLiteral("poster.pdf"))));
        // Must not throw: the document itself opens, and the oversized page is met only later,
        // when no caller is waiting any more. That is why the error is expected on the console.
        KioskTest::await(control->LoadAsync());
        QTRY_COMPARE_WITH_TIMEOUT(collectedLines().size(), 1, KioskTest::waitTimeoutMs);
        // Page numbers in the message count from one, so this is the second page, the poster-sized
        // one.
        QVERIFY(collectedLines().first().contains(QLatin1String("page 2")));
        QTest::qWait(300);
        // Rendering stops at the failing page. The third page is small enough to render, so a
        // count of 2 would mean the failure had been skipped over.
        QCOMPARE(control->PdfPages()->count(), 1);
    }

    void zoomFollowsIsZoomEnabled()
    {
        SimplePdfViewerControl *control = newControl();
        control->setSource(QUrl(fileUrl(QStringLiteral("three.pdf"))));
        KioskTest::await(control->LoadAsync());
        QTRY_COMPARE_WITH_TIMEOUT(control->PdfPages()->count(), 3, KioskTest::waitTimeoutMs);
        auto *scrollViewer = control->findChild<QQuickItem *>(QStringLiteral("scrollViewer"));
        QVERIFY(scrollViewer);
        // Imitates one wheel notch, 120 units, with Ctrl held. The event goes to the window, so
        // the point is mapped from the scroll viewer to scene coordinates.
        const auto zoomWheel = [&] {
            const QPointF at = scrollViewer->mapToScene(QPointF(400, 300));
            QWheelEvent wheel(at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(harness->window(), &wheel);
        };
        QCOMPARE(scrollViewer->property("zoomMode").toInt(),
            int(SimplePdfViewerControl::ScrollViewerZoomMode::Enabled));
        zoomWheel();
        QTRY_VERIFY_WITH_TIMEOUT(scrollViewer->property("zoom").toReal() > 1.0, KioskTest::waitTimeoutMs);
        // Remembered because switching zoom off must keep the current factor, not reset it to 1.
        const qreal zoomed = scrollViewer->property("zoom").toReal();

        QSignalSpy notified(control, &SimplePdfViewerControl::PropertyChanged);
        control->setIsZoomEnabled(false);
        // Exactly one notification, naming ZoomMode, is expected for a change made through
        // setIsZoomEnabled; bindings to ZoomMode depend on that name.
        QCOMPARE(notified.size(), 1);
        QCOMPARE(notified.first().first().toString(), QStringLiteral("ZoomMode"));
        QCOMPARE(control->ZoomMode(), SimplePdfViewerControl::ScrollViewerZoomMode::Disabled);
        QCOMPARE(scrollViewer->property("zoomMode").toInt(),
            int(SimplePdfViewerControl::ScrollViewerZoomMode::Disabled));
        zoomWheel();
        QTest::qWait(50);
        QCOMPARE(scrollViewer->property("zoom").toReal(), zoomed);
        QCOMPARE(control->PdfPages()->count(), 3);
    }

    void backgroundIsDarkGreyAndFollowsTheControl()
    {
        SimplePdfViewerControl *control = newControl();
        auto *background = control->findChild<QQuickItem *>(QStringLiteral("scrollViewerBackground"));
        QVERIFY(background);
        QCOMPARE(control->Background(), QColor(0xa9, 0xa9, 0xa9));
        // Checks the QML item as well as the property, since a correct property alone would not
        // show that the item is bound to it.
        QCOMPARE(background->property("color").value<QColor>(), QColor(0xa9, 0xa9, 0xa9));
        control->setBackground(QColor(Qt::black));
        QCOMPARE(background->property("color").value<QColor>(), QColor(Qt::black));
    }

    // The engine leaves the paper transparent; pages come back opaque, on white, with the ink's
    // colours as they would be over white paper, half-transparent ink included.
    void pagesAreRenderedOnWhitePaper()
    {
        const QString path = file(QStringLiteral("inks.pdf"));
        {
            // The inner block ends painter and writer before the file is read back, so the
            // document on disk is complete.
            QPdfWriter writer(path);
            // At 72 dots per inch one painter unit is one point, so with no margins the 100 by 100
            // page splits into four squares of 50. The lower right one stays unpainted.
            writer.setResolution(72);
            writer.setPageSize(
                QPageSize(QSizeF(100, 100), QPageSize::Point, QString(), QPageSize::ExactMatch));
            writer.setPageMargins(QMarginsF());
            QPainter painter(&writer);
            painter.fillRect(QRect(0, 0, 50, 50), Qt::black);
            painter.fillRect(QRect(50, 0, 50, 50), QColor(255, 0, 0, 128));
            painter.fillRect(QRect(0, 50, 50, 50), QColor(0, 0, 255));
            QVERIFY(painter.end());
        }
        const std::unique_ptr<PdfRenderDocument> document
            = KioskTest::await(PdfRenderDocument::open(readAll(path)));
        // Twice the page size, so each 50-point square covers 100 pixels and the sample points at
        // 50 and 150 lie in the middle of the squares, away from blended edges.
        QFuture<QImage> rendering = document->render(0, QSize(200, 200));
        rendering.waitForFinished();
        const QImage page = rendering.result();
        QCOMPARE(page.size(), QSize(200, 200));
        QCOMPARE(page.format(), QImage::Format_RGB32);
        // Reads the stored pixel directly, because QImage::pixel() reports full alpha for this
        // format whatever the memory holds, which would hide transparent paper.
        const auto raw
            = [&](int x, int y) { return reinterpret_cast<const QRgb *>(page.constScanLine(y))[x]; };
        // Colours may differ by 2 per channel to allow for rounding, but alpha must be exactly
        // 255.
        const auto near = [](QRgb actual, QRgb expected) {
            return qAbs(qRed(actual) - qRed(expected)) <= 2 && qAbs(qGreen(actual) - qGreen(expected)) <= 2
                && qAbs(qBlue(actual) - qBlue(expected)) <= 2 && qAlpha(actual) == 255;
        };
        QVERIFY2(near(raw(150, 150), qRgb(255, 255, 255)), qPrintable(QString::number(raw(150, 150), 16)));
        QVERIFY2(near(raw(50, 50), qRgb(0, 0, 0)), qPrintable(QString::number(raw(50, 50), 16)));
        QVERIFY2(near(raw(50, 150), qRgb(0, 0, 255)), qPrintable(QString::number(raw(50, 150), 16)));
        // Red at alpha 128 over white leaves 255 * (1 - 128 / 255) = 127 in green and blue, while
        // red stays at 255. On failure the message shows the pixel in hexadecimal.
        QVERIFY2(near(raw(150, 50), qRgb(255, 127, 127)), qPrintable(QString::number(raw(150, 50), 16)));
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its generated meta-object code has to be
// included below, after the class is complete; linking fails without it.
KIOSK_TEST_MAIN(SimplePdfViewerControlTest)
#include "tst_SimplePdfViewerControl.moc"

/*
 * Loads one PDF of a list into memory, hands it to the viewer and prints it on request. Navigation
 * starts Load_Pdf, which derives the folder from the record's path, reads the file and publishes
 * the bytes together with the opened document. Printing opens a second document from the same
 * bytes on a worker, so it shares nothing with the one on screen. Both jobs are coroutines kept in
 * fields, and they check a guarded pointer to the page before they write to it.
 */
#include "FullScreenPdf.h"

#include "Dialogs/SiteViewAlert.h"

#include "DataModel/FileLimits.h"
#include "DataModel/KioskContent.h"
#include "DataModel/Payloads.h"

#include "platform/Exceptions.h"
#include "platform/StorageFolder.h"

#include <QBuffer>
#include <QCoroFuture>
#include <QFile>
#include <QLoggingCategory>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>
#include <QPrinterInfo>
#include <QtConcurrent>

Q_DECLARE_LOGGING_CATEGORY(lcLibrary)

namespace VantorelKiosk {

using namespace DataModel;

namespace {
// Prints `bytes` into `printer`, one document page per sheet. On failure writes a console line and
// returns the reason in French, as the visitor reads it; on success returns a null text.
QString printInto(const QByteArray &bytes, QPrinter &printer)
{
    // Declared before the document and so destroyed after it: the document reads from this buffer
    // while its pages are rendered.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    if (document.status() != QPdfDocument::Status::Ready) {
        qCWarning(lcLibrary).noquote() << "cannot print:" << PdfViewer::pdfLoadErrorText(document.error());
        return QStringLiteral("le document ne peut pas être lu.");
    }
    // Without full page mode the painter's viewport is the printable area, so centring in it keeps
    // clear of the margins.
    printer.setFullPage(false);
    QPainter painter;
    if (!painter.begin(&printer)) {
        qCWarning(lcLibrary).noquote() << "cannot print: the printer cannot be opened";
        return printer.printerName().isEmpty()
            ? QStringLiteral("l'imprimante ne peut pas être ouverte.")
            : QStringLiteral("l'imprimante « %1 » ne peut pas être ouverte.").arg(printer.printerName());
    }
    const QRect area = painter.viewport();
    for (int page = 0; page < document.pageCount(); ++page) {
        // Beginning to paint already provides the first sheet, so a document of 3 pages asks for a
        // new one twice.
        if (page > 0 && !printer.newPage()) {
            qCWarning(lcLibrary).noquote() << "cannot print: the printer refused page" << page + 1;
            painter.end();
            return QStringLiteral("l'imprimante a refusé la page %1.").arg(page + 1);
        }
        const QSizeF points = document.pagePointSize(page);
        // The sheet has already been started, so a page without a size comes out blank and the
        // later pages keep their places.
        if (points.isEmpty())
            continue;
        // The largest size that fits without distortion. A page of 600 x 800 points in an area of
        // 4800 x 6800 becomes 4800 x 6400, and the lines below centre it with 0 to the left and
        // 200 above.
        const QSize target = points.scaled(area.size(), Qt::KeepAspectRatio).toSize();
        const QImage image = document.render(page, target);
        const QRect where(area.x() + (area.width() - target.width()) / 2,
            area.y() + (area.height() - target.height()) / 2, target.width(), target.height());
        painter.drawImage(where, image);
    }
    // Ending the painter is what hands over the job, so success is only known here.
    if (!painter.end()) {
        qCWarning(lcLibrary).noquote() << "cannot print: the printer did not take the document";
        return QStringLiteral("l'imprimante n'a pas pris le document.");
    }
    return QString();
}
} // namespace

QString pdfFolderPath(const QString &path, const QString &fileName)
{
    // An empty name would be found at position 0 and leave no folder, so it is treated as not
    // found and the whole path is kept. For "/media/docs/a.pdf" and "a.pdf" the position is 12,
    // the part before it "/media/docs/", and the result "/media/docs".
    const qsizetype at = fileName.isEmpty() ? -1 : path.indexOf(fileName);
    QString folder = at < 0 ? path : path.left(at);
    if (folder.isEmpty())
        throw Platform::ArgumentException(
            QStringLiteral("no folder path can be formed from \"%1\"").arg(path));
    // Runs in the not-found case too, so a path stored as "/media/docs/" also loses its last
    // separator.
    folder.chop(1);
    return folder;
}

FullScreenPdf::FullScreenPdf(QQuickItem *parent)
    : Platform::Page(parent)
{ }

// The page items hold the document by a guarded pointer, so they let go of it when it goes.
FullScreenPdf::~FullScreenPdf() = default;

void FullScreenPdf::componentComplete()
{
    Platform::Page::componentComplete();
    pdfViewer = element<QQuickItem>(QStringLiteral("pdfViewer"));
    pdfFlipViewPrint = element<QQuickItem>(QStringLiteral("pdfFlipViewPrint"));
}

void FullScreenPdf::onNavigatedTo(const Platform::NavigationEventArgs &args)
{
    const auto payload = args.parameter.value<FlipViewPayloadPtr>();
    // Without a payload the list is null; Load_Pdf then reports the missing document in the log
    // and the page stays empty.
    pdfList = payload ? payload->pdfs : nullptr;
    const qint32 index = payload ? payload->index : 0;
    m_load = Load_Pdf(pdfList, index);
    if (pdfList && index >= 0 && index < pdfList->size()) {
        const auto record = pdfList->atAs<PdfContent>(index);
        // The button depends on the record alone, not on the load. It can show before the document
        // is ready, and a press is ignored until then.
        if (record && record->authorizePrint() && !m_printButtonVisible) {
            m_printButtonVisible = true;
            Q_EMIT printButtonVisibleChanged();
        }
    }
    Platform::Page::onNavigatedTo(args);
}

QCoro::Task<> FullScreenPdf::Load_Pdf(ContentListPtr pdfs, qint32 index)
{
    // The page may be left and destroyed during a wait; this pointer turns null when that happens.
    QPointer<FullScreenPdf> self = this;
    try {
        // The tests run from left to right, so the list is never indexed outside its range. The
        // exception is caught below and ends as a log line.
        if (!pdfs || index < 0 || index >= pdfs->size() || !pdfs->at(index))
            throw Platform::ArgumentException(QStringLiteral("no document at index %1").arg(index));
        const KioskContentPtr record = pdfs->at(index);
        const QString fileName = record->fileName();
        const QString folderPath = pdfFolderPath(record->path(), fileName);
        Platform::StorageFolder folder = co_await Platform::StorageFolder::getFolderFromPathAsync(folderPath);
        Platform::StorageFile file = co_await folder.getFileAsync(fileName);
        // Read and opened on workers: a large document must not hold up the visitor's touches.
        QByteArray bytes = co_await file.readBytesAsync(DataModel::FileLimits::Pdf);
        std::unique_ptr<PdfViewer::PdfRenderDocument> document;
        try {
            document = co_await PdfViewer::PdfRenderDocument::open(bytes);
        } catch (const Platform::FormatException &error) {
            // The opener sees only bytes, so the path is added here to let the log say which file
            // is damaged.
            throw Platform::FormatException(error.message() + QStringLiteral(": ") + file.path());
        }
        // The steps above work on locals and the coroutine's own parameters, so one check before
        // the first write to the page is enough.
        if (!self)
            co_return;
        // Bytes and document change together with no wait between them, so a print job always gets
        // the bytes of the shown document.
        m_bytes = std::move(bytes);
        m_document = std::move(document);
        Q_EMIT pdfDocumentChanged();
    } catch (const Platform::PlatformException &error) {
        // A failed load leaves the former document, if there was one, in place.
        qCWarning(lcLibrary).noquote() << error.message();
    }
}

QString FullScreenPdf::printDocument(QPrinter &printer) const
{
    if (!m_document) {
        qCWarning(lcLibrary).noquote() << "cannot print: no document is shown";
        return QStringLiteral("aucun document n'est affiché.");
    }
    return printInto(m_bytes, printer);
}

void FullScreenPdf::setPrinting(bool printing)
{
    if (m_printing == printing)
        return;
    m_printing = printing;
    Q_EMIT printingChanged();
}

void FullScreenPdf::pdfFlipViewPrint_Click()
{
    // print raises the printing flag before its first wait, so a second press during a job stops
    // here.
    if (m_printing || !m_document)
        return;
    m_print = print();
}

QCoro::Task<> FullScreenPdf::print()
{
    QPointer<FullScreenPdf> self = this;
    QString failure;
    if (QPrinterInfo::defaultPrinter().isNull()) {
        qCWarning(lcLibrary).noquote() << "cannot print: no printer is configured";
        failure = QStringLiteral("aucune imprimante n'est configurée sur ce kiosque.");
    } else {
        setPrinting(true);
        // Rendering every page for the printer takes a while; the page stays responsive meanwhile.
        // The job is made outside the co_await: a lambda built inside a co_await expression has its
        // captures destroyed twice by this compiler.
        QFuture<QString> job = QtConcurrent::run([bytes = m_bytes] {
            // The printer is created and used on the worker. The lambda holds its own reference to
            // the bytes and nothing of the page, so the job can finish after the page has gone.
            QPrinter printer(QPrinter::HighResolution);
            return printInto(bytes, printer);
        });
        failure = co_await job;
        if (!self)
            co_return;
        // Lowered before any dialog appears, so the page does not count as printing while the
        // visitor reads the message.
        setPrinting(false);
    }
    // An empty text means success; both failure paths above share the dialog below.
    if (failure.isEmpty())
        co_return;
    QPointer<SiteViewAlert> dialog = Platform::ContentDialog::create<SiteViewAlert>(this);
    if (!dialog)
        co_return;
    dialog->setTitle(QStringLiteral("Erreur"));
    dialog->setContent(QStringLiteral("L'impression n'est pas possible : ") + failure);
    dialog->setCloseButtonText(QStringLiteral("OK"));
    // The dialog can be destroyed while it is open, hence the guarded pointer and the second test
    // before deleting it.
    co_await dialog->showAsync();
    if (dialog)
        dialog->deleteLater();
}

} // namespace VantorelKiosk

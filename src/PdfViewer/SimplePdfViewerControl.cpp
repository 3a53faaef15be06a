#include "SimplePdfViewerControl.h"

#include "PdfRenderDocument.h"

#include "platform/Exceptions.h"
#include "platform/StorageFolder.h"

#include <QCoroFuture>
#include <QCoroNetworkReply>
#include <QFile>
#include <QLocale>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopedPointer>

Q_LOGGING_CATEGORY(lcPdfViewer, "kiosk.pdfviewer")

namespace PdfViewer {

bool UriExtension::IsWebUri(const QUrl &uri)
{
    if (uri.isEmpty())
        return false;
    const QString text = uri.toString().toLower();
    return text.startsWith(QLatin1String("http://")) || text.startsWith(QLatin1String("https://"));
}

SimplePdfViewerControl::SimplePdfViewerControl(QQuickItem *parent)
    : QQuickItem(parent)
    , m_background(QStringLiteral("darkgray"))
    , m_pdfPages(std::make_unique<PdfPageList>())
{ }

SimplePdfViewerControl::~SimplePdfViewerControl() = default;

void SimplePdfViewerControl::OnPropertyChanged(const QString &propertyName)
{
    // An empty name stands for every property, as the markup's bindings read it.
    if (propertyName.isEmpty() || propertyName == QLatin1String("ZoomMode"))
        Q_EMIT zoomModeChanged();
    if (propertyName.isEmpty() || propertyName == QLatin1String("PdfPages"))
        Q_EMIT pdfPagesChanged();
    if (propertyName.isEmpty())
        Q_EMIT backgroundChanged();
    Q_EMIT PropertyChanged(propertyName);
}

void SimplePdfViewerControl::setSource(const QUrl &source)
{
    if (m_source == source)
        return;
    m_source = source;
    Q_EMIT sourceChanged();
    OnSourceChanged();
}

void SimplePdfViewerControl::OnSourceChanged()
{
    if (m_autoLoad)
        m_unawaitedLoad = loadLogged();
}

void SimplePdfViewerControl::setIsZoomEnabled(bool enabled)
{
    if (m_isZoomEnabled == enabled)
        return;
    m_isZoomEnabled = enabled;
    Q_EMIT isZoomEnabledChanged();
    OnIsZoomEnabledChanged();
}

void SimplePdfViewerControl::OnIsZoomEnabledChanged()
{
    OnPropertyChanged(QStringLiteral("ZoomMode"));
}

void SimplePdfViewerControl::setBackground(const QColor &background)
{
    if (m_background == background)
        return;
    m_background = background;
    Q_EMIT backgroundChanged();
}

QCoro::QmlTask SimplePdfViewerControl::loadAsync()
{
    return loadLogged();
}

QCoro::Task<> SimplePdfViewerControl::loadLogged()
{
    QPointer<SimplePdfViewerControl> self = this;
    const QString shown = m_source.toDisplayString();
    try {
        co_await LoadAsync();
    } catch (const Platform::PlatformException &error) {
        // Nobody awaits this load: the console is where its failure goes. The pages shown stay.
        qCWarning(lcPdfViewer).noquote() << "cannot load" << shown + QLatin1Char(':') << error.message();
    }
}

QCoro::Task<> SimplePdfViewerControl::LoadAsync()
{
    QPointer<SimplePdfViewerControl> self = this;
    // From here on, any load still running is stale: it stops appending at its next step.
    const quint64 load = ++m_newestLoad;
    const QString shown = m_source.toDisplayString();
    if (m_source.isEmpty()) {
        m_pdfPages->clear();
        co_return;
    }
    std::unique_ptr<PdfRenderDocument> document;
    if (m_source.isLocalFile() || !UriExtension::IsWebUri(m_source))
        document = co_await LoadFromLocalAsync();
    else
        document = co_await LoadFromRemoteAsync();
    if (!self || m_newestLoad != load)
        co_return;
    m_rendering = Load(std::shared_ptr<PdfRenderDocument>(std::move(document)), load, shown);
}

QCoro::Task<std::unique_ptr<PdfRenderDocument>> SimplePdfViewerControl::LoadFromLocalAsync()
{
    const QUrl source = m_source;
    const qint64 limit = m_maximumDocumentSize;
    QString path;
    if (source.isLocalFile())
        path = source.toLocalFile();
    else if (source.scheme() == QLatin1String("qrc"))
        path = QLatin1Char(':') + source.path();
    else if (source.isRelative())
        throw Platform::ArgumentException(
            QStringLiteral("\"%1\" is a relative address, not a file address").arg(source.toDisplayString()));
    else
        throw Platform::ArgumentException(
            QStringLiteral("\"%1\" is not a file address").arg(source.toDisplayString()));
    QByteArray bytes;
    if (path.startsWith(QLatin1Char(':'))) {
        // The package's files are compiled into the program: reading them touches no disk.
        QFile packaged(path);
        if (!packaged.open(QIODevice::ReadOnly))
            throw Platform::FileNotFoundException(
                QStringLiteral("file not found: %1").arg(source.toDisplayString()));
        if (packaged.size() > limit)
            throw Platform::IOException(
                QStringLiteral("%1 is larger than %2")
                    .arg(source.toDisplayString(), QLocale::c().formattedDataSize(limit)));
        bytes = packaged.readAll();
    } else {
        const Platform::StorageFile file = co_await Platform::StorageFile::getFileFromPathAsync(path);
        bytes = co_await file.readBytesAsync(limit);
    }
    try {
        co_return co_await PdfRenderDocument::open(std::move(bytes));
    } catch (const Platform::FormatException &error) {
        throw Platform::FormatException(error.message() + QStringLiteral(": ") + path);
    }
}

QCoro::Task<std::unique_ptr<PdfRenderDocument>> SimplePdfViewerControl::LoadFromRemoteAsync()
{
    const QUrl source = m_source;
    const qint64 limit = m_maximumDocumentSize;
    QNetworkRequest request(source);
    // No byte for this long: the download has stalled and fails rather than hanging for ever.
    request.setTransferTimeout(m_stallTimeoutMs);
    // The reply resumes this coroutine from inside its own `finished`, which an abort emits halfway
    // through: the reply and its manager are let go of once control is back in the event loop, never
    // while one of the reply's functions is still running on them.
    const QScopedPointer<QNetworkAccessManager, QScopedPointerDeleteLater> client(new QNetworkAccessManager);
    QScopedPointer<QNetworkReply, QScopedPointerDeleteLater> reply(client->get(request));
    QNetworkReply *const pending = reply.get();
    // Ends the listening below with this coroutine, though the reply outlives it a little.
    const QObject listening;
    bool tooLarge = false;
    const auto refuseBeyond = [&tooLarge, limit, pending](qint64 size) {
        if (size > limit && !tooLarge) {
            tooLarge = true;
            // Not from inside the reply's own signal: aborting finishes the reply, which resumes
            // this coroutine and ends it while the signal is still being delivered.
            QMetaObject::invokeMethod(pending, &QNetworkReply::abort, Qt::QueuedConnection);
        }
    };
    QObject::connect(pending, &QNetworkReply::metaDataChanged, &listening,
        [&] { refuseBeyond(pending->header(QNetworkRequest::ContentLengthHeader).toLongLong()); });
    QObject::connect(pending, &QNetworkReply::downloadProgress, &listening,
        [&](qint64 received, qint64) { refuseBeyond(received); });
    co_await pending;

    const QString shown = source.toDisplayString();
    if (tooLarge)
        throw Platform::IOException(
            QStringLiteral("%1 is larger than %2").arg(shown, QLocale::c().formattedDataSize(limit)));
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::OperationCanceledError)
        throw Platform::IOException(QStringLiteral("%1 stopped sending data").arg(shown));
    if (reply->error() != QNetworkReply::NoError)
        throw Platform::IOException(
            QStringLiteral("cannot download %1: %2").arg(shown, reply->errorString()));
    if (status < 200 || status > 299)
        throw Platform::IOException(QStringLiteral("%1 answered with status %2").arg(shown).arg(status));
    QByteArray memStream = reply->readAll();
    reply.reset();
    try {
        co_return co_await PdfRenderDocument::open(std::move(memStream));
    } catch (const Platform::FormatException &error) {
        throw Platform::FormatException(error.message() + QStringLiteral(": ") + shown);
    }
}

QCoro::Task<> SimplePdfViewerControl::Load(
    std::shared_ptr<PdfRenderDocument> pdfDoc, quint64 load, QString shownSource)
{
    QPointer<SimplePdfViewerControl> self = this;
    m_pdfPages->clear();
    for (int page = 0; page < pdfDoc->pageCount(); ++page) {
        QFuture<QImage> rendering = pdfDoc->render(page, pdfDoc->pageDefaultPixelSize(page));
        QImage bitmap = co_await rendering;
        if (!self || m_newestLoad != load)
            co_return;
        if (bitmap.isNull()) {
            // The pages rendered so far stay; the rest of this document is not shown.
            qCWarning(lcPdfViewer).noquote()
                << "cannot render page" << page + 1 << "of" << pdfDoc->pageCount() << "of" << shownSource;
            co_return;
        }
        m_pdfPages->append(bitmap);
    }
}

} // namespace PdfViewer

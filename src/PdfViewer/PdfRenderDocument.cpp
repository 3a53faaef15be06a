#include "PdfRenderDocument.h"

#include "platform/Exceptions.h"

#include <QBuffer>
#include <QCoroFuture>
#include <QThreadPool>
#include <QtConcurrent>

namespace PdfViewer {

namespace {

// One thread for every document: the engine allows one caller at a time anyway, and a document's
// objects stay on the thread that made them. The thread never expires, so it is always the same.
QThreadPool &worker()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(1);
        p->setExpiryTimeout(-1);
        return p;
    }();
    return *pool;
}

// The engine leaves the paper transparent; a page is shown on white, and an opaque bitmap needs no
// blending when it is drawn. The ink is laid on white in the rendered bitmap's own pixels: a second
// bitmap of the page's size would cost as much fresh memory again as the rendering itself.
QImage onWhitePaper(QImage page)
{
    if (page.format() != QImage::Format_ARGB32 && page.format() != QImage::Format_ARGB32_Premultiplied)
        page.convertTo(QImage::Format_ARGB32_Premultiplied);
    const bool premultiplied = page.format() == QImage::Format_ARGB32_Premultiplied;
    // Over white, a channel c of coverage a becomes c + (255 - a) once c is premultiplied by a.
    const auto overWhite = [premultiplied](uint channel, uint alpha) {
        return (premultiplied ? channel : (channel * alpha + 127) / 255) + 255 - alpha;
    };
    for (int y = 0; y < page.height(); ++y) {
        auto *pixel = reinterpret_cast<QRgb *>(page.scanLine(y));
        for (QRgb *end = pixel + page.width(); pixel != end; ++pixel) {
            const uint alpha = qAlpha(*pixel);
            if (alpha == 0)
                *pixel = 0xffffffff;
            else if (alpha < 255)
                *pixel = qRgb(int(overWhite(qRed(*pixel), alpha)), int(overWhite(qGreen(*pixel), alpha)),
                    int(overWhite(qBlue(*pixel), alpha)));
        }
    }
    page.reinterpretAsFormat(QImage::Format_RGB32);
    return page;
}

} // namespace

class PdfRenderDocument::Engine
{
public:
    explicit Engine(QByteArray data)
        : bytes(std::move(data))
    {
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        document.load(&buffer);
    }

    QByteArray bytes;
    QBuffer buffer;
    QPdfDocument document;
};

QString pdfLoadErrorText(QPdfDocument::Error error)
{
    switch (error) {
    case QPdfDocument::Error::None:
        return QString();
    case QPdfDocument::Error::FileNotFound:
        return QStringLiteral("the document's file was not found");
    case QPdfDocument::Error::InvalidFileFormat:
        return QStringLiteral("the document is not a PDF document");
    case QPdfDocument::Error::IncorrectPassword:
        return QStringLiteral("the document is protected by a password");
    case QPdfDocument::Error::UnsupportedSecurityScheme:
        return QStringLiteral("the document's security scheme is not supported");
    case QPdfDocument::Error::DataNotYetAvailable:
    case QPdfDocument::Error::Unknown:
        break;
    }
    return QStringLiteral("the document cannot be opened");
}

PdfRenderDocument::PdfRenderDocument(std::shared_ptr<Engine> engine, QList<QSizeF> pointSizes)
    : m_engine(std::move(engine))
    , m_pointSizes(std::move(pointSizes))
{ }

PdfRenderDocument::~PdfRenderDocument() = default;

QCoro::Task<std::unique_ptr<PdfRenderDocument>> PdfRenderDocument::open(QByteArray bytes)
{
    struct Opened
    {
        std::shared_ptr<Engine> engine;
        QList<QSizeF> pointSizes;
        QPdfDocument::Error error = QPdfDocument::Error::None;
    };
    // A named future: g++ 12 destroys the temporaries of a co_await expression twice.
    QFuture<Opened> opening = QtConcurrent::run(&worker(), [bytes = std::move(bytes)]() mutable {
        // The engine is closed on the worker too, whichever thread lets go of it last.
        std::shared_ptr<Engine> engine(
            new Engine(std::move(bytes)), [](Engine *e) { worker().start([e] { delete e; }); });
        Opened result;
        // The engine reports a document whose page tree holds no page as an error without a cause;
        // it is a document like any other, with nothing to show.
        const bool noPages = engine->document.status() == QPdfDocument::Status::Error
            && engine->document.error() == QPdfDocument::Error::None && engine->document.pageCount() == 0;
        if (engine->document.status() != QPdfDocument::Status::Ready && !noPages) {
            result.error = engine->document.error();
            if (result.error == QPdfDocument::Error::None)
                result.error = QPdfDocument::Error::Unknown;
            return result;
        }
        const int count = engine->document.pageCount();
        result.pointSizes.reserve(count);
        for (int page = 0; page < count; ++page)
            result.pointSizes.append(engine->document.pagePointSize(page));
        result.engine = std::move(engine);
        return result;
    });
    Opened opened = co_await opening;
    if (!opened.engine)
        throw Platform::FormatException(pdfLoadErrorText(opened.error));
    co_return std::unique_ptr<PdfRenderDocument>(
        new PdfRenderDocument(std::move(opened.engine), std::move(opened.pointSizes)));
}

QSize PdfRenderDocument::pageDefaultPixelSize(int page) const
{
    return (pagePointSize(page) * 96.0 / 72.0).toSize();
}

QByteArray PdfRenderDocument::bytes() const
{
    return m_engine->bytes;
}

QFuture<QImage> PdfRenderDocument::render(int page, QSize pixels) const
{
    return QtConcurrent::run(&worker(), [engine = m_engine, page, pixels] {
        if (page < 0 || page >= engine->document.pageCount() || pixels.isEmpty()
            || qint64(pixels.width()) * pixels.height() > MaximumPixels)
            return QImage();
        QImage rendered = engine->document.render(page, pixels);
        if (rendered.isNull())
            return QImage();
        return onWhitePaper(std::move(rendered));
    });
}

} // namespace PdfViewer

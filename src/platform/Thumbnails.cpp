#include "Thumbnails.h"

#include <QBuffer>
#include <QCoroFuture>
#include <QCoroSignal>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QMediaPlayer>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QPdfDocument>
#include <QPointer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtConcurrent>

#include <memory>
#include <utility>

Q_LOGGING_CATEGORY(lcThumbnails, "kiosk.thumbnails")

namespace Platform {

namespace {

// The size that fits a square box of `requestedSize`, rounded to whole pixels.
QSize fitted(QSizeF size, int requestedSize)
{
    if (size.isEmpty())
        return {};
    return size.scaled(requestedSize, requestedSize, Qt::KeepAspectRatio).toSize().expandedTo(QSize(1, 1));
}

// Hands the first decodable frame of a video from the pipeline to the awaiting coroutine.
class FrameGrabber : public QObject
{
    Q_OBJECT
public:
    FrameGrabber(const QString &path, int requestedSize, int timeoutMs)
        : m_delivery(std::make_shared<Delivery>(this, requestedSize))
    {
        m_player.setVideoSink(&m_sink);
        // Called on the thread that delivers the frame, so the conversion and scaling run wherever
        // the backend delivers. The handler shares only the delivery state, never the grabber, so a
        // frame still being converted when the grabber goes is harmless.
        connect(
            &m_sink, &QVideoSink::videoFrameChanged, this,
            [delivery = m_delivery](const QVideoFrame &frame) {
                if (delivery->isDone() || !frame.isValid())
                    return;
                const QImage image = frame.toImage();
                if (image.isNull())
                    return;
                const QImage scaled = image.scaled(fitted(image.size(), delivery->requestedSize),
                    Qt::KeepAspectRatio, Qt::SmoothTransformation);
                const QMutexLocker lock(&delivery->mutex);
                if (std::exchange(delivery->done, true))
                    return;
                if (FrameGrabber *receiver = delivery->receiver)
                    QMetaObject::invokeMethod(
                        receiver, [receiver, scaled] { Q_EMIT receiver->finished(scaled); },
                        Qt::QueuedConnection);
            },
            Qt::DirectConnection);
        connect(&m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString &message) {
                qCInfo(lcThumbnails) << "no video frame:" << message;
                fail();
            });
        connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::InvalidMedia || status == QMediaPlayer::EndOfMedia)
                fail();
        });
        // The grabber keeps the time itself, so that `finished` is emitted exactly once, whichever
        // comes first.
        m_timeout.setSingleShot(true);
        connect(&m_timeout, &QTimer::timeout, this, [this] { fail(); });
        m_timeout.start(timeoutMs);
        m_player.setSource(QUrl::fromLocalFile(path));
        m_player.play();
    }
    ~FrameGrabber() override { shutDown(); }

    // Brings the pipeline to rest while everything it calls into is whole: nothing reaches the
    // grabber any more, the decoding threads are stopped and the sink is detached before the player
    // is destroyed. Safe to call more than once; call it on the grabber's thread.
    void shutDown()
    {
        if (m_shutDown)
            return;
        m_shutDown = true;
        m_timeout.stop();
        disconnect(&m_sink, nullptr, this, nullptr);
        disconnect(&m_player, nullptr, this, nullptr);
        {
            const QMutexLocker lock(&m_delivery->mutex);
            m_delivery->done = true;
            m_delivery->receiver = nullptr;
        }
        m_player.stop();
        m_player.setVideoSink(nullptr);
        m_player.setSource(QUrl());
    }

Q_SIGNALS:
    void finished(QImage image);

private:
    // What the frame handler shares with the grabber, guarded by its mutex. `receiver` is cleared
    // before the grabber goes.
    struct Delivery
    {
        Delivery(FrameGrabber *receiver, int requestedSize)
            : receiver(receiver)
            , requestedSize(requestedSize)
        { }
        bool isDone()
        {
            const QMutexLocker lock(&mutex);
            return done;
        }
        QMutex mutex;
        FrameGrabber *receiver;
        const int requestedSize;
        bool done = false;
    };

    void fail()
    {
        {
            const QMutexLocker lock(&m_delivery->mutex);
            if (std::exchange(m_delivery->done, true))
                return;
        }
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT finished(QImage()); }, Qt::QueuedConnection);
    }

    std::shared_ptr<Delivery> m_delivery;
    bool m_shutDown = false;
    QTimer m_timeout;
    // The sink outlives the player that feeds it.
    QVideoSink m_sink;
    QMediaPlayer m_player;
};

void drawPicture(QPainter &p, const QRectF &r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(
        QPointF(r.left() + r.width() * 0.72, r.top() + r.height() * 0.3), r.width() * 0.09, r.width() * 0.09);
    QPainterPath hills;
    hills.moveTo(r.left(), r.bottom());
    hills.lineTo(r.left() + r.width() * 0.35, r.top() + r.height() * 0.4);
    hills.lineTo(r.left() + r.width() * 0.6, r.top() + r.height() * 0.7);
    hills.lineTo(r.left() + r.width() * 0.75, r.top() + r.height() * 0.55);
    hills.lineTo(r.right(), r.bottom());
    hills.closeSubpath();
    p.drawPath(hills);
}

void drawVideo(QPainter &p, const QRectF &r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    const QPointF c = r.center();
    const double s = r.width() * 0.28;
    const QPointF play[]
        = { { c.x() - s * 0.7, c.y() - s }, { c.x() - s * 0.7, c.y() + s }, { c.x() + s, c.y() } };
    p.drawPolygon(play, 3);
}

void drawDocument(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(QColor(255, 255, 255, 230), r.width() * 0.05, Qt::SolidLine, Qt::RoundCap));
    for (int line = 0; line < 4; ++line) {
        const double y = r.top() + r.height() * (0.3 + 0.15 * line);
        p.drawLine(QPointF(r.left() + r.width() * 0.2, y),
            QPointF(r.right() - r.width() * (line == 3 ? 0.45 : 0.2), y));
    }
}

} // namespace

ThumbnailKind Thumbnails::kindOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    static const QStringList pictures { QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
        QStringLiteral("gif"), QStringLiteral("bmp"), QStringLiteral("webp") };
    static const QStringList videos { QStringLiteral("mp4"), QStringLiteral("m4v"), QStringLiteral("mkv"),
        QStringLiteral("webm"), QStringLiteral("mov"), QStringLiteral("avi") };
    if (pictures.contains(suffix))
        return ThumbnailKind::Picture;
    if (videos.contains(suffix))
        return ThumbnailKind::Video;
    if (suffix == QLatin1String("pdf"))
        return ThumbnailKind::Document;
    return ThumbnailKind::Other;
}

QImage Thumbnails::renderPicture(const QString &path, int requestedSize)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // The box is square, so fitting the stored size also fits the turned picture.
    const QSize target = fitted(reader.size(), requestedSize);
    if (target.isEmpty())
        return {};
    reader.setScaledSize(target);
    QImage image = reader.read();
    if (image.isNull())
        qCInfo(lcThumbnails) << "cannot decode" << path << reader.errorString();
    return image;
}

QImage Thumbnails::renderPdfFirstPage(const QString &path, int requestedSize)
{
    QPdfDocument document;
    if (document.load(path) != QPdfDocument::Error::None || document.pageCount() < 1)
        return {};
    const QSize target = fitted(document.pagePointSize(0), requestedSize);
    if (target.isEmpty())
        return {};
    const QImage page = document.render(0, target);
    if (page.isNull())
        return {};
    // Pages are drawn on paper, not on a transparent sheet.
    QImage paper(page.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(0, 0, page);
    return paper;
}

QImage Thumbnails::genericPicture(ThumbnailKind kind, int requestedSize)
{
    const int side = std::max(requestedSize, 1);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QColor tint;
    switch (kind) {
    case ThumbnailKind::Picture:
        tint = QColor(0x3a, 0x7b, 0xd5);
        break;
    case ThumbnailKind::Video:
        tint = QColor(0xc6, 0x3d, 0x3d);
        break;
    case ThumbnailKind::Document:
        tint = QColor(0xd3, 0x6b, 0x1f);
        break;
    case ThumbnailKind::Other:
        tint = QColor(0x70, 0x70, 0x70);
        break;
    }
    const QRectF sheet(side * 0.12, side * 0.08, side * 0.76, side * 0.84);
    p.setPen(Qt::NoPen);
    p.setBrush(tint);
    p.drawRoundedRect(sheet, side * 0.08, side * 0.08);
    const QRectF inner = sheet.adjusted(side * 0.1, side * 0.14, -side * 0.1, -side * 0.14);
    switch (kind) {
    case ThumbnailKind::Picture:
        drawPicture(p, inner);
        break;
    case ThumbnailKind::Video:
        drawVideo(p, inner);
        break;
    case ThumbnailKind::Document:
    case ThumbnailKind::Other:
        drawDocument(p, inner);
        break;
    }
    p.end();
    return image;
}

QByteArray Thumbnails::encodePng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

QCoro::Task<QImage> Thumbnails::renderVideoFrame(QString path, int requestedSize, int timeoutMs)
{
    auto grabber = std::make_unique<FrameGrabber>(path, requestedSize, timeoutMs);
    // No timeout on the wait itself: a signal that is already queued when such a timeout fires is
    // still delivered later, into an awaiter that is gone.
    const QImage image = co_await qCoro(grabber.get(), &FrameGrabber::finished);
    // Stopped at once rather than left playing until the event loop gets to the deletion; deleted
    // later because this may run inside the grabber's own signal.
    grabber->shutDown();
    grabber.release()->deleteLater();
    co_return image;
}

QCoro::Task<StorageItemThumbnail> Thumbnails::getThumbnailAsync(
    StorageFile file, ThumbnailMode, int requestedSize)
{
    const QString path = file.path();
    const ThumbnailKind kind = kindOf(path);
    QImage image;
    if (kind == ThumbnailKind::Video) {
        image = co_await renderVideoFrame(path, requestedSize);
    } else if (kind == ThumbnailKind::Picture || kind == ThumbnailKind::Document) {
        // The future is a named local: g++ 12 destroys temporaries of a co_await expression twice.
        QFuture<QImage> rendering = QtConcurrent::run([path, kind, requestedSize] {
            return kind == ThumbnailKind::Picture ? renderPicture(path, requestedSize)
                                                  : renderPdfFirstPage(path, requestedSize);
        });
        image = co_await rendering;
    }
    const bool generic = image.isNull();
    // Encoding is as costly as scaling for small pictures, so it leaves the UI thread too.
    QFuture<QByteArray> encoding = QtConcurrent::run([image, kind, requestedSize] {
        return encodePng(image.isNull() ? genericPicture(kind, requestedSize) : image);
    });
    StorageItemThumbnail thumbnail;
    thumbnail.data = co_await encoding;
    thumbnail.contentType = QStringLiteral("image/png");
    thumbnail.size = generic ? QSize(requestedSize, requestedSize) : image.size();
    thumbnail.generic = generic;
    co_return thumbnail;
}

} // namespace Platform

#include "Thumbnails.moc"

#include "PictureProvider.h"

#include "DataModel/FileLimits.h"

#include "platform/StorageFolder.h"

#include <QFileInfo>
#include <QImageReader>
#include <QQmlEngine>
#include <QRunnable>
#include <QUrl>

#include <cmath>
#include <memory>

#include <sys/resource.h>
#include <unistd.h>

namespace VantorelKiosk {

namespace {

const QString ProviderName = QStringLiteral("picture");
const QString NearbyQuery = QStringLiteral("nearby");

// Whether the engine still wants a response; read by its decode when its turn comes.
using Wanted = std::shared_ptr<std::atomic<bool>>;

// One decode, run on a lane's thread; says what came of it by `done`, which the response receives
// on its own thread (and never once the response is gone).
class Decode : public QObject, public QRunnable
{
    Q_OBJECT
public:
    Decode(QString path, QSize requested, bool nearby, Wanted wanted)
        : m_path(std::move(path))
        , m_requested(requested)
        , m_nearby(nearby)
        , m_wanted(std::move(wanted))
    { }

    void run() override
    {
        if (m_nearby) {
            // Linux's default scheduler ignores thread priorities but honours a thread's nice value;
            // the nearby lane's threads run nothing else.
            static thread_local const bool lowered = ::setpriority(PRIO_PROCESS, ::gettid(), 10) == 0;
            Q_UNUSED(lowered);
        }
        if (!m_wanted->load()) {
            Q_EMIT done(QImage(), QStringLiteral("no longer wanted"));
            return;
        }
        // The file may have changed since its source was made: a named pipe would hold the lane.
        const QString refused = Platform::refusedFileReason(m_path, DataModel::FileLimits::Picture);
        if (!refused.isEmpty()) {
            Q_EMIT done(QImage(), refused);
            return;
        }
        // The handler the file's suffix names reads it, which loads that image plugin alone (none
        // for PNG, built in); probing the content asks every image plugin of the system, loading
        // them all, so it is left for a file whose suffix is missing or not its format.
        QImageReader reader(m_path, QFileInfo(m_path).suffix().toLower().toLatin1());
        reader.setAutoDetectImageFormat(false);
        if (!reader.canRead()) {
            reader.setFileName(m_path);
            reader.setFormat({});
            reader.setAutoDetectImageFormat(true);
        }
        const QSize size = PictureProvider::decodedSize(reader.size(), m_requested, reader.format());
        if (size.isValid())
            reader.setScaledSize(size);
        QImage image = reader.read();
        Q_EMIT done(image, image.isNull() ? reader.errorString() : QString());
    }

Q_SIGNALS:
    void done(const QImage &image, const QString &error);

private:
    const QString m_path;
    const QSize m_requested;
    const bool m_nearby;
    const Wanted m_wanted;
};

class PictureResponse : public QQuickImageResponse
{
    Q_OBJECT
public:
    explicit PictureResponse(Decode *decode, Wanted wanted)
        : m_wanted(std::move(wanted))
    {
        connect(decode, &Decode::done, this, [this](const QImage &image, const QString &error) {
            m_image = image;
            m_error = error;
            Q_EMIT finished();
        });
    }

    QQuickTextureFactory *textureFactory() const override
    {
        return m_image.isNull() ? nullptr : QQuickTextureFactory::textureFactoryForImage(m_image);
    }
    QString errorString() const override { return m_error; }
    // The decode still says when it is done, at once if it has not begun.
    void cancel() override { m_wanted->store(false); }

private:
    const Wanted m_wanted;
    QImage m_image;
    QString m_error;
};

} // namespace

PictureProvider::PictureProvider()
{
    // Two at once: a picture swiped past may still be decoding when the next one is shown.
    m_shown.setMaxThreadCount(2);
    m_nearby.setMaxThreadCount(1);
}

PictureProvider::~PictureProvider()
{
    m_shown.waitForDone();
    m_nearby.waitForDone();
}

void PictureProvider::install(QQmlEngine *engine)
{
    if (engine && !engine->imageProvider(ProviderName))
        engine->addImageProvider(ProviderName, new PictureProvider());
}

QUrl PictureProvider::source(const QString &path, Lane lane)
{
    QUrl url;
    url.setScheme(QStringLiteral("image"));
    url.setHost(ProviderName);
    url.setPath(path);
    if (lane == Lane::Nearby)
        url.setQuery(NearbyQuery);
    return url;
}

QSize PictureProvider::decodedSize(QSize original, QSize requested, const QByteArray &format)
{
    if (original.isEmpty())
        return {};
    double ratio = 0;
    if (requested.width() > 0)
        ratio = double(requested.width()) / original.width();
    if (requested.height() > 0)
        ratio = std::max(ratio, double(requested.height()) / original.height());
    if (ratio <= 0 || ratio >= 1)
        return original;
    if (format == "jpeg" || format == "jpg") {
        // The reader asks its decoder for the eighths that cover the size it is given and scales
        // what comes out to that size: given an exact eighth, it has nothing left to scale.
        const int eighths = int(std::ceil(ratio * 8 - 1e-9));
        const bool exact = (original.width() * eighths) % 8 == 0 && (original.height() * eighths) % 8 == 0;
        if (exact && eighths <= ratio * 9)
            return original * eighths / 8;
    }
    return QSize(std::max(1, int(std::lround(original.width() * ratio))),
        std::max(1, int(std::lround(original.height() * ratio))));
}

QQuickImageResponse *PictureProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    // The engine hands over the source without its scheme and host.
    const QUrl url(QStringLiteral("image://%1/").arg(ProviderName) + id);
    const bool nearby = url.query() == NearbyQuery;
    auto wanted = std::make_shared<std::atomic<bool>>(true);
    auto *decode = new Decode(url.path(QUrl::FullyDecoded), requestedSize, nearby, wanted);
    auto *response = new PictureResponse(decode, wanted);
    // The latest first: older requests are most likely for pictures already swiped past.
    (nearby ? m_nearby : m_shown).start(decode, ++m_requests);
    return response;
}

} // namespace VantorelKiosk

#include "PictureProvider.moc"

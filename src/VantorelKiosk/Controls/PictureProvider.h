#pragma once

#include <QQuickAsyncImageProvider>
#include <QThreadPool>

#include <atomic>

class QQmlEngine;

namespace VantorelKiosk {

// Decodes picture files (the viewer's, the tiles' and the logo) at the size they are shown, on two
// lanes of its own so that the picture on screen never waits behind the ones beside it: the shown
// lane, and the nearby lane for pictures decoded ahead of a swipe, one at a time at a lower
// scheduling priority. In each lane the latest request goes first (a swipe makes the older ones
// stale), and a request that is no longer wanted when its turn comes is dropped unread. A file is
// read by the image plugin its name says (PNG is built in), whereas Qt Quick loads every image
// plugin of the system the first time it reads a file source.
// Sources are "image://picture/<absolute path>", with "?nearby" for the nearby lane.
class PictureProvider : public QQuickAsyncImageProvider
{
public:
    enum class Lane
    {
        Shown,
        Nearby
    };

    PictureProvider();
    ~PictureProvider() override;

    // Adds a provider to the engine unless it has one.
    static void install(QQmlEngine *engine);
    // The source of the picture file at `path` (absolute) on `lane`.
    static QUrl source(const QString &path, Lane lane);
    // The size a picture of `original` size is decoded at when `requested` is asked for: just
    // large enough to cover the requested box (an empty side leaves the other to decide), never
    // larger than the file. The file's size when nothing is requested. A JPEG file (`format`
    // "jpeg" or "jpg") decodes much faster at whole eighths of its size, which its decoder scales
    // to while decoding: the next such size is taken when it is at most an eighth larger.
    static QSize decodedSize(QSize original, QSize requested, const QByteArray &format = {});

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

private:
    QThreadPool m_shown;
    QThreadPool m_nearby;
    std::atomic<int> m_requests { 0 };
};

} // namespace VantorelKiosk

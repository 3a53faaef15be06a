#pragma once

#include "StorageFolder.h"

#include <QByteArray>
#include <QCoroTask>
#include <QImage>
#include <QSize>
#include <QString>

namespace Platform {

enum class ThumbnailMode
{
    SingleItem
};

// What kind of content a file holds, as far as its thumbnail is concerned.
enum class ThumbnailKind
{
    Picture,
    Video,
    Document,
    Other
};

// A file's thumbnail as the platform delivers it: encoded image bytes and their format.
struct StorageItemThumbnail
{
    QByteArray data;
    // "image/png"
    QString contentType;
    QSize size;
    // True when the content could not be decoded and the kind's generic picture stands in.
    bool generic = false;

    [[nodiscard]] qint64 Size() const { return data.size(); }
};

// Thumbnails of pictures, PDF documents and videos. The longer side of a thumbnail is the requested
// size. Content that cannot be decoded yields the generic picture of its kind, so asking for a
// thumbnail never fails for want of a preview. Decoding and scaling run off the UI thread.
class Thumbnails
{
public:
    static QCoro::Task<StorageItemThumbnail> getThumbnailAsync(
        StorageFile file, ThumbnailMode mode, int requestedSize);

    [[nodiscard]] static ThumbnailKind kindOf(const QString &path);

    // The blocking pieces, callable from any thread. Each returns a null image when it cannot decode.
    // A picture is decoded straight at the thumbnail's size, never whole.
    [[nodiscard]] static QImage renderPicture(const QString &path, int requestedSize);
    [[nodiscard]] static QImage renderPdfFirstPage(const QString &path, int requestedSize);
    [[nodiscard]] static QImage genericPicture(ThumbnailKind kind, int requestedSize);
    // A video frame needs the multimedia pipeline, which lives on the UI thread's event loop; the
    // frame's conversion and scaling happen on the thread that delivers the frame. Null when no
    // frame comes within `timeoutMs`.
    static QCoro::Task<QImage> renderVideoFrame(QString path, int requestedSize, int timeoutMs = 15000);

    [[nodiscard]] static QByteArray encodePng(const QImage &image);
};

} // namespace Platform

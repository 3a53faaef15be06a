/*
 * Turns a picked file into a kiosk record in three steps: copy, record, thumbnail. importFile
 * drives the sequence and calls GenerateThumbnail on the finished copy; each of the two removes
 * the file it made itself before passing a failure on. File names may differ from the picked one,
 * so paths and names are taken from the created files.
 */
#include "MediaImport.h"

#include "platform/Exceptions.h"
#include "platform/Thumbnails.h"

#include <QCoroFuture>
#include <QFile>
#include <QSaveFile>
#include <QtConcurrent>

namespace VantorelKiosk::MediaImport {

using namespace DataModel;
using Platform::StorageFile;
using Platform::StorageFolder;

QStringList fileTypes(ContentKind kind)
{
    switch (kind) {
    case ContentKind::ImageContent:
        return { QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".png") };
    case ContentKind::VideoContent:
        return { QStringLiteral(".mp4") };
    case ContentKind::PdfContent:
        return { QStringLiteral(".pdf") };
    default:
        return {};
    }
}

QCoro::Task<QString> GenerateThumbnail(StorageFile file, StorageFolder thumbFolder)
{
    const Platform::StorageItemThumbnail thumbnail
        = co_await Platform::Thumbnails::getThumbnailAsync(file, Platform::ThumbnailMode::SingleItem, 100);
    // Checked before the target file is created, so this failure leaves nothing to remove.
    if (thumbnail.data.isEmpty())
        throw Platform::IOException(QStringLiteral("no thumbnail for %1").arg(file.name()));
    const StorageFile target
        = co_await thumbFolder.createFileAsync(file.displayName() + QStringLiteral("_thumb.png"),
            Platform::CreationCollisionOption::GenerateUniqueName);
    const QString path = target.path();
    const QByteArray bytes = thumbnail.data;
    // The name is already taken by the empty file just made; the bytes replace it in one rename, so a
    // half-written thumbnail never stands under that name.
    QFuture<QString> writing = QtConcurrent::run([path, bytes] {
        // Runs on a pool thread with its own copies of path and bytes. A null string means
        // success; any early return drops the QSaveFile uncommitted, which leaves the target as it
        // was.
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly))
            return out.errorString();
        if (out.write(bytes) != bytes.size())
            return out.errorString();
        if (!out.commit())
            return out.errorString();
        return QString();
    });
    const QString error = co_await writing;
    if (!error.isEmpty()) {
        // Removes the empty file that reserved the name.
        QFile::remove(path);
        throw Platform::IOException(QStringLiteral("cannot write the thumbnail %1: %2").arg(path, error));
    }
    co_return path;
}

QCoro::Task<KioskContentPtr> importFile(
    StorageFile picked, ContentKind kind, StorageFolder destination, StorageFolder thumbFolder)
{
    const StorageFile copy = co_await picked.copyAsync(
        destination, picked.name(), Platform::NameCollisionOption::GenerateUniqueName);
    KioskContentPtr record;
    switch (kind) {
    case ContentKind::ImageContent:
        // Uses the copy's name, which differs from the picked one when that was already taken in
        // the destination.
        record = std::make_shared<ImageContent>(copy.path(), copy.name(), QString());
        break;
    case ContentKind::VideoContent:
        record = std::make_shared<VideoContent>(copy.path(), copy.name(), QString());
        break;
    case ContentKind::PdfContent:
        record = std::make_shared<PdfContent>(copy.path(), copy.name(), QString(), false);
        break;
    default:
        // The kind is examined only after copying, so an unsupported one has to take the copy away
        // again.
        QFile::remove(copy.path());
        throw Platform::ArgumentException(QStringLiteral("not a media kind"));
    }
    try {
        // Made from the copy, not from the picked file. A thumbnail that fails part way has
        // already been removed by GenerateThumbnail, which leaves only the copy to delete here.
        record->setThumbnailPath(co_await GenerateThumbnail(copy, thumbFolder));
    } catch (...) {
        // Nothing refers to the copy once the import has failed.
        QFile::remove(copy.path());
        throw;
    }
    co_return record;
}

} // namespace VantorelKiosk::MediaImport

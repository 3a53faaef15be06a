#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>

#include <limits>
#include <memory>
#include <optional>

class QFile;

namespace Platform {

enum class CreationCollisionOption
{
    GenerateUniqueName,
    ReplaceExisting,
    FailIfExists,
    OpenIfExists
};
enum class NameCollisionOption
{
    GenerateUniqueName,
    ReplaceExisting,
    FailIfExists
};

class StorageFolder;

// Why the file at `path` must not be read as a file of at most `maxBytes` bytes: it is not a regular
// file (a folder, a named pipe, a device such as /dev/zero) or it is larger. An empty text when it is
// fit, and when nothing is there (whoever opens it says so). Never opens the file, so a named pipe
// cannot block the caller.
QString refusedFileReason(const QString &path, qint64 maxBytes);

// A file on disk, addressed by its full path. Operations that touch the disk are awaited; copies run
// on a worker thread so the UI keeps responding.
class StorageFile
{
public:
    StorageFile() = default;
    explicit StorageFile(QString path);

    [[nodiscard]] QString path() const { return m_path; }
    [[nodiscard]] QString name() const;
    // The name without its extension.
    [[nodiscard]] QString displayName() const;
    // The extension with its dot (".jpg"), or empty.
    [[nodiscard]] QString fileType() const;
    [[nodiscard]] bool isValid() const { return !m_path.isEmpty(); }

    static QCoro::Task<StorageFile> getFileFromPathAsync(QString path);

    // A file opened for reading; throws IOException when it cannot be opened, when it is not a
    // regular file (a named pipe would block the opener, a device never ends) or when it holds more
    // than `maxBytes` bytes.
    QCoro::Task<std::unique_ptr<QFile>> openReadAsync(
        qint64 maxBytes = std::numeric_limits<qint64>::max()) const;
    QCoro::Task<QByteArray> readBytesAsync(qint64 maxBytes = std::numeric_limits<qint64>::max()) const;
    QCoro::Task<StorageFile> copyAsync(StorageFolder destination, QString desiredName,
        NameCollisionOption option = NameCollisionOption::FailIfExists) const;
    QCoro::Task<> deleteAsync() const;

private:
    QString m_path;
};

// A folder on disk. Names given to it are single path components: a name that holds a separator or
// is "." or ".." is refused, so no caller can reach outside the folder by a name.
class StorageFolder
{
public:
    StorageFolder() = default;
    explicit StorageFolder(QString path);

    [[nodiscard]] QString path() const { return m_path; }
    [[nodiscard]] QString name() const;
    [[nodiscard]] bool isValid() const { return !m_path.isEmpty(); }

    static QCoro::Task<StorageFolder> getFolderFromPathAsync(QString path);

    QCoro::Task<StorageFile> createFileAsync(
        QString name, CreationCollisionOption option = CreationCollisionOption::FailIfExists) const;
    QCoro::Task<StorageFolder> createFolderAsync(
        QString name, CreationCollisionOption option = CreationCollisionOption::FailIfExists) const;
    // Throws FileNotFoundException when there is no such file.
    QCoro::Task<StorageFile> getFileAsync(QString name) const;
    QCoro::Task<StorageFolder> getFolderAsync(QString name) const;
    QCoro::Task<std::optional<StorageFile>> tryGetFileAsync(QString name) const;
    QCoro::Task<bool> fileExistsAsync(QString name) const;
    QCoro::Task<QList<StorageFile>> getFilesAsync() const;

    // The full path of `name` inside this folder; throws ArgumentException for a name that is not a
    // single path component.
    [[nodiscard]] QString childPath(const QString &name) const;
    // "name (2).ext", "name (3).ext", ... : the first name that does not exist yet.
    [[nodiscard]] QString uniqueName(const QString &desiredName) const;

private:
    QString m_path;
};

} // namespace Platform

#include "StorageFolder.h"

#include "Exceptions.h"

#include <QCoroFuture>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace {

using StatBuffer = struct stat;

void validateName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QChar(u'\0')))
        throw ArgumentException(QStringLiteral("not a valid file or folder name: \"%1\"").arg(name));
}

// Opens `path` for reading only when it is a regular file of at most `maxBytes` bytes. The open does
// not wait for a writer (a named pipe would otherwise block it), and the kind and size are taken from
// the opened file itself, so nothing can be swapped in between the check and the read.
std::unique_ptr<QFile> openRegularFile(const QString &path, qint64 maxBytes, QString *error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        *error = qt_error_string(errno);
        return nullptr;
    }
    StatBuffer info {};
    QString refusal;
    if (::fstat(fd, &info) != 0)
        refusal = qt_error_string(errno);
    else if (!S_ISREG(info.st_mode))
        refusal = QStringLiteral("not a regular file");
    else if (info.st_size > maxBytes)
        refusal
            = QStringLiteral("%1 bytes, more than the %2 allowed").arg(qint64(info.st_size)).arg(maxBytes);
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        refusal = qt_error_string(errno);
    if (!refusal.isEmpty()) {
        ::close(fd);
        *error = refusal;
        return nullptr;
    }
    auto file = std::make_unique<QFile>(path);
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        *error = file->errorString();
        ::close(fd);
        return nullptr;
    }
    return file;
}

} // namespace

QString refusedFileReason(const QString &path, qint64 maxBytes)
{
    StatBuffer info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    if (!S_ISREG(info.st_mode))
        return QStringLiteral("not a regular file");
    if (info.st_size > maxBytes)
        return QStringLiteral("%1 bytes, more than the %2 allowed").arg(qint64(info.st_size)).arg(maxBytes);
    return {};
}

StorageFile::StorageFile(QString path)
    : m_path(std::move(path))
{ }

QString StorageFile::name() const
{
    return QFileInfo(m_path).fileName();
}

QString StorageFile::displayName() const
{
    const QString n = name();
    const int dot = n.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? n.left(dot) : n;
}

QString StorageFile::fileType() const
{
    const QString n = name();
    const int dot = n.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? n.mid(dot) : QString();
}

QCoro::Task<StorageFile> StorageFile::getFileFromPathAsync(QString path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        throw FileNotFoundException(QStringLiteral("file not found: %1").arg(path));
    co_return StorageFile(info.absoluteFilePath());
}

QCoro::Task<std::unique_ptr<QFile>> StorageFile::openReadAsync(qint64 maxBytes) const
{
    QString error;
    auto file = openRegularFile(m_path, maxBytes, &error);
    if (!file)
        throw IOException(QStringLiteral("cannot open %1: %2").arg(m_path, error));
    co_return file;
}

QCoro::Task<QByteArray> StorageFile::readBytesAsync(qint64 maxBytes) const
{
    const QString path = m_path;
    struct Result
    {
        QByteArray bytes;
        QString error;
    };
    // The future is a named local: g++ 12 destroys temporaries of a co_await expression twice.
    QFuture<Result> reading = QtConcurrent::run([path, maxBytes] {
        QString error;
        const auto file = openRegularFile(path, maxBytes, &error);
        if (!file)
            return Result { {}, error };
        // A file that grows while it is read stops at the limit.
        QByteArray bytes
            = maxBytes < std::numeric_limits<qint64>::max() ? file->read(maxBytes + 1) : file->readAll();
        if (file->error() != QFileDevice::NoError)
            return Result { {}, file->errorString() };
        if (bytes.size() > maxBytes)
            return Result { {}, QStringLiteral("more than the %1 bytes allowed").arg(maxBytes) };
        return Result { bytes, {} };
    });
    const Result result = co_await reading;
    if (!result.error.isNull())
        throw IOException(QStringLiteral("cannot read %1: %2").arg(path, result.error));
    co_return result.bytes;
}

QCoro::Task<StorageFile> StorageFile::copyAsync(
    StorageFolder destination, QString desiredName, NameCollisionOption option) const
{
    QString target = destination.childPath(desiredName);
    if (QFileInfo::exists(target)) {
        switch (option) {
        case NameCollisionOption::FailIfExists:
            throw IOException(QStringLiteral("a file named \"%1\" already exists").arg(desiredName));
        case NameCollisionOption::GenerateUniqueName:
            target = destination.childPath(destination.uniqueName(desiredName));
            break;
        case NameCollisionOption::ReplaceExisting:
            break;
        }
    }
    const QString source = m_path;
    // Copy into a temporary name and rename, so a half-copied file never stands under the real name.
    // The future is a named local: g++ 12 destroys temporaries of a co_await expression twice.
    QFuture<QString> copying = QtConcurrent::run([source, target] {
        const QString partial = target + QStringLiteral(".partial");
        QFile::remove(partial);
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly))
            return in.errorString();
        QFile out(partial);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return out.errorString();
        QByteArray buffer;
        while (!(buffer = in.read(1 << 20)).isEmpty()) {
            if (out.write(buffer) != buffer.size()) {
                const QString message = out.errorString();
                out.close();
                QFile::remove(partial);
                return message;
            }
        }
        out.flush();
        out.close();
        QFile::remove(target);
        if (!QFile::rename(partial, target)) {
            QFile::remove(partial);
            return QStringLiteral("cannot rename the copy");
        }
        return QString();
    });
    const QString error = co_await copying;
    if (!error.isEmpty())
        throw IOException(QStringLiteral("cannot copy %1: %2").arg(source, error));
    co_return StorageFile(target);
}

QCoro::Task<> StorageFile::deleteAsync() const
{
    if (!QFile::remove(m_path) && QFileInfo::exists(m_path))
        throw IOException(QStringLiteral("cannot delete %1").arg(m_path));
    co_return;
}

StorageFolder::StorageFolder(QString path)
    : m_path(std::move(path))
{ }

QString StorageFolder::name() const
{
    return QFileInfo(m_path).fileName();
}

QString StorageFolder::childPath(const QString &name) const
{
    validateName(name);
    return m_path + QLatin1Char('/') + name;
}

QString StorageFolder::uniqueName(const QString &desiredName) const
{
    if (!QFileInfo::exists(childPath(desiredName)))
        return desiredName;
    const int dot = desiredName.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? desiredName.left(dot) : desiredName;
    const QString extension = dot > 0 ? desiredName.mid(dot) : QString();
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(extension);
        if (!QFileInfo::exists(childPath(candidate)))
            return candidate;
    }
}

QCoro::Task<StorageFolder> StorageFolder::getFolderFromPathAsync(QString path)
{
    const QFileInfo info(path);
    if (!info.isDir())
        throw FileNotFoundException(QStringLiteral("folder not found: %1").arg(path));
    co_return StorageFolder(info.absoluteFilePath());
}

QCoro::Task<StorageFile> StorageFolder::createFileAsync(QString name, CreationCollisionOption option) const
{
    QString path = childPath(name);
    const bool exists = QFileInfo::exists(path);
    if (exists) {
        switch (option) {
        case CreationCollisionOption::FailIfExists:
            throw IOException(QStringLiteral("a file named \"%1\" already exists").arg(name));
        case CreationCollisionOption::OpenIfExists:
            co_return StorageFile(path);
        case CreationCollisionOption::GenerateUniqueName:
            path = childPath(uniqueName(name));
            break;
        case CreationCollisionOption::ReplaceExisting:
            break;
        }
    }
    QDir().mkpath(m_path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw IOException(QStringLiteral("cannot create %1: %2").arg(path, file.errorString()));
    co_return StorageFile(path);
}

QCoro::Task<StorageFolder> StorageFolder::createFolderAsync(
    QString name, CreationCollisionOption option) const
{
    QString path = childPath(name);
    if (QFileInfo::exists(path)) {
        switch (option) {
        case CreationCollisionOption::FailIfExists:
            throw IOException(QStringLiteral("a folder named \"%1\" already exists").arg(name));
        case CreationCollisionOption::OpenIfExists:
            if (!QFileInfo(path).isDir())
                throw IOException(QStringLiteral("\"%1\" is not a folder").arg(name));
            co_return StorageFolder(path);
        case CreationCollisionOption::GenerateUniqueName:
            path = childPath(uniqueName(name));
            break;
        case CreationCollisionOption::ReplaceExisting:
            if (QFileInfo(path).isDir())
                QDir(path).removeRecursively();
            else
                QFile::remove(path);
            break;
        }
    }
    if (!QDir().mkpath(path))
        throw IOException(QStringLiteral("cannot create the folder %1").arg(path));
    co_return StorageFolder(path);
}

QCoro::Task<StorageFile> StorageFolder::getFileAsync(QString name) const
{
    const QString path = childPath(name);
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        throw FileNotFoundException(QStringLiteral("file not found: %1").arg(path));
    co_return StorageFile(path);
}

QCoro::Task<StorageFolder> StorageFolder::getFolderAsync(QString name) const
{
    const QString path = childPath(name);
    if (!QFileInfo(path).isDir())
        throw FileNotFoundException(QStringLiteral("folder not found: %1").arg(path));
    co_return StorageFolder(path);
}

QCoro::Task<std::optional<StorageFile>> StorageFolder::tryGetFileAsync(QString name) const
{
    const QString path = childPath(name);
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        co_return std::nullopt;
    co_return StorageFile(path);
}

QCoro::Task<bool> StorageFolder::fileExistsAsync(QString name) const
{
    const QFileInfo info(childPath(name));
    co_return info.exists() && !info.isDir();
}

QCoro::Task<QList<StorageFile>> StorageFolder::getFilesAsync() const
{
    QList<StorageFile> files;
    const auto entries = QDir(m_path).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &entry : entries)
        files.append(StorageFile(entry.absoluteFilePath()));
    co_return files;
}

} // namespace Platform

#include "ApplicationDataContainer.h"

#include "Exceptions.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSettings, "kiosk.settings")

namespace Platform {

namespace {

// A write goes to "<store>.tmp-XXXXXX" beside the store; whatever carries that name at start is the
// remains of a write that was interrupted before its rename.
const QString TemporaryInfix = QStringLiteral(".tmp-");

QString timestamp()
{
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
}

QString errnoText(int error)
{
    return qt_error_string(error);
}

const char *jsonKind(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return "null";
    case QJsonValue::Bool:
        return "a boolean";
    case QJsonValue::Array:
        return "an array";
    case QJsonValue::Object:
        return "an object";
    case QJsonValue::Double:
        return "a number out of range";
    default:
        return "a value of no known kind";
    }
}

// The stored form of a value handed in by a caller: a QString, or a finite double (numbers of other
// C++ types are taken as doubles). Throws ArgumentException for anything else.
QVariant storedForm(const QString &key, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return value;
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        const double number = value.toDouble();
        // JSON has no form for NaN or the infinities: stored, they would come back as null.
        if (!std::isfinite(number))
            throw ArgumentException(
                QStringLiteral("the settings store keeps finite numbers only; \"%1\" was not stored")
                    .arg(key));
        return number;
    }
    default:
        throw ArgumentException(
            QStringLiteral("the settings store keeps texts and numbers only; \"%1\" was not stored")
                .arg(key));
    }
}

void removeStaleTemporaries(const QString &storePath)
{
    const QFileInfo store(storePath);
    QDir folder = store.absoluteDir();
    const QStringList stale = folder.entryList(
        { store.fileName() + TemporaryInfix + QLatin1Char('*') }, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : stale) {
        if (folder.remove(name))
            qCInfo(lcSettings).noquote()
                << "settings store: removed" << folder.filePath(name) << "left by an interrupted write";
        else
            qCWarning(lcSettings).noquote()
                << "settings store: cannot remove" << folder.filePath(name) << "left by an interrupted write";
    }
}

// Writes `bytes` to a new temporary file beside `path`, syncs it, renames it over `path` and syncs
// the folder. Every step is checked; on a failure before the rename the temporary file is removed
// and `path` is untouched. (QSaveFile is not used: it renames even after a failed write.)
void replaceFile(const QString &path, const QByteArray &bytes)
{
    const QFileInfo info(path);
    const QString folderPath = info.absolutePath();
    if (!QDir().mkpath(folderPath))
        throw IOException(
            QStringLiteral("cannot write the settings store: cannot create %1").arg(folderPath));

    QByteArray temporary = QFile::encodeName(path + TemporaryInfix + QStringLiteral("XXXXXX"));
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        throw IOException(QStringLiteral("cannot write the settings store: ") + errnoText(errno));

    auto fail = [&](int error, bool open) {
        if (open)
            ::close(fd);
        ::unlink(temporary.constData());
        throw IOException(QStringLiteral("cannot write the settings store: ") + errnoText(error));
    };

    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail(errno, true);
        }
        if (written == 0)
            fail(ENOSPC, true);
        data += written;
        left -= written;
    }
    if (::fsync(fd) != 0)
        fail(errno, true);
    if (::close(fd) != 0)
        fail(errno, false);
    if (::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0)
        fail(errno, false);

    // The rename is only durable once the folder's entry is on disk. The new file is in place
    // already, so a failure here cannot be undone: it is said, and the write stands.
    const int folder = ::open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 || ::fsync(folder) != 0)
        qCWarning(lcSettings).noquote() << "settings store: cannot sync the folder" << folderPath << "-"
                                        << errnoText(errno) << "- the last write may not survive a power cut";
    if (folder >= 0)
        ::close(folder);
}

} // namespace

ApplicationDataContainer::ApplicationDataContainer(QString filePath, QObject *parent)
    : QObject(parent)
    , m_filePath(std::move(filePath))
{
    reload();
}

void ApplicationDataContainer::reload()
{
    m_values.clear();
    removeStaleTemporaries(m_filePath);
    QFile file(m_filePath);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcSettings) << "settings store" << m_filePath << "cannot be opened:" << file.errorString()
                              << "- starting with an empty store";
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();

    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        // Keep the unreadable file for a person to look at, and start empty.
        const QString kept = m_filePath + QStringLiteral(".unreadable-") + timestamp();
        if (QFile::rename(m_filePath, kept))
            qCWarning(lcSettings) << "settings store" << m_filePath << "is unreadable; kept as" << kept
                                  << "- starting with an empty store";
        else
            qCWarning(lcSettings)
                << "settings store" << m_filePath
                << "is unreadable and could not be moved aside - starting with an empty store";
        return;
    }

    // A JSON string is a stored text and a JSON number a stored double, so both types survive a
    // restart. Anything else costs that key alone.
    const QJsonObject object = document.object();
    QList<std::pair<QString, const char *>> dropped;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it->isString())
            m_values.insert(it.key(), it->toString());
        else if (it->isDouble() && std::isfinite(it->toDouble()))
            m_values.insert(it.key(), it->toDouble());
        else
            dropped.append({ it.key(), jsonKind(*it) });
    }
    if (dropped.isEmpty())
        return;

    const QString kept = m_filePath + QStringLiteral(".original-") + timestamp();
    const bool copied = QFile::copy(m_filePath, kept);
    for (const auto &[key, kind] : dropped)
        qCWarning(lcSettings).noquote()
            << QStringLiteral("settings store: the value of \"%1\" is %2, not a text "
                              "or a number - dropped (%3)")
                   .arg(key, QLatin1String(kind),
                       copied ? QStringLiteral("the file as it was is kept as ") + kept
                              : QStringLiteral("the file could not be copied aside"));
    // With the original safe beside it, the file is written again without the dropped values, so
    // the next start finds nothing to drop. Without a copy the file stays as it is.
    if (!copied)
        return;
    try {
        save(m_values);
    } catch (const IOException &writeError) {
        qCWarning(lcSettings).noquote() << "settings store:" << writeError.message();
    }
}

void ApplicationDataContainer::insert(const QString &key, const QString &value)
{
    insertAll({ { key, value } });
}

void ApplicationDataContainer::insert(const QString &key, double value)
{
    insertAll({ { key, value } });
}

void ApplicationDataContainer::insertAll(const QList<std::pair<QString, QVariant>> &values)
{
    if (values.isEmpty())
        return;
    QHash<QString, QVariant> next = m_values;
    for (const auto &[key, value] : values)
        next.insert(key, storedForm(key, value));
    commit(std::move(next));
}

void ApplicationDataContainer::remove(const QString &key)
{
    if (!m_values.contains(key))
        return;
    QHash<QString, QVariant> next = m_values;
    next.remove(key);
    commit(std::move(next));
}

void ApplicationDataContainer::clear()
{
    commit({});
}

void ApplicationDataContainer::commit(QHash<QString, QVariant> values)
{
    save(values);
    m_values = std::move(values);
}

void ApplicationDataContainer::save(const QHash<QString, QVariant> &values) const
{
    QJsonObject object;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it->typeId() == QMetaType::Double)
            object.insert(it.key(), it->toDouble());
        else
            object.insert(it.key(), it->toString());
    }
    replaceFile(m_filePath, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace Platform

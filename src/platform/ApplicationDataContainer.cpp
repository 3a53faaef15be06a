#include "ApplicationDataContainer.h"

#include "Exceptions.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcSettings, "kiosk.settings")

namespace Platform {

namespace {

// The file holds one JSON object; a JSON string is a stored text and a JSON number a stored double,
// so both types survive a restart.
bool parseStore(const QByteArray &bytes, QHash<QString, QVariant> &values)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    QHash<QString, QVariant> parsed;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it->isString())
            parsed.insert(it.key(), it->toString());
        else if (it->isDouble())
            parsed.insert(it.key(), it->toDouble());
        else
            return false;
    }
    values = std::move(parsed);
    return true;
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
    if (parseStore(bytes, m_values))
        return;

    // Keep the unreadable file for a person to look at, and start empty.
    const QString kept = m_filePath + QStringLiteral(".unreadable-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    if (QFile::rename(m_filePath, kept))
        qCWarning(lcSettings) << "settings store" << m_filePath << "is unreadable; kept as" << kept
                              << "- starting with an empty store";
    else
        qCWarning(lcSettings) << "settings store" << m_filePath
                              << "is unreadable and could not be moved aside - starting with an empty store";
}

void ApplicationDataContainer::insert(const QString &key, const QString &value)
{
    insertValue(key, value);
}

void ApplicationDataContainer::insert(const QString &key, double value)
{
    insertValue(key, value);
}

void ApplicationDataContainer::insertValue(const QString &key, const QVariant &value)
{
    const QVariant previous = m_values.value(key);
    const bool had = m_values.contains(key);
    m_values.insert(key, value);
    try {
        save();
    } catch (...) {
        if (had)
            m_values.insert(key, previous);
        else
            m_values.remove(key);
        throw;
    }
}

void ApplicationDataContainer::remove(const QString &key)
{
    if (m_values.remove(key) > 0)
        save();
}

void ApplicationDataContainer::clear()
{
    m_values.clear();
    save();
}

void ApplicationDataContainer::save() const
{
    QJsonObject object;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        if (it->typeId() == QMetaType::Double)
            object.insert(it.key(), it->toDouble());
        else
            object.insert(it.key(), it->toString());
    }
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        throw IOException(QStringLiteral("cannot write the settings store: ") + file.errorString());
    file.write(QJsonDocument(object).toJson(QJsonDocument::Compact));
    // QSaveFile syncs the temporary file to disk before it renames it over the old one.
    if (!file.commit())
        throw IOException(QStringLiteral("cannot write the settings store: ") + file.errorString());
}

} // namespace Platform

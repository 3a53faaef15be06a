/*
 * Reads two JSON files from one folder and flattens them into a single tree of text values keyed
 * by colon-separated paths. The constructor loads the base file first and the production file
 * second into the same tree, so production values are the later writes. A failure in either file
 * leaves the constructor as an exception.
 */
#include "AppConfig.h"

#include "platform/Exceptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace VantorelKiosk::Config {

namespace {

// Numbers and truth values are kept as their text; arrays become numbered children.
void flatten(ConfigurationTree &tree, const QString &path, const QJsonValue &value)
{
    // Recurses down to plain values: {"a":{"b":[5,true]}} sets "a:b:0" to "5" and "a:b:1" to
    // "true". An empty object or array sets nothing.
    switch (value.type()) {
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            flatten(tree, path.isEmpty() ? it.key() : path + QLatin1Char(':') + it.key(), it.value());
        break;
    }
    // Paths are set but not removed here: a one-entry list in the second file writes entry 0 and
    // does not touch entries 1 and up from the first.
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        for (qsizetype index = 0; index < array.size(); ++index)
            flatten(tree, path + QLatin1Char(':') + QString::number(index), array.at(index));
        break;
    }
    case QJsonValue::Bool:
        tree.set(path, value.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        break;
    case QJsonValue::Double:
        tree.set(path, QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest));
        break;
    case QJsonValue::String:
        tree.set(path, value.toString());
        break;
    case QJsonValue::Null:
        tree.set(path, QString());
        break;
    case QJsonValue::Undefined:
        break;
    }
}

void addJsonFile(ConfigurationTree &tree, const QString &folder, const QString &name, bool optional)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    // Optional excuses only a missing file; one that exists but cannot be opened or parsed still
    // throws, and an empty file counts as unparsable.
    if (!file.exists()) {
        if (optional)
            return;
        throw Platform::FileNotFoundException(
            QStringLiteral("The configuration file '%1' was not found and is not optional: %2")
                .arg(name, path));
    }
    if (!file.open(QIODevice::ReadOnly))
        throw Platform::IOException(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        throw Platform::FormatException(QStringLiteral("Could not parse the JSON file %1: %2 at offset %3")
                                            .arg(path, error.errorString())
                                            .arg(error.offset));
    if (!document.isObject())
        throw Platform::FormatException(
            QStringLiteral("Could not parse the JSON file %1: not a JSON object").arg(path));
    flatten(tree, QString(), document.object());
}

} // namespace

AppConfig::AppConfig(const QString &installationFolder)
{
    // A relative folder is resolved against the current directory, so error messages show the full
    // path.
    const QString folder = QFileInfo(installationFolder).absoluteFilePath();
    addJsonFile(configuration, folder, QStringLiteral("appsettings.json"), false);
    addJsonFile(configuration, folder, QStringLiteral("appsettings.production.json"), true);
}

QString AppConfig::defaultInstallationFolder()
{
    // An executable in /opt/kiosk/bin gives /opt/kiosk/share/vantorel-kiosk. The application
    // object must exist first, since applicationDirPath depends on it.
    return QDir::cleanPath(
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/vantorel-kiosk"));
}

} // namespace VantorelKiosk::Config

/*
 * Locates the data folder and owns the one ApplicationData object over it. The folder comes from
 * setDataFolder(), else from the environment variable, else from the user's generic data location.
 * current() builds the object on first use, and setDataFolder() discards it so that the next
 * current() opens the new folder.
 */
#include "ApplicationData.h"

#include <QCoroFuture>
#include <QDir>
#include <QStandardPaths>
#include <QtConcurrent>

namespace Platform {

namespace {
std::unique_ptr<ApplicationData> &instance()
{
    static std::unique_ptr<ApplicationData> data;
    return data;
}
QString &chosenFolder()
{
    static QString folder;
    return folder;
}
} // namespace

ApplicationData::ApplicationData(QString dataFolder)
    : m_dataFolder(std::move(dataFolder))
{
    // mkpath creates missing parents too, so the data folder itself exists before the settings
    // store is opened in it.
    QDir().mkpath(m_dataFolder + QStringLiteral("/LocalState"));
    m_settings = std::make_unique<ApplicationDataContainer>(m_dataFolder + QStringLiteral("/settings.json"));
}

QString ApplicationData::defaultDataFolder()
{
    const QByteArray fromEnvironment = qgetenv(DataDirEnvironmentVariable);
    // A variable that is set but empty counts as not set.
    if (!fromEnvironment.isEmpty())
        return QString::fromLocal8Bit(fromEnvironment);
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/vantorel-kiosk");
}

ApplicationData &ApplicationData::current()
{
    auto &data = instance();
    if (!data) {
        if (chosenFolder().isEmpty())
            chosenFolder() = defaultDataFolder();
        data.reset(new ApplicationData(chosenFolder()));
    }
    return *data;
}

// References obtained from current() earlier dangle after this call. A relative path is resolved
// against the working directory of this moment.
void ApplicationData::setDataFolder(const QString &path)
{
    chosenFolder() = QDir(path).absolutePath();
    instance().reset();
}

StorageFolder ApplicationData::localFolder() const
{
    return StorageFolder(m_dataFolder + QStringLiteral("/LocalState"));
}

QCoro::Task<> ApplicationData::clearAsync()
{
    // Runs first: if the store cannot be written, the exception leaves the local files untouched.
    m_settings->clear();
    const QString folder = localFolder().path();
    // The future is a named local: g++ 12 destroys temporaries of a co_await expression twice.
    QFuture<void> clearing = QtConcurrent::run([folder] {
        QDir dir(folder);
        const auto entries
            = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        for (const QFileInfo &entry : entries) {
            // isDir() follows links, so a link to a folder is sorted out here and removed as a
            // link, leaving its target's contents alone.
            if (entry.isDir() && !entry.isSymLink())
                QDir(entry.absoluteFilePath()).removeRecursively();
            else
                QFile::remove(entry.absoluteFilePath());
        }
    });
    co_await clearing;
}

} // namespace Platform

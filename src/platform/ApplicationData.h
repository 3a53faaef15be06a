#pragma once

#include "ApplicationDataContainer.h"
#include "StorageFolder.h"

#include <QCoroTask>

#include <memory>

namespace Platform {

// The app's data: its local settings store and its local folder, both inside one data folder.
// The folder defaults to the user's XDG data folder; `--data-dir` or the environment variable
// VANTOREL_KIOSK_DATA_DIR override it (tests always use a temporary one).
class ApplicationData
{
public:
    static constexpr const char *DataDirEnvironmentVariable = "VANTOREL_KIOSK_DATA_DIR";

    // The process-wide instance; created on first use over the chosen data folder.
    static ApplicationData &current();

    // Chooses the data folder for current(); replaces an existing instance (tests start each case
    // on a fresh folder).
    static void setDataFolder(const QString &path);
    [[nodiscard]] static QString defaultDataFolder();

    [[nodiscard]] QString dataFolder() const { return m_dataFolder; }
    [[nodiscard]] ApplicationDataContainer &localSettings() { return *m_settings; }
    [[nodiscard]] StorageFolder localFolder() const;

    // Deletes every stored setting and every file of the local folder.
    QCoro::Task<> clearAsync();

private:
    explicit ApplicationData(QString dataFolder);

    QString m_dataFolder;
    std::unique_ptr<ApplicationDataContainer> m_settings;
};

} // namespace Platform

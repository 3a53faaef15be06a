#pragma once

#include "ConfigSections.h"

#include <QString>

#include <optional>

namespace VantorelKiosk::Config {

// Reads an idle time, a home page address and a list of allowed addresses from "appsettings.json"
// (required) and "appsettings.production.json" (optional, its keys win) in the installation folder.
class AppConfig
{
public:
    // Throws Platform::FileNotFoundException when "appsettings.json" is missing and
    // Platform::FormatException when either file is not a JSON object.
    explicit AppConfig(const QString &installationFolder = defaultInstallationFolder());

    // The folder of the installed kiosk's data files, beside its executable's folder.
    static QString defaultInstallationFolder();

    [[nodiscard]] std::optional<Sections::IdleTime> idleTime() const
    {
        return GetSection<Sections::IdleTime>(QStringLiteral("idleTime"));
    }
    [[nodiscard]] std::optional<Sections::Homepage> homepage() const
    {
        return GetSection<Sections::Homepage>(QStringLiteral("homepage"));
    }
    [[nodiscard]] std::optional<Sections::Whitelist> whitelist() const
    {
        return GetSection<Sections::Whitelist>(QStringLiteral("whitelist"));
    }

    // The section under `key` bound to a new T, or none when it holds neither a value nor children.
    template<class T> [[nodiscard]] std::optional<T> GetSection(const QString &key) const
    {
        if (!configuration.exists(key))
            return std::nullopt;
        return T::bind(ConfigurationSection(configuration, key));
    }

private:
    ConfigurationTree configuration;
};

} // namespace VantorelKiosk::Config

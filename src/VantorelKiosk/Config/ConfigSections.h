#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace VantorelKiosk::Config {

// The values of the configuration files, flattened to key paths ("whitelist:AllowedURLs:0") that
// are matched without regard to letter case.
class ConfigurationTree
{
public:
    // The value under `path`, when there is one.
    [[nodiscard]] std::optional<QString> value(const QString &path) const;
    // The values of the numbered children of `path`, in the order of their numbers.
    [[nodiscard]] QStringList array(const QString &path) const;
    // Whether `path` has a value or children.
    [[nodiscard]] bool exists(const QString &path) const;
    // Sets the value under `path`, replacing one set before.
    void set(const QString &path, const QString &value);

private:
    QHash<QString, QString> m_values; // by lower-case path
};

// One section of the tree, as a record is bound from it.
class ConfigurationSection
{
public:
    ConfigurationSection(const ConfigurationTree &tree, QString key)
        : m_tree(tree)
        , m_key(std::move(key))
    { }
    [[nodiscard]] std::optional<QString> value(const QString &member) const
    {
        return m_tree.value(path(member));
    }
    [[nodiscard]] std::optional<QStringList> array(const QString &member) const;

private:
    [[nodiscard]] QString path(const QString &member) const { return m_key + QLatin1Char(':') + member; }
    const ConfigurationTree &m_tree;
    QString m_key;
};

namespace Sections {

// A member missing from its section stays none.
struct IdleTime
{
    std::optional<QString> IdleMinutes;
    static IdleTime bind(const ConfigurationSection &section);
};

struct Homepage
{
    std::optional<QString> HomeURL;
    static Homepage bind(const ConfigurationSection &section);
};

struct Whitelist
{
    std::optional<QStringList> AllowedURLs;
    static Whitelist bind(const ConfigurationSection &section);
};

} // namespace Sections

} // namespace VantorelKiosk::Config

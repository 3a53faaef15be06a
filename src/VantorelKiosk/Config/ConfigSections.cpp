/*
 * Keeps settings in one flat map from lower-case key paths to strings and fills small records from
 * its sections. Storing and looking up lower the path in the same way, which is what makes letter
 * case irrelevant. A section joins its key and a member name with a colon and asks the tree, which
 * it holds by reference, so the tree must outlive it.
 */
#include "ConfigSections.h"

#include <QMap>

#include <algorithm>

namespace VantorelKiosk::Config {

std::optional<QString> ConfigurationTree::value(const QString &path) const
{
    const auto found = m_values.constFind(path.toLower());
    if (found == m_values.cend())
        return std::nullopt;
    return *found;
}

QStringList ConfigurationTree::array(const QString &path) const
{
    const QString prefix = path.toLower() + QLatin1Char(':');
    // The hash has no order, so the map sorts the children by number: 10 comes after 2, and gaps
    // close up. A deeper path such as "0:name" is no number and is skipped.
    QMap<qulonglong, QString> numbered;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        if (!it.key().startsWith(prefix))
            continue;
        const QString child = it.key().mid(prefix.size());
        bool isNumber = false;
        const qulonglong number = child.toULongLong(&isNumber);
        if (isNumber)
            numbered.insert(number, it.value());
    }
    return numbered.values();
}

bool ConfigurationTree::exists(const QString &path) const
{
    const QString key = path.toLower();
    const QString prefix = key + QLatin1Char(':');
    return std::any_of(m_values.keyBegin(), m_values.keyEnd(),
        [&](const QString &candidate) { return candidate == key || candidate.startsWith(prefix); });
}

void ConfigurationTree::set(const QString &path, const QString &value)
{
    m_values.insert(path.toLower(), value);
}

std::optional<QStringList> ConfigurationSection::array(const QString &member) const
{
    // A path that exists without numbered children gives an empty list, not none.
    if (!m_tree.exists(path(member)))
        return std::nullopt;
    return m_tree.array(path(member));
}

namespace Sections {

IdleTime IdleTime::bind(const ConfigurationSection &section)
{
    return IdleTime { section.value(QStringLiteral("IdleMinutes")) };
}

Homepage Homepage::bind(const ConfigurationSection &section)
{
    return Homepage { section.value(QStringLiteral("HomeURL")) };
}

Whitelist Whitelist::bind(const ConfigurationSection &section)
{
    return Whitelist { section.array(QStringLiteral("AllowedURLs")) };
}

} // namespace Sections

} // namespace VantorelKiosk::Config

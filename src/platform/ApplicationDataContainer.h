#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <utility>

namespace Platform {

// The local settings store: a persistent map from a case-sensitive key to a text or a double.
// Every write replaces the backing file atomically and durably: the whole map goes to a temporary
// file beside it, which is synced and then renamed over the old one, and the folder is synced after
// the rename. A write that fails at any step leaves the old file and the values in memory as they
// were and throws IOException, so a full disk or a power cut never costs a setting.
class ApplicationDataContainer : public QObject
{
    Q_OBJECT
public:
    explicit ApplicationDataContainer(QString filePath, QObject *parent = nullptr);

    [[nodiscard]] bool contains(const QString &key) const { return m_values.contains(key); }
    // The stored value: a QString, a double, or an invalid QVariant when the key is absent.
    [[nodiscard]] QVariant value(const QString &key) const { return m_values.value(key); }
    [[nodiscard]] QStringList keys() const { return m_values.keys(); }
    [[nodiscard]] qsizetype size() const { return m_values.size(); }

    // Throw IOException when the store cannot be written and ArgumentException for a number that
    // is not finite (no JSON form holds it); nothing changes then.
    void insert(const QString &key, const QString &value);
    void insert(const QString &key, double value);
    // Sets every key at once, in one replacement of the file: either all of them reach the file or,
    // on an error, none does and the store keeps its earlier values. Each value is a QString or a
    // double; anything else, and a non-finite double, throws ArgumentException before any write.
    void insertAll(const QList<std::pair<QString, QVariant>> &values);
    void remove(const QString &key);
    void clear();

    [[nodiscard]] QString filePath() const { return m_filePath; }

    // Reads the backing file again; used at start and after the data folder changed. Temporary files
    // that an interrupted write left beside it are removed first.
    void reload();

private:
    void commit(QHash<QString, QVariant> values);
    void save(const QHash<QString, QVariant> &values) const;

    QString m_filePath;
    QHash<QString, QVariant> m_values;
};

} // namespace Platform

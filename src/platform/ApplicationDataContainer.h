#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

namespace Platform {

// The local settings store: a persistent map from a case-sensitive key to a text or a double.
// Every write replaces the backing file atomically and durably (write to a temporary file, sync,
// rename), so a power cut leaves either the old or the new store, never a broken one.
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

    // Throws IOException when the store cannot be written; the value is not kept then.
    void insert(const QString &key, const QString &value);
    void insert(const QString &key, double value);
    void remove(const QString &key);
    void clear();

    [[nodiscard]] QString filePath() const { return m_filePath; }

    // Reads the backing file again; used at start and after the data folder changed.
    void reload();

private:
    void insertValue(const QString &key, const QVariant &value);
    void save() const;

    QString m_filePath;
    QHash<QString, QVariant> m_values;
};

} // namespace Platform

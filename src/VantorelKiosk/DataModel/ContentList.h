#pragma once

#include "KioskContent.h"

#include <QAbstractListModel>

#include <memory>
#include <vector>

namespace VantorelKiosk::DataModel {

// An observable list of records: the category tree's lists, the media lists and the site lists.
// Views follow its insertions, moves and removals at once. Entries are shared, so one record can
// stand in several lists and is compared by identity; an entry may be none (a tree file can say so).
class ContentList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles
    {
        RecordRole = Qt::UserRole + 1,
        DisplayNameRole,
        FileNameRole,
        TypeRole,
        PathRole,
        ThumbnailPathRole,
        IsCategoryRole,
        NameRole,
        TitleRole,
        ChildrenRole,
    };

    explicit ContentList(QObject *parent = nullptr);
    ContentList(std::initializer_list<KioskContentPtr> items);
    explicit ContentList(std::vector<KioskContentPtr> items);
    ~ContentList() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_items.size()); }
    [[nodiscard]] qsizetype size() const { return qsizetype(m_items.size()); }
    [[nodiscard]] bool isEmpty() const { return m_items.empty(); }
    [[nodiscard]] const KioskContentPtr &at(qsizetype index) const { return m_items.at(std::size_t(index)); }
    template<class T> [[nodiscard]] std::shared_ptr<T> atAs(qsizetype index) const
    {
        return std::dynamic_pointer_cast<T>(at(index));
    }
    [[nodiscard]] qsizetype indexOf(const KioskContent *record) const;
    [[nodiscard]] bool contains(const KioskContent *record) const { return indexOf(record) >= 0; }
    [[nodiscard]] const std::vector<KioskContentPtr> &items() const { return m_items; }
    [[nodiscard]] auto begin() const { return m_items.begin(); }
    [[nodiscard]] auto end() const { return m_items.end(); }

    void append(KioskContentPtr record);
    void insert(qsizetype index, KioskContentPtr record);
    void removeAt(qsizetype index);
    bool remove(const KioskContent *record);
    void move(qsizetype from, qsizetype to);
    void clear();
    void reserve(qsizetype n) { m_items.reserve(std::size_t(n)); }

    // For QML: the record at `index`, or null.
    Q_INVOKABLE QObject *get(int index) const;

    // Records stay owned by their shared pointers, so QML must never delete one it was handed. The
    // application installs the function that tells its QML engine so (this library links no QML).
    using KeepOwnedByCpp = void (*)(QObject *);
    static void setKeepOwnedByCpp(KeepOwnedByCpp keep);

Q_SIGNALS:
    void countChanged();

private:
    std::vector<KioskContentPtr> m_items;
};

using ContentListPtr = std::shared_ptr<ContentList>;

} // namespace VantorelKiosk::DataModel

#pragma once

#include "DataModel/ContentList.h"

#include <QAbstractListModel>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace VantorelKiosk::Controls {

// The category tree as the rows that a list view shows: every record of the root list and, below an
// expanded category, its children, each with its depth. The rows follow every change of the lists
// they come from at once, and only the shown rows get delegates, so a tree of thousands of entries
// stays smooth. Moves made here change the records' lists themselves: the tree's own reordering.
class ContentTreeModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VantorelKiosk::DataModel::ContentList *itemsSource READ itemsSource WRITE setItemsSource NOTIFY
            itemsSourceChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles
    {
        RecordRole = Qt::UserRole + 1,
        DepthRole,
        IsCategoryRole,
        ExpandedRole,
        HasChildrenRole
    };
    // Where a dragged row lands relative to the row under the pointer.
    enum DropPosition
    {
        Before,
        Into,
        After
    };
    Q_ENUM(DropPosition)

    explicit ContentTreeModel(QObject *parent = nullptr);
    ~ContentTreeModel() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] DataModel::ContentList *itemsSource() const { return m_root; }
    void setItemsSource(DataModel::ContentList *root);
    [[nodiscard]] int count() const { return int(m_rows.size()); }

    Q_INVOKABLE QObject *recordAt(int row) const;
    [[nodiscard]] DataModel::KioskContentPtr sharedRecordAt(int row) const;
    Q_INVOKABLE int rowOf(QObject *record) const;
    Q_INVOKABLE bool isExpanded(int row) const;
    Q_INVOKABLE void setExpanded(int row, bool expanded);
    Q_INVOKABLE void toggleExpanded(int row) { setExpanded(row, !isExpanded(row)); }
    // Whether the row `from` may land at `position` of the row `to`: into a category only, and never
    // into itself or below itself.
    Q_INVOKABLE bool canMove(int from, int to, int position) const;
    // Moves the record of row `from`; returns false (changing nothing) when canMove says no. A
    // category that receives a record is expanded, so the record stays in sight.
    Q_INVOKABLE bool moveRow(int from, int to, int position);

Q_SIGNALS:
    void itemsSourceChanged();
    void countChanged();

private:
    struct Row
    {
        DataModel::KioskContentPtr record;
        DataModel::ContentList *list;
        int depth;
        bool operator==(const Row &other) const
        {
            return record == other.record && list == other.list && depth == other.depth;
        }
    };

    void collect(DataModel::ContentList *list, int depth, std::vector<Row> &rows,
        QSet<DataModel::ContentList *> &lists) const;
    // Rebuilds the rows and tells the view only about the stretch that differs.
    void refresh();
    void watch(const QSet<DataModel::ContentList *> &lists);
    [[nodiscard]] bool isBelow(int row, int ancestor) const;

    QPointer<DataModel::ContentList> m_root;
    std::vector<Row> m_rows;
    QSet<const DataModel::KioskContent *> m_expanded;
    QHash<DataModel::ContentList *, QList<QMetaObject::Connection>> m_watched;
    bool m_refreshing = false;
};

} // namespace VantorelKiosk::Controls

/*
 * Presents a tree of content lists as flat rows, each with its record, the list it stands in and
 * its depth. collect() walks the tree depth first and descends only into expanded categories. The
 * model listens to the lists it met, and a change in one makes refresh() rebuild the rows and
 * report the difference. Moves and expansion follow the same path: they alter the lists or the
 * expanded set, then refresh. Rows are thus derived data, never edited on their own.
 */
#include "ContentTreeModel.h"

#include "DataModel/KioskContent.h"

namespace VantorelKiosk::Controls {

using namespace DataModel;

ContentTreeModel::ContentTreeModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

ContentTreeModel::~ContentTreeModel()
{
    // An empty set drops the connections to all lists, so none can call a model that is being
    // destroyed.
    watch({});
}

int ContentTreeModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children below a valid index.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ContentTreeModel::data(const QModelIndex &index, int role) const
{
    // Rejects indexes out of range, which the unchecked row access below relies on.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows[std::size_t(index.row())];
    switch (role) {
    case RecordRole:
        return QVariant::fromValue(static_cast<QObject *>(row.record.get()));
    case DepthRole:
        return row.depth;
    case IsCategoryRole:
        return row.record->isCategory();
    case ExpandedRole:
        return m_expanded.contains(row.record.get());
    case HasChildrenRole: {
        const auto *category = qobject_cast<const KioskCategory *>(row.record.get());
        return category && category->Children && !category->Children->isEmpty();
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> ContentTreeModel::roleNames() const
{
    return { { RecordRole, "record" }, { DepthRole, "depth" }, { IsCategoryRole, "isCategory" },
        { ExpandedRole, "expanded" }, { HasChildrenRole, "hasChildren" } };
}

void ContentTreeModel::setItemsSource(ContentList *root)
{
    if (m_root == root)
        return;
    // Another root shares no rows worth comparing, so the views are reset instead of getting a
    // difference. The expanded set is kept.
    beginResetModel();
    m_root = root;
    m_rows.clear();
    QSet<ContentList *> lists;
    if (m_root)
        collect(m_root, 0, m_rows, lists);
    watch(lists);
    endResetModel();
    Q_EMIT itemsSourceChanged();
    Q_EMIT countChanged();
}

void ContentTreeModel::collect(
    ContentList *list, int depth, std::vector<Row> &rows, QSet<ContentList *> &lists) const
{
    lists.insert(list);
    for (const KioskContentPtr &record : *list) {
        // An entry of none (a tree file can hold one) has nothing to show.
        if (!record)
            continue;
        // A category's row goes in before its children's, so its visible descendants form one
        // unbroken run of deeper rows right after it. isBelow() depends on this.
        rows.push_back({ record, list, depth });
        const auto *category = qobject_cast<const KioskCategory *>(record.get());
        if (!category || !category->Children)
            continue;
        // A collapsed category's list is watched too, so its chevron follows its first child.
        if (m_expanded.contains(record.get()))
            collect(category->Children.get(), depth + 1, rows, lists);
        else
            lists.insert(category->Children.get());
    }
}

void ContentTreeModel::refresh()
{
    // The row signals below run foreign code that may change a list and so call back here; a
    // nested call returns at once instead of starting a second change inside the first.
    if (m_refreshing)
        return;
    m_refreshing = true;
    std::vector<Row> rows;
    QSet<ContentList *> lists;
    if (m_root)
        collect(m_root, 0, rows, lists);

    const std::size_t oldSize = m_rows.size();
    const std::size_t newSize = rows.size();
    // Rows equal at the start and at the end stay untouched, so views keep their items and scroll
    // position. From A B C D to A C D, the prefix is 1 and the suffix 2, which leaves one row
    // removed at index 1 and none inserted.
    std::size_t prefix = 0;
    while (prefix < oldSize && prefix < newSize && m_rows[prefix] == rows[prefix])
        ++prefix;
    std::size_t suffix = 0;
    // The suffix may not reach into the prefix. From A A to A, the prefix takes the one new row
    // and the suffix must stay 0; otherwise the same row would count twice and the inserted count
    // would be negative.
    while (suffix < oldSize - prefix && suffix < newSize - prefix
        && m_rows[oldSize - 1 - suffix] == rows[newSize - 1 - suffix])
        ++suffix;
    const int removed = int(oldSize - prefix - suffix);
    const int inserted = int(newSize - prefix - suffix);
    if (removed > 0) {
        // The end index is inclusive, hence the minus one.
        beginRemoveRows({}, int(prefix), int(prefix) + removed - 1);
        m_rows.erase(m_rows.begin() + qsizetype(prefix), m_rows.begin() + qsizetype(prefix) + removed);
        endRemoveRows();
    }
    if (inserted > 0) {
        beginInsertRows({}, int(prefix), int(prefix) + inserted - 1);
        m_rows.insert(m_rows.begin() + qsizetype(prefix), rows.begin() + qsizetype(prefix),
            rows.begin() + qsizetype(prefix) + inserted);
        endInsertRows();
    }
    watch(lists);
    // Chevrons and the expanded state of the rows that stayed may have changed.
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), { ExpandedRole, HasChildrenRole });
    // The difference of the two counts is the change in size; equal counts leave the number of
    // rows as it was.
    if (removed != inserted)
        Q_EMIT countChanged();
    m_refreshing = false;
}

void ContentTreeModel::watch(const QSet<ContentList *> &lists)
{
    // Lists that are no longer part of the tree are let go first; those still in use keep their
    // connections, so a change is not answered twice.
    for (auto it = m_watched.begin(); it != m_watched.end();) {
        if (lists.contains(it.key())) {
            ++it;
            continue;
        }
        for (const auto &connection : std::as_const(it.value()))
            disconnect(connection);
        it = m_watched.erase(it);
    }
    for (ContentList *list : lists) {
        if (m_watched.contains(list))
            continue;
        const auto changed = [this] { refresh(); };
        m_watched.insert(list,
            { connect(list, &QAbstractItemModel::rowsInserted, this, changed),
                connect(list, &QAbstractItemModel::rowsRemoved, this, changed),
                connect(list, &QAbstractItemModel::rowsMoved, this, changed),
                connect(list, &QAbstractItemModel::modelReset, this, changed),
                connect(list, &QObject::destroyed, this, [this, list] { m_watched.remove(list); }) });
    }
}

QObject *ContentTreeModel::recordAt(int row) const
{
    return sharedRecordAt(row).get();
}

KioskContentPtr ContentTreeModel::sharedRecordAt(int row) const
{
    // Row numbers come from outside, so one out of range gives null; the callers test for that.
    if (row < 0 || row >= int(m_rows.size()))
        return nullptr;
    return m_rows[std::size_t(row)].record;
}

int ContentTreeModel::rowOf(QObject *record) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].record.get() == record)
            return int(i);
    }
    return -1;
}

bool ContentTreeModel::isExpanded(int row) const
{
    const KioskContentPtr record = sharedRecordAt(row);
    return record && m_expanded.contains(record.get());
}

void ContentTreeModel::setExpanded(int row, bool expanded)
{
    const KioskContentPtr record = sharedRecordAt(row);
    if (!record || !record->isCategory() || m_expanded.contains(record.get()) == expanded)
        return;
    if (expanded)
        m_expanded.insert(record.get());
    else
        m_expanded.remove(record.get());
    refresh();
}

bool ContentTreeModel::isBelow(int row, int ancestor) const
{
    // Deeper rows after the ancestor are its descendants. With depths 0, 1, 2, 1, 0, rows 1 to 3
    // lie below row 0, and the loop stops at row 4. The ancestor must be a valid row, which
    // canMove() checks beforehand.
    const int depth = m_rows[std::size_t(ancestor)].depth;
    for (int i = ancestor + 1; i < int(m_rows.size()) && m_rows[std::size_t(i)].depth > depth; ++i) {
        if (i == row)
            return true;
    }
    return false;
}

bool ContentTreeModel::canMove(int from, int to, int position) const
{
    // The range test comes first because the later ones index the rows.
    if (from < 0 || to < 0 || from >= int(m_rows.size()) || to >= int(m_rows.size()))
        return false;
    if (position != Before && position != Into && position != After)
        return false;
    if (position == Into && !m_rows[std::size_t(to)].record->isCategory())
        return false;
    if (from == to)
        return false;
    // A category dropped among its own descendants would be cut off from the tree together with
    // them.
    return !isBelow(to, from);
}

bool ContentTreeModel::moveRow(int from, int to, int position)
{
    if (!canMove(from, to, position))
        return false;
    // Copies, not references: changing a list triggers refresh(), which alters the rows while the
    // move is still running.
    const Row source = m_rows[std::size_t(from)];
    const Row target = m_rows[std::size_t(to)];
    ContentList *destination = target.list;
    qsizetype index = 0;
    if (position == Into) {
        // The cast is sound because canMove() accepts Into only for a category.
        auto *category = static_cast<KioskCategory *>(target.record.get());
        if (!category->Children)
            category->Children = std::make_shared<ContentList>();
        destination = category->Children.get();
        index = destination->size();
        // The target is opened so that the dropped record shows.
        m_expanded.insert(category);
    }
    const qsizetype sourceIndex = source.list->indexOf(source.record.get());
    if (sourceIndex < 0)
        return false;
    if (position != Into) {
        // The index is the place after the record has left its old slot. In A B C D, moving A
        // after C gives 2 + 1 = 3, less 1 for A's own slot, so 2 and the order B C A D. Moving D
        // before B needs no correction and gives 1.
        index = destination->indexOf(target.record.get()) + (position == After ? 1 : 0);
        if (destination == source.list && sourceIndex < index)
            --index;
    }
    // Keep the record alive between leaving one list and entering the other.
    const KioskContentPtr record = source.record;
    if (destination == source.list) {
        // Dropping a record where it already stands, such as A before B, changes nothing but still
        // counts as done.
        if (index != sourceIndex)
            destination->move(sourceIndex, index);
    } else {
        source.list->removeAt(sourceIndex);
        destination->insert(index, record);
    }
    refresh();
    return true;
}

} // namespace VantorelKiosk::Controls

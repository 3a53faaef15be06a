/*
 * Keeps shared records in a vector and presents them to item views as a flat model, one role per
 * displayed field. Insertions, moves, removals and clearing are bracketed by the matching begin
 * and end calls of QAbstractItemModel, and those that alter the number of rows also emit
 * countChanged. Records and child lists that go out as bare QObject pointers pass through one
 * process-wide hook, which has to be installed before QML receives the first of them.
 */
#include "ContentList.h"

namespace VantorelKiosk::DataModel {

namespace {
// One hook serves all lists; while it is null, forQml returns pointers without calling anything.
ContentList::KeepOwnedByCpp keepOwnedByCpp = nullptr;

QObject *forQml(QObject *object)
{
    if (object && keepOwnedByCpp)
        keepOwnedByCpp(object);
    return object;
}
} // namespace

void ContentList::setKeepOwnedByCpp(KeepOwnedByCpp keep)
{
    keepOwnedByCpp = keep;
}

ContentList::ContentList(QObject *parent)
    : QAbstractListModel(parent)
{ }

ContentList::ContentList(std::initializer_list<KioskContentPtr> items)
    : m_items(items)
{ }

ContentList::ContentList(std::vector<KioskContentPtr> items)
    : m_items(std::move(items))
{ }

ContentList::~ContentList() = default;

int ContentList::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row, and rows here have no children; returning count() for it would make
    // a tree view descend without end.
    return parent.isValid() ? 0 : count();
}

QVariant ContentList::data(const QModelIndex &index, int role) const
{
    // Past this check the row lies inside the vector, which the unchecked subscript below relies
    // on.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const KioskContentPtr &record = m_items[std::size_t(index.row())];
    // Answered before the null test: an empty entry gives a null object pointer for this role and
    // an invalid QVariant for the others.
    if (role == RecordRole)
        return QVariant::fromValue(forQml(record.get()));
    if (!record)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case DisplayNameRole:
        return record->displayName();
    case FileNameRole:
        return record->fileName();
    case TypeRole:
        return record->type();
    case PathRole:
        return record->path();
    case ThumbnailPathRole:
        return record->thumbnailPath();
    case IsCategoryRole:
        return record->isCategory();
    case NameRole:
        if (auto *category = qobject_cast<KioskCategory *>(record.get()))
            return category->name();
        return {};
    case TitleRole:
        if (auto *site = qobject_cast<Site *>(record.get()))
            return site->title();
        return {};
    case ChildrenRole:
        if (auto *category = qobject_cast<KioskCategory *>(record.get())) {
            return QVariant::fromValue(forQml(category->Children.get()));
        }
        return {};
    default:
        return {};
    }
}

QHash<int, QByteArray> ContentList::roleNames() const
{
    return {
        { RecordRole, "record" },
        { DisplayNameRole, "displayName" },
        { FileNameRole, "fileName" },
        { TypeRole, "type" },
        { PathRole, "path" },
        { ThumbnailPathRole, "thumbnailPath" },
        { IsCategoryRole, "isCategory" },
        { NameRole, "name" },
        { TitleRole, "title" },
        { ChildrenRole, "children" },
    };
}

qsizetype ContentList::indexOf(const KioskContent *record) const
{
    // The first match wins, so a record standing twice gives its lower row; a null argument finds
    // the first empty entry.
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].get() == record)
            return qsizetype(i);
    }
    return -1;
}

void ContentList::append(KioskContentPtr record)
{
    insert(size(), std::move(record));
}

void ContentList::insert(qsizetype index, KioskContentPtr record)
{
    // With 3 entries, index -1 inserts at row 0 and index 9 at row 3, the end.
    index = std::clamp<qsizetype>(index, 0, size());
    beginInsertRows({}, int(index), int(index));
    m_items.insert(m_items.begin() + index, std::move(record));
    endInsertRows();
    Q_EMIT countChanged();
}

void ContentList::removeAt(qsizetype index)
{
    if (index < 0 || index >= size())
        return;
    beginRemoveRows({}, int(index), int(index));
    // Keep the record alive until the views have let go of it.
    KioskContentPtr removed = std::move(m_items[std::size_t(index)]);
    m_items.erase(m_items.begin() + index);
    endRemoveRows();
    Q_EMIT countChanged();
}

bool ContentList::remove(const KioskContent *record)
{
    const qsizetype index = indexOf(record);
    if (index < 0)
        return false;
    removeAt(index);
    return true;
}

void ContentList::move(qsizetype from, qsizetype to)
{
    if (from < 0 || from >= size() || to < 0 || to >= size() || from == to)
        return;
    // Qt counts the destination in rows as they stand before the move. Taking row 1 to row 3 in A
    // B C D announces 4 and gives A C D B; taking row 3 to row 1 announces 1 and gives A D B C.
    // Equal rows returned earlier because beginMoveRows refuses them.
    beginMoveRows({}, int(from), int(from), {}, int(to > from ? to + 1 : to));
    KioskContentPtr record = std::move(m_items[std::size_t(from)]);
    m_items.erase(m_items.begin() + from);
    m_items.insert(m_items.begin() + to, std::move(record));
    endMoveRows();
}

void ContentList::clear()
{
    if (m_items.empty())
        return;
    beginResetModel();
    // This local holds the old entries until the function returns, so records are released only
    // after the views have reset.
    std::vector<KioskContentPtr> removed;
    removed.swap(m_items);
    endResetModel();
    Q_EMIT countChanged();
}

QObject *ContentList::get(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return forQml(m_items[std::size_t(index)].get());
}

} // namespace VantorelKiosk::DataModel

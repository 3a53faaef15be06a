#include "PdfPageList.h"

namespace PdfViewer {

void PdfPageList::append(const QImage &page)
{
    const int row = count();
    beginInsertRows(QModelIndex(), row, row);
    m_pages.append(page);
    endInsertRows();
    Q_EMIT countChanged();
}

void PdfPageList::clear()
{
    if (m_pages.isEmpty())
        return;
    beginResetModel();
    m_pages.clear();
    endResetModel();
    Q_EMIT countChanged();
}

int PdfPageList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant PdfPageList::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QImage &page = m_pages.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case BitmapRole:
        return page;
    case PixelWidthRole:
        return page.width();
    case PixelHeightRole:
        return page.height();
    default:
        return {};
    }
}

QHash<int, QByteArray> PdfPageList::roleNames() const
{
    return { { BitmapRole, "bitmap" }, { PixelWidthRole, "pixelWidth" }, { PixelHeightRole, "pixelHeight" } };
}

} // namespace PdfViewer

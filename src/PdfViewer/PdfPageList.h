#pragma once

#include <QAbstractListModel>
#include <QImage>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace PdfViewer {

// The rendered pages of a document, one bitmap per page in page order; views follow every change
// at once. Changed on the UI thread only.
class PdfPageList : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role
    {
        BitmapRole = Qt::UserRole + 1,
        PixelWidthRole,
        PixelHeightRole
    };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int count() const { return int(m_pages.size()); }
    [[nodiscard]] QImage at(int index) const { return m_pages.value(index); }
    void append(const QImage &page);
    void clear();

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<QImage> m_pages;
};

} // namespace PdfViewer

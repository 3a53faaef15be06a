#pragma once

#include <QPdfDocument>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace VantorelKiosk {

// One page of a loaded PDF document, rendered at the size the item is shown.
class PdfPageItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPdfDocument *document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY pageChanged)
public:
    explicit PdfPageItem(QQuickItem *parent = nullptr);

    [[nodiscard]] QPdfDocument *document() const { return m_document; }
    void setDocument(QPdfDocument *document);
    [[nodiscard]] int page() const { return m_page; }
    void setPage(int page);

    void paint(QPainter *painter) override;

protected:
    // The document is rendered here, on the UI thread: the PDF engine must not run on the scene
    // graph's thread alongside the UI thread's use of the document.
    void updatePolish() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

Q_SIGNALS:
    void documentChanged();
    void pageChanged();

private:
    QPointer<QPdfDocument> m_document;
    int m_page = 0;
    QImage m_rendered;
};

} // namespace VantorelKiosk

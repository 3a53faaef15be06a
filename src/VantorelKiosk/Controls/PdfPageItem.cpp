#include "PdfPageItem.h"

#include <QPainter>
#include <QQuickWindow>

namespace VantorelKiosk {

PdfPageItem::PdfPageItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setFillColor(Qt::white);
}

void PdfPageItem::setDocument(QPdfDocument *document)
{
    if (m_document == document)
        return;
    m_document = document;
    m_rendered = QImage();
    polish();
    Q_EMIT documentChanged();
}

void PdfPageItem::setPage(int page)
{
    if (m_page == page)
        return;
    m_page = page;
    m_rendered = QImage();
    polish();
    Q_EMIT pageChanged();
}

void PdfPageItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void PdfPageItem::updatePolish()
{
    if (!m_document || m_document->status() != QPdfDocument::Status::Ready || m_page < 0
        || m_page >= m_document->pageCount()) {
        m_rendered = QImage();
        update();
        return;
    }
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize wanted = (size() * ratio).toSize();
    // A page is rendered again only when the size it is shown at changes.
    if (!wanted.isEmpty() && m_rendered.size() != wanted)
        m_rendered = m_document->render(m_page, wanted);
    update();
}

void PdfPageItem::paint(QPainter *painter)
{
    if (!m_rendered.isNull())
        painter->drawImage(QRectF(QPointF(0, 0), size()), m_rendered);
}

} // namespace VantorelKiosk

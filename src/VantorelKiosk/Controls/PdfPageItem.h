#pragma once

#include "PdfViewer/PdfBitmapItem.h"
#include "PdfViewer/PdfRenderDocument.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace VantorelKiosk {

// One page of a loaded PDF document, rendered off the UI thread at the pixels it is shown at, but
// never beyond the screen's size times the view's largest zoom. While a new size is being rendered
// the previous bitmap stays, stretched, so a pinch never shows a blank page.
class PdfPageItem : public PdfViewer::PdfBitmapItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PdfViewer::PdfRenderDocument *document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(qreal maximumZoom READ maximumZoom WRITE setMaximumZoom NOTIFY maximumZoomChanged)
public:
    explicit PdfPageItem(QQuickItem *parent = nullptr);

    [[nodiscard]] PdfViewer::PdfRenderDocument *document() const { return m_document; }
    void setDocument(PdfViewer::PdfRenderDocument *document);
    [[nodiscard]] int page() const { return m_page; }
    void setPage(int page);
    [[nodiscard]] qreal maximumZoom() const { return m_maximumZoom; }
    void setMaximumZoom(qreal zoom);

    // The bitmap size wanted for the item's present size.
    [[nodiscard]] QSize wantedPixels() const;

Q_SIGNALS:
    void documentChanged();
    void pageChanged();
    void maximumZoomChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    // Soon after the last change of size, so a pinch renders once when it settles; at once when
    // nothing is shown yet.
    void scheduleRender();
    void startRender();
    void rendered();

    QPointer<PdfViewer::PdfRenderDocument> m_document;
    int m_page = 0;
    qreal m_maximumZoom = 4;
    QSize m_shownPixels;
    QSize m_renderingPixels;
    // Changes with the document or the page, so a bitmap of the one before is not shown.
    quint64 m_subject = 0;
    quint64 m_renderingSubject = 0;
    QTimer m_settle;
    QFutureWatcher<QImage> m_rendering;
};

} // namespace VantorelKiosk

/*
 * Each change of document, page, zoom limit, size, scene or pixel ratio goes to scheduleRender,
 * which renders at once or restarts the settle timer. startRender hands the page to the document,
 * and rendered takes the bitmap when the watcher reports the end. m_subject ties a bitmap to the
 * document and page it was asked for.
 */
#include "PdfPageItem.h"

#include <QQuickWindow>
#include <QScreen>

namespace VantorelKiosk {

PdfPageItem::PdfPageItem(QQuickItem *parent)
    : PdfViewer::PdfBitmapItem(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(150);
    connect(&m_settle, &QTimer::timeout, this, &PdfPageItem::startRender);
    connect(&m_rendering, &QFutureWatcher<QImage>::finished, this, &PdfPageItem::rendered);
}

void PdfPageItem::setDocument(PdfViewer::PdfRenderDocument *document)
{
    if (m_document == document)
        return;
    m_document = document;
    // Forgetting the shown size keeps startRender from skipping a new subject of equal size; the
    // cleared image lets scheduleRender start without the delay.
    m_shownPixels = QSize();
    ++m_subject;
    setImage(QImage());
    scheduleRender();
    Q_EMIT documentChanged();
}

void PdfPageItem::setPage(int page)
{
    if (m_page == page)
        return;
    m_page = page;
    m_shownPixels = QSize();
    ++m_subject;
    setImage(QImage());
    scheduleRender();
    Q_EMIT pageChanged();
}

void PdfPageItem::setMaximumZoom(qreal zoom)
{
    if (qFuzzyCompare(m_maximumZoom, zoom))
        return;
    m_maximumZoom = zoom;
    scheduleRender();
    Q_EMIT maximumZoomChanged();
}

void PdfPageItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    PdfViewer::PdfBitmapItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        scheduleRender();
}

void PdfPageItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    PdfViewer::PdfBitmapItem::itemChange(change, value);
    // scheduleRender does nothing without a window, so entering a scene starts a page whose
    // document was set before.
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        scheduleRender();
}

QSize PdfPageItem::wantedPixels() const
{
    const QQuickWindow *shownIn = window();
    const qreal ratio = shownIn ? shownIn->effectiveDevicePixelRatio() : 1.0;
    QSize wanted = (size() * ratio).toSize();
    if (wanted.isEmpty())
        return {};
    const QScreen *screen = shownIn && shownIn->screen() ? shownIn->screen() : nullptr;
    if (screen) {
        // With a 1920x1080 screen, ratio 1 and zoom 4 the cap is 7680x4320, so a wanted 8000x4000
        // becomes 7680x3840.
        const QSize cap = (QSizeF(screen->size()) * screen->devicePixelRatio() * m_maximumZoom).toSize();
        if (wanted.width() > cap.width() || wanted.height() > cap.height())
            wanted = wanted.scaled(cap, Qt::KeepAspectRatio);
    }
    return wanted;
}

void PdfPageItem::scheduleRender()
{
    if (!m_document || !window())
        return;
    // Each further call restarts the 150 ms, so only the last of a quick series renders.
    if (image().isNull() && !m_rendering.isRunning())
        startRender();
    else
        m_settle.start();
}

void PdfPageItem::startRender()
{
    if (!m_document || m_page < 0 || m_page >= m_document->pageCount())
        return;
    const QSize wanted = wantedPixels();
    if (wanted.isEmpty() || wanted == m_shownPixels)
        return;
    // One rendering at a time per page; the size wanted when it ends is looked at again then.
    if (m_rendering.isRunning())
        return;
    m_renderingPixels = wanted;
    m_renderingSubject = m_subject;
    m_rendering.setFuture(m_document->render(m_page, wanted));
}

void PdfPageItem::rendered()
{
    const QImage bitmap = m_rendering.result();
    // The document or page changed meanwhile: the bitmap is dropped and the present subject
    // rendered instead.
    if (m_renderingSubject != m_subject) {
        startRender();
        return;
    }
    if (!bitmap.isNull()) {
        m_shownPixels = m_renderingPixels;
        setImage(bitmap);
    }
    // The size moved on during the rendering. A null bitmap starts no timer, since m_shownPixels
    // would still differ and a failing page would render over and over.
    if (wantedPixels() != m_shownPixels && !bitmap.isNull())
        m_settle.start();
}

} // namespace VantorelKiosk

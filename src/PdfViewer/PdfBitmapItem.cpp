#include "PdfBitmapItem.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace PdfViewer {

PdfBitmapItem::PdfBitmapItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void PdfBitmapItem::setImage(const QImage &image)
{
    if (m_image.cacheKey() == image.cacheKey())
        return;
    m_image = image;
    m_textureStale = true;
    update();
    Q_EMIT imageChanged();
}

QSGNode *PdfBitmapItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0) {
        delete oldNode;
        m_textureStale = true;
        return nullptr;
    }
    auto *node = static_cast<QSGImageNode *>(oldNode);
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        m_textureStale = true;
    }
    if (m_textureStale) {
        node->setTexture(window()->createTextureFromImage(m_image));
        m_textureStale = false;
    }
    node->setRect(boundingRect());
    return node;
}

} // namespace PdfViewer

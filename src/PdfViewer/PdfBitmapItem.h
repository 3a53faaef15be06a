#pragma once

#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace PdfViewer {

// Shows a rendered page bitmap stretched over the item. The bitmap is handed to the scene graph as a
// texture once; a painted item would keep a second copy of every page.
class PdfBitmapItem : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PdfBitmap)
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
public:
    explicit PdfBitmapItem(QQuickItem *parent = nullptr);

    [[nodiscard]] QImage image() const { return m_image; }
    void setImage(const QImage &image);

Q_SIGNALS:
    void imageChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    QImage m_image;
    bool m_textureStale = true;
};

} // namespace PdfViewer

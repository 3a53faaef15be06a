#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QFuture>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPdfDocument>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace PdfViewer {

// A PDF document opened from its bytes. The engine's document lives on one worker thread, where it
// is opened, rendered and closed, so neither opening nor rendering ever holds up the UI thread; the
// page count and page sizes are read once when it opens and are then answered at once.
class PdfRenderDocument : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
public:
    // The largest page bitmap rendered: beyond it one page would take hundreds of megabytes.
    static constexpr qint64 MaximumPixels = 64LL * 1024 * 1024;

    ~PdfRenderDocument() override;

    // Opens `bytes` on the worker thread. Throws Platform::FormatException, whose message says why,
    // when they are not a PDF document the engine can open.
    static QCoro::Task<std::unique_ptr<PdfRenderDocument>> open(QByteArray bytes);

    [[nodiscard]] int pageCount() const { return int(m_pointSizes.size()); }
    // The page's size in points; an empty size for a page the engine cannot read.
    Q_INVOKABLE QSizeF pagePointSize(int page) const { return m_pointSizes.value(page); }
    // The page's size at 96 pixels per inch, the size a page is shown at without zoom.
    [[nodiscard]] QSize pageDefaultPixelSize(int page) const;
    [[nodiscard]] QByteArray bytes() const;

    // Renders `page` at `pixels` on the worker thread, on white paper. The result is a null image when the
    // page does not exist, cannot be rendered, or would exceed MaximumPixels.
    [[nodiscard]] QFuture<QImage> render(int page, QSize pixels) const;

    class Engine;

private:
    PdfRenderDocument(std::shared_ptr<Engine> engine, QList<QSizeF> pointSizes);

    std::shared_ptr<Engine> m_engine;
    QList<QSizeF> m_pointSizes;
};

// What the engine's error means, in a sentence for the console.
QString pdfLoadErrorText(QPdfDocument::Error error);

} // namespace PdfViewer

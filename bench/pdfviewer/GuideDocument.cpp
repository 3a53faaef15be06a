/*
 * Paints a PDF page by page with a single painter, placing everything in the writer's device
 * pixels and drawing one picture, computed beforehand, again on each page.
 */
#include "GuideDocument.h"

#include <QFile>
#include <QFont>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace Bench {

bool writeGuide(const QString &path, int pages, bool pictures)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // Fixed offsets below count in these pixels: 200 is two thirds of an inch, about 17 mm.
    writer.setResolution(300);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    QImage picture(600, 400, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(
                x, y, qRgb((x * 255) / picture.width(), (y * 255) / picture.height(), (x ^ y) & 0xff));
    const QString words = QStringLiteral(
        "Les collections du musée rassemblent des objets de toutes les époques, présentés dans des salles "
        "thématiques. ");
    for (int page = 0; page < pages; ++page) {
        // The writer starts with a page already open, so asking for one at page 0 would leave a
        // blank sheet in front.
        if (page > 0 && !writer.newPage())
            return false;
        const int w = writer.width();
        QFont title(QStringLiteral("Lato"), 28);
        painter.setFont(title);
        painter.drawText(
            QRect(200, 150, w - 400, 200), Qt::AlignLeft, QStringLiteral("Salle %1").arg(page + 1));
        if (pictures)
            painter.drawImage(QRect(200, 400, w - 400, (w - 400) * 2 / 3), picture);
        QFont body(QStringLiteral("Lato"), 10);
        painter.setFont(body);
        // Computed with or without the picture, so the text keeps its place. A width of 2400 gives
        // 400 + 1333 + 100 = 1833.
        const int top = 400 + (w - 400) * 2 / 3 + 100;
        for (int column = 0; column < 2; ++column) {
            const QRect box(
                200 + column * (w - 400) / 2, top, (w - 400) / 2 - 60, writer.height() - top - 200);
            painter.drawText(box, Qt::TextWordWrap, words.repeated(14));
        }
        painter.drawLine(200, writer.height() - 150, w - 200, writer.height() - 150);
    }
    // end() completes the file, so its size is checked only afterwards.
    return painter.end() && QFile(path).size() > 0;
}

} // namespace Bench

/*
 * Writes sample pictures, PDF documents, videos and undecodable bytes to a given path. Each
 * function stands alone and reports failure through its result, so a test should check that before
 * using the file. The video maker depends on an ffmpeg program found on the search path.
 */
#include "MediaSamples.h"

#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>

namespace KioskTest::MediaSamples {

bool writePicture(const QString &path, QSize size, int quality, bool textured)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(20, 90, 160));
    gradient.setColorAt(1, QColor(230, 170, 40));
    p.fillRect(image.rect(), gradient);
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(QRect(size.width() / 4, size.height() / 4, size.width() / 3, size.height() / 3));
    p.end();
    if (textured) {
        quint32 seed = 12345;
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Unsigned arithmetic wraps at 32 bits, and the fixed seed gives the same grain on
                // every run. The top five bits are 0 to 31, so grain runs from -16 to 15; one
                // value shifts all three channels alike.
                seed = seed * 1664525u + 1013904223u;
                const int grain = int(seed >> 27) - 16;
                const QRgb c = line[x];
                line[x] = qRgb(qBound(0, qRed(c) + grain, 255), qBound(0, qGreen(c) + grain, 255),
                    qBound(0, qBlue(c) + grain, 255));
            }
        }
    }
    return image.save(path, nullptr, quality);
}

bool writePdf(const QString &path, int pages, QSizeF pageSizeMillimetres)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(pageSizeMillimetres, QPageSize::Millimeter));
    // At 72 dots per inch a unit is one point, so the default 210 by 297 mm page is about 595 by
    // 842 units and the rectangles below fit on it.
    writer.setResolution(72);
    QPainter p(&writer);
    if (!p.isActive())
        return false;
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            writer.newPage();
        p.fillRect(QRect(40, 40, 200, 120), QColor(30, 110, 200));
        QFont font = p.font();
        font.setPixelSize(120);
        p.setFont(font);
        p.drawText(QRect(0, 200, 500, 300), Qt::AlignCenter, QString::number(page));
    }
    return p.end();
}

bool writeVideo(const QString &path, QSize size, double seconds, QString *message)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty()) {
        if (message)
            *message = QStringLiteral("ffmpeg is not installed");
        return false;
    }
    QProcess process;
    // -v error keeps the output down to what message should carry, and -y overwrites an existing
    // file without asking. yuv420p with libx264 needs an even width and height.
    process.start(ffmpeg,
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
            QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc=size=%1x%2:rate=25").arg(size.width()).arg(size.height()),
            QStringLiteral("-t"), QString::number(seconds), QStringLiteral("-pix_fmt"),
            QStringLiteral("yuv420p"), QStringLiteral("-c:v"), QStringLiteral("libx264"),
            QStringLiteral("-preset"), QStringLiteral("ultrafast"), path });
    // Waits up to two minutes. A failed start, a timeout, a crash and a non-zero exit code all end
    // here.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        if (message)
            *message = QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    return true;
}

bool writeGarbage(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes(4096, '\0');
    // The bytes run 0, 138, 25 and so on, each below 251: no constant fill, and the same on every
    // run.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7919) % 251);
    return file.write(bytes) == bytes.size() && file.flush();
}

} // namespace KioskTest::MediaSamples

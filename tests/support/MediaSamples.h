#pragma once

#include <QSize>
#include <QString>

// Real media files made at test time: pictures drawn and encoded by Qt, PDF documents written by
// Qt's PDF writer, videos encoded by ffmpeg.
namespace KioskTest::MediaSamples {

// A picture with a gradient and a few shapes, in the format of the path's extension. A textured one
// carries fine grain all over, so that it encodes and decodes like a photograph.
bool writePicture(const QString &path, QSize size, int quality = 90, bool textured = false);
// A document of `pages` pages, each with its number printed large.
bool writePdf(const QString &path, int pages, QSizeF pageSizeMillimetres = QSizeF(210, 297));
// A short test-pattern video; false (with a message) when ffmpeg is missing or fails.
bool writeVideo(const QString &path, QSize size, double seconds, QString *message = nullptr);
// Bytes that no decoder takes for its format.
bool writeGarbage(const QString &path);

} // namespace KioskTest::MediaSamples

#pragma once

#include <QString>
#include <QStringList>

// A sample library for a kiosk's first run: what the administration page would have stored, written
// straight into a data folder.
namespace SampleLibrary {

// The port the sample sites are served on unless another is asked for.
inline constexpr quint16 DefaultPort = 8717;

// Writes into `dataFolder`, replacing what an earlier run wrote there: pictures, a video, PDF
// documents with their thumbnails in the content folders of LocalState, a logo, the tree file,
// the settings that list them, and two sites below "sites" whose addresses use `port` on 127.0.0.1.
// Returns what had to be left out (the video when ffmpeg is missing). Throws Platform::IOException
// when a file cannot be written.
QStringList write(const QString &dataFolder, quint16 port);

// The folder of the sample sites inside a data folder.
QString sitesFolder(const QString &dataFolder);

} // namespace SampleLibrary

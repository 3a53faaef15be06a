#pragma once

#include <QtGlobal>

// The largest file of each kind the kiosk reads. A record or the data folder may name anything (a
// hand-edited tree, a replaced file): these keep one bad file from exhausting the kiosk, and lie far
// above what an administrator imports.
namespace VantorelKiosk::DataModel::FileLimits {

// The tree file is parsed whole; 256 MiB hold close to a million records.
inline constexpr qint64 TreeFile = qint64(256) << 20;
// Pictures (and thumbnails, and the logo) are decoded at the size they are shown.
inline constexpr qint64 Picture = qint64(256) << 20;
// A PDF document is held in memory while it is shown.
inline constexpr qint64 Pdf = qint64(512) << 20;
// Videos are streamed by the player, never held whole.
inline constexpr qint64 Video = qint64(64) << 30;

} // namespace VantorelKiosk::DataModel::FileLimits

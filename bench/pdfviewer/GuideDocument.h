#pragma once

#include <QString>

namespace Bench {

// Writes a document of `pages` A4 pages like a museum's guide (a title, a picture, two columns of text
// and a rule each) to `path`; returns whether it was written. Without the pictures, the pages are
// text alone, as in a catalogue's list of works.
bool writeGuide(const QString &path, int pages = 50, bool pictures = true);

} // namespace Bench

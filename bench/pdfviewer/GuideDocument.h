#pragma once

#include <QString>

namespace Bench {

// Writes a document of `pages` A4 pages like a museum's guide (a title, a picture, two columns of text
// and a rule each) to `path`; returns whether it was written.
bool writeGuide(const QString &path, int pages = 50);

} // namespace Bench

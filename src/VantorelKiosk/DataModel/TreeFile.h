#pragma once

#include "ContentList.h"

#include <QByteArray>
#include <QIODevice>

// The category tree file "treeData.xml": the root list of records in XML.
namespace VantorelKiosk::DataModel {

// The root list read from `stream`: a new list, or none when the root element carries the nil mark.
// Throws Platform::FormatException for every fault of the bytes.
ContentListPtr ReadTreeFile(QIODevice &stream);

// Writes `root` (or none) to `stream`, which its caller has just created or emptied, and flushes it;
// the stream stays open. Throws Platform::FormatException for a tree that the reader could not read
// back (a category that contains itself, nesting past the reader's limit, a character that XML cannot
// carry) and Platform::IOException when the stream refuses the bytes.
void WriteTreeFile(const ContentList *root, QIODevice &stream);

// The same on bytes in memory, with the same errors.
ContentListPtr ReadTreeFile(const QByteArray &bytes);
QByteArray WriteTreeFile(const ContentList *root);

} // namespace VantorelKiosk::DataModel

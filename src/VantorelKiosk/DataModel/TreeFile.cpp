#include "TreeFile.h"

#include "platform/Exceptions.h"

namespace VantorelKiosk::DataModel {

ContentListPtr ReadTreeFile(QIODevice &)
{
    throw Platform::FormatException(QStringLiteral("the tree file reader is not built yet"));
}

void WriteTreeFile(const ContentList *, QIODevice &)
{
    throw Platform::FormatException(QStringLiteral("the tree file writer is not built yet"));
}

} // namespace VantorelKiosk::DataModel

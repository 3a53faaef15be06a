// Feeds arbitrary bytes to the tree file reader. Every input must end in a list or in the reader's
// FormatException; anything else (a crash, a sanitizer report, another exception, a hang) is a
// fault. A list that was read must also write, read back and write again to the same bytes.

#include "DataModel/TreeFile.h"

#include "platform/Exceptions.h"

#include <QLoggingCategory>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace VantorelKiosk::DataModel;

// The reader says on the console where each unreadable input stopped: millions of lines here.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("kiosk.treefile.warning=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    ContentListPtr list;
    try {
        list = ReadTreeFile(input);
    } catch (const Platform::FormatException &) {
        return 0;
    }
    if (!list)
        return 0;
    const QByteArray first = WriteTreeFile(list.get());
    QByteArray second;
    try {
        second = WriteTreeFile(ReadTreeFile(first).get());
    } catch (const Platform::FormatException &error) {
        std::fprintf(stderr, "written tree does not read back: %s\n%s\n", error.what(), first.constData());
        std::abort();
    }
    if (first != second) {
        std::fprintf(stderr, "second write differs:\n%s\n%s\n", first.constData(), second.constData());
        std::abort();
    }
    return 0;
}

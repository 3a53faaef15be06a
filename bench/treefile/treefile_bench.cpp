// Times the tree file writer and reader on a large tree against a bare pass of the XML stream reader
// over the same bytes, and measures the reader's peak heap against the heap of the records it returns.
//
// Heap use is counted by wrapping the C allocator of the process, so every allocation of Qt and of
// the kiosk code is seen. The count is taken only while the heap is measured: it slows every
// allocation, and the reader allocates far more than the bare pass it is timed against.

#include "DataModel/TreeFile.h"

#include "platform/Exceptions.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QXmlStreamReader>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <vector>

extern "C" {
// These are glibc's own entry points. The replacements below call them directly, because calling
// malloc or free from inside their own replacement would recurse without end.
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);
void *__libc_memalign(size_t, size_t);
void __libc_free(void *);
}

namespace {
// The atomics have constant initialisers, so they already hold valid values when malloc is called
// before main, during start-up of the process.
std::atomic<bool> counting { false };
// Only differences of this count mean something: a block allocated before counting began and freed
// during it is subtracted without ever having been added.
std::atomic<long long> heapNow { 0 };
std::atomic<long long> heapPeak { 0 };

// Adds the block's usable size rather than the requested one, since that is the figure uncount can
// ask for again at release. A null from a failed allocation passes through uncounted.
void *counted(void *p)
{
    if (p && counting.load(std::memory_order_relaxed)) {
        const long long now = heapNow += (long long)malloc_usable_size(p);
        long long peak = heapPeak.load(std::memory_order_relaxed);
        // A failed exchange reloads peak, so the loop ends once this thread has stored its value
        // or another thread has stored one at least as high.
        while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) { }
    }
    return p;
}
// Must run before the block is released, because malloc_usable_size reads a block that is still
// allocated.
void uncount(void *p)
{
    if (p && counting.load(std::memory_order_relaxed))
        heapNow -= (long long)malloc_usable_size(p);
}
} // namespace

extern "C" {
void *malloc(size_t size)
{
    return counted(__libc_malloc(size));
}
void *calloc(size_t n, size_t size)
{
    return counted(__libc_calloc(n, size));
}
void *realloc(void *p, size_t size)
{
    // The old size has to be taken off first, as the block may be gone after the call. Growing a
    // block from 1 MiB to 2 MiB thus moves the count from 1 to 2, not through 3. With a null p
    // this does nothing and the call acts as malloc.
    uncount(p);
    void *q = __libc_realloc(p, size);
    // A null result with size 0 is no failure: glibc has freed the block then, so it must stay
    // uncounted.
    if (!q && size && p) {
        // The old block is still there.
        counted(p);
        return nullptr;
    }
    return counted(q);
}
void free(void *p)
{
    uncount(p);
    __libc_free(p);
}
void *memalign(size_t alignment, size_t size)
{
    return counted(__libc_memalign(alignment, size));
}
void *aligned_alloc(size_t alignment, size_t size)
{
    return counted(__libc_memalign(alignment, size));
}
// Reports failure through its return value and leaves *out untouched in that case.
int posix_memalign(void **out, size_t alignment, size_t size)
{
    void *p = counted(__libc_memalign(alignment, size));
    if (!p)
        return 12; // ENOMEM
    *out = p;
    return 0;
}
}

using namespace VantorelKiosk::DataModel;

namespace {

// The records target covers categories and items together, and made is the running total of both.
// The defaults give 6 + 36 + 216 + 1296 + 7776 = 9330 categories, which leaves 90670 items for the
// 7776 deepest ones, 11 or 12 in each.
struct TreeShape
{
    int records = 100000;
    int depth = 5;
    int categoriesPerLevel = 6;
    int made = 0;
};

void addExtension(KioskContent &record, int position)
{
    ExtensionElement element;
    element.position = position;
    element.name = QStringLiteral("Note");
    element.namespaceUri = QStringLiteral("urn:kiosk:notes");
    element.text = QStringLiteral("kept from another version");
    ExtensionElement child;
    child.name = QStringLiteral("Author");
    child.namespaceUri = element.namespaceUri;
    child.text = QStringLiteral("admin");
    element.children.append(child);
    record.ExtensionData.append(element);
}

// The kind follows from n % 5, so the five kinds are equally frequent and the same n gives the
// same record on every run.
KioskContentPtr makeItem(int n)
{
    const QString name = QStringLiteral("item-%1").arg(n);
    KioskContentPtr record;
    switch (n % 5) {
    case 0:
        record = std::make_shared<ImageContent>(
            QStringLiteral("/home/kiosk/data/imageFolder/") + name + QStringLiteral(".jpg"),
            name + QStringLiteral(".jpg"),
            QStringLiteral("/home/kiosk/data/thumbs/") + name + QStringLiteral(".png"));
        break;
    case 1:
        record = std::make_shared<VideoContent>(
            QStringLiteral("/home/kiosk/data/videoFolder/") + name + QStringLiteral(".mp4"),
            name + QStringLiteral(".mp4"),
            QStringLiteral("/home/kiosk/data/thumbs/") + name + QStringLiteral(".png"));
        break;
    case 2:
        record = std::make_shared<PdfContent>(
            QStringLiteral("/home/kiosk/data/pdfFolder/") + name + QStringLiteral(".pdf"),
            name + QStringLiteral(".pdf"),
            QStringLiteral("/home/kiosk/data/thumbs/") + name + QStringLiteral(".png"), n % 3 == 0);
        break;
    case 3: {
        auto site
            = std::make_shared<Site>(Platform::Uri(QStringLiteral("https://www.example.org/pages/%1").arg(n)),
                QStringLiteral("Site %1").arg(n));
        // The cast wraps at 256: n = 258 gives a red of 2.
        site->setBackground(Color::fromArgb(255, quint8(n), 40, 200));
        site->setForeground(Color::fromArgb(255, 255, 255, 255));
        site->setFontFamily(QStringLiteral("Lato"));
        site->setRadius(4.5);
        record = site;
        break;
    }
    default:
        record = std::make_shared<KioskContent>();
        record->setFileName(name);
        // The accented letter puts multi-byte UTF-8 text into the file, as the category names do.
        record->setDisplayName(QStringLiteral("Élément ") + name);
        break;
    }
    // Multiples of 10 are also multiples of 5, so the extension lands on image records only. The
    // position cycles from -1 to 3: n = 0 gives -1, n = 10 gives 0, n = 40 gives 3 and n = 50
    // gives -1 again.
    if (n % 10 == 0)
        addExtension(*record, (n / 10) % 5 - 1);
    return record;
}

// Makes all categories of one list before going down into the first of them. With a target of 10
// records, the root gets six, its first category four, and the rest stay empty.
void fill(ContentList &list, int level, TreeShape &shape)
{
    if (level < shape.depth) {
        for (int i = 0; i < shape.categoriesPerLevel && shape.made < shape.records; ++i) {
            auto category = std::make_shared<KioskCategory>();
            category->setName(QStringLiteral("Catégorie %1.%2").arg(level).arg(i));
            ++shape.made;
            list.append(category);
        }
        // The unchecked cast holds because the list comes in empty and has received nothing but
        // categories; items are added after the whole fill.
        for (const KioskContentPtr &entry : list)
            fill(*std::static_pointer_cast<KioskCategory>(entry)->Children, level + 1, shape);
        return;
    }
}

// Items go into the deepest categories, spread evenly.
void collectLeaves(const ContentList &list, std::vector<KioskCategory *> &leaves)
{
    for (const KioskContentPtr &entry : list) {
        auto *category = qobject_cast<KioskCategory *>(entry.get());
        if (!category)
            continue;
        // An empty category counts as a leaf, so this has to run before items are appended. The
        // raw pointers stay valid while the root list owns the categories.
        if (category->Children->isEmpty())
            leaves.push_back(category);
        else
            collectLeaves(*category->Children, leaves);
    }
}

ContentListPtr buildTree(TreeShape &shape)
{
    auto root = std::make_shared<ContentList>();
    fill(*root, 0, shape);
    std::vector<KioskCategory *> leaves;
    collectLeaves(*root, leaves);
    // Continues from the categories already made and deals items out in turn. If the categories
    // used up the target, or it is 0, the body never runs, so the modulo never sees an empty
    // leaves.
    for (int n = 0; shape.made < shape.records; ++n, ++shape.made)
        leaves[std::size_t(n) % leaves.size()]->Children->append(makeItem(n));
    return root;
}

int countRecords(const ContentList &list)
{
    int count = 0;
    for (const KioskContentPtr &entry : list) {
        ++count;
        if (auto *category = qobject_cast<KioskCategory *>(entry.get()); category && category->Children)
            count += countRecords(*category->Children);
    }
    return count;
}

// Returns the fastest run, the one least disturbed by other work on the machine. It needs at least
// one repetition, because front() requires an element.
template<class F> double bestMs(int repetitions, F &&f)
{
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        f();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.front();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TreeShape shape;
    const QStringList args = app.arguments();
    if (args.size() > 1)
        shape.records = args[1].toInt();
    const int repetitions = args.size() > 2 ? args[2].toInt() : 7;

    const ContentListPtr tree = buildTree(shape);
    // These bytes are the reference for what follows: the bare pass and the reader parse them, and
    // each timed write must reproduce them.
    const QByteArray bytes = WriteTreeFile(tree.get());
    std::printf("tree: %d records, %lld bytes of XML\n", countRecords(*tree), (long long)bytes.size());

    long long tokens = 0;
    const double bareMs = bestMs(repetitions, [&] {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QXmlStreamReader xml(&buffer);
        long long n = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            ++n;
        }
        if (xml.hasError())
            std::abort();
        tokens = n;
    });

    const double writeMs = bestMs(repetitions, [&] {
        if (WriteTreeFile(tree.get()) != bytes)
            std::abort();
    });

    const double readMs = bestMs(repetitions, [&] {
        const ContentListPtr read = ReadTreeFile(bytes);
        // Compares just the top-level lists to keep the check cheap inside the timed part; the
        // full count is checked after the heap measurement.
        if (!read || read->size() != tree->size())
            std::abort();
    });

    // Memory: the heap that the returned records hold against the highest heap during the read.
    long long retained = 0;
    long long peak = 0;
    {
        counting = true;
        const long long before = heapNow.load();
        // Restarting the peak at the current count keeps earlier highs out of the result.
        heapPeak = before;
        ContentListPtr read = ReadTreeFile(bytes);
        peak = heapPeak.load() - before;
        // Has to be read while the returned list is still alive, and counting stops before the
        // check below.
        retained = heapNow.load() - before;
        counting = false;
        if (countRecords(*read) != shape.records)
            std::abort();
    }

    // Crafted documents of a few megabytes: each must end quickly, in a list or in the reader's error.
    const QByteArray rootStart
        = "<ArrayOfKioskContent xmlns=\"http://schemas.datacontract.org/2004/07/"
          "VantorelKiosk.DataModel\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">";
    QByteArray attributes;
    for (int i = 0; i < 60; ++i)
        attributes += " a" + QByteArray::number(i) + "='1'";
    QByteArray declarations;
    for (int i = 0; i < 60; ++i)
        declarations += " xmlns:p" + QByteArray::number(i) + "='urn:p'";
    // None of these documents closes its root element, so the input always ends early. In the
    // namespace case, Other stays open too, which keeps its 60 declarations in scope for all
    // 200000 children.
    const struct
    {
        const char *name;
        QByteArray bytes;
    } hostile[] = {
        { "elements with 60 attributes", rootStart + ("<KioskContent" + attributes + "/>").repeated(8000) },
        { "too many attributes", rootStart + "<KioskContent" + QByteArray(" a='1'").repeated(400000) + "/>" },
        { "60 namespaces in scope",
            rootStart + "<Other" + declarations + ">"
                + QByteArray("<p0:x i:type='p0:t'/>").repeated(200000) },
        { "deep skipped element", rootStart + QByteArray("<x>").repeated(1000000) },
        { "one huge text", rootStart + "<KioskContent><FileName>" + QByteArray(4000000, 'a') },
    };
    for (const auto &input : hostile) {
        QElapsedTimer timer;
        timer.start();
        QString outcome = QStringLiteral("read");
        try {
            ReadTreeFile(input.bytes);
        } catch (const Platform::FormatException &error) {
            // Only a format error counts as an outcome here; an exception of another type would
            // end the benchmark. The message is cut to 60 characters to keep the row short.
            outcome = error.message().left(60);
        }
        std::printf("hostile: %-28s %5.1f MB %7.1f ms  %s\n", input.name, input.bytes.size() / 1e6,
            double(timer.nsecsElapsed()) / 1e6, qPrintable(outcome));
    }

    std::printf("bare XML pass: %8.1f ms (%lld tokens)\n", bareMs, tokens);
    std::printf("write:         %8.1f ms  = %.2f x bare pass (goal <= 2)\n", writeMs, writeMs / bareMs);
    std::printf("read:          %8.1f ms  = %.2f x bare pass (goal <= 2)\n", readMs, readMs / bareMs);
    std::printf("read heap: peak %.1f MiB, records returned %.1f MiB, ratio %.2f (goal <= 3)\n",
        peak / 1048576.0, retained / 1048576.0, double(peak) / double(retained));
    return 0;
}

// Times the platform thumbnails of large media, a long series of imports, and the category tree's
// rows on a tree of 10,000 entries.
//
// The anchor for pictures is vipsthumbnail, run as its own process on the same 12 MP JPEG in the same
// run: its figure includes starting the process, ours does not include starting ours, but both
// include reading and decoding the file and encoding the PNG. The series of imports reports the
// resident memory after each quarter, so a growth with the count shows at once.

#include "Controls/ContentTreeModel.h"
#include "MediaSamples.h"
#include "Pages/MediaImport.h"

#include "platform/Thumbnails.h"

#include <QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace VantorelKiosk;
using Platform::StorageFile;
using Platform::StorageFolder;
using Platform::Thumbnails;

namespace {

// Returns the number from a line such as "VmRSS:   123456 kB", here 123456, or -1 if the file
// cannot be read or has no such line. The field must include its colon: without it the colon stays
// in front of the number and the result is 0.
long statusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Files under /proc report a size of 0, so the text is read in one go rather than by testing
    // for the end of the file.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Times each call on its own and returns the middle value, so a single slow run, such as a cold
// first one, does not shift the figure. With 9 runs that is the fifth smallest; with an even count
// it is the upper of the two middle ones. At least one repetition is required.
template<class F> double medianMs(int repetitions, F &&run)
{
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

namespace {

// A tree of `total` entries: categories of 50 records each, two levels deep.
DataModel::ContentListPtr makeTree(int total)
{
    auto root = std::make_shared<DataModel::ContentList>();
    int made = 0;
    // The count includes the categories themselves: each takes 1 + 49 entries, so 10,000 entries
    // give 200 categories. The second check on the total ends the last category early when the
    // total is not a multiple of 50.
    while (made < total) {
        auto category = std::make_shared<DataModel::KioskCategory>();
        category->setName(QStringLiteral("Catégorie %1").arg(made));
        ++made;
        for (int i = 0; i < 49 && made < total; ++i, ++made)
            category->Children->append(std::make_shared<DataModel::ImageContent>(
                QStringLiteral("/i/%1.jpg").arg(made), QStringLiteral("%1.jpg").arg(made), QString()));
        root->append(category);
    }
    return root;
}

// The total must be above 50, because the last measurement appends to the second category.
void treeFigures(int total)
{
    // The model is given a plain pointer, so this shared pointer has to outlive it; being declared
    // first, it is destroyed last.
    const DataModel::ContentListPtr root = makeTree(total);
    Controls::ContentTreeModel model;
    QElapsedTimer timer;
    timer.start();
    model.setItemsSource(root.get());
    // Opening a category puts its children below it. Going from the last row to the first keeps
    // the numbers of the rows still to visit unchanged.
    for (int row = model.rowCount() - 1; row >= 0; --row)
        model.setExpanded(row, true);
    const double expandMs = double(timer.nsecsElapsed()) / 1e6;
    std::printf("\ntree of %d entries, all categories open: %d rows, shown in %.1f ms\n", total,
        model.rowCount(), expandMs);
    // Moves as the tree's reordering makes them: a record from the end into the first category, and
    // a record added to a shown category.
    const int moves = 200;
    timer.restart();
    // The row count is read again on each pass, so each move takes whatever row is last at that
    // moment.
    for (int i = 0; i < moves; ++i)
        model.moveRow(model.rowCount() - 1, 0, Controls::ContentTreeModel::Into);
    std::printf("  one move by the tree's reordering: %.2f ms\n", double(timer.nsecsElapsed()) / 1e6 / moves);
    timer.restart();
    // The record is appended to the category's own list, not through the model, so the time
    // includes what the model does in answer to the list's change.
    for (int i = 0; i < moves; ++i)
        root->atAs<DataModel::KioskCategory>(1)->Children->append(std::make_shared<DataModel::ImageContent>(
            QStringLiteral("/i/n.jpg"), QStringLiteral("n.jpg"), QString()));
    std::printf(
        "  one record added to a shown category: %.2f ms\n", double(timer.nsecsElapsed()) / 1e6 / moves);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // The first argument is the number of imports, the second the number of runs for each
    // thumbnail median.
    const int imports = argc > 1 ? atoi(argv[1]) : 200;
    const int repetitions = argc > 2 ? atoi(argv[2]) : 9;
    // Samples, thumbnails and imported files all go in here, and the folder is deleted with its
    // contents when main() returns.
    QTemporaryDir dir;
    const auto path = [&](const char *name) { return dir.filePath(QLatin1String(name)); };

    std::printf("preparing samples in %s\n", qPrintable(dir.path()));
    const QString jpeg = path("photo-12mp.jpg");
    if (!KioskTest::MediaSamples::writePicture(jpeg, QSize(4000, 3000), 90, true))
        return 1;
    const QString pdf = path("document-50.pdf");
    if (!KioskTest::MediaSamples::writePdf(pdf, 50))
        return 1;
    const QString mp4 = path("video-1080p.mp4");
    QString message;
    // Unlike the JPEG and the PDF, the video is optional: if it cannot be made, the message is
    // printed in place of its size and its timing is left out.
    const bool haveVideo = KioskTest::MediaSamples::writeVideo(mp4, QSize(1920, 1080), 10, &message);
    std::printf("12 MP JPEG: %lld bytes; 50-page PDF: %lld bytes; 1080p MP4: %s\n", QFileInfo(jpeg).size(),
        QFileInfo(pdf).size(),
        haveVideo ? qPrintable(QString::number(QFileInfo(mp4).size()) + " bytes") : qPrintable(message));

    // waitFor() runs an event loop until the coroutine has finished, which lets medianMs() time
    // the asynchronous call like an ordinary one.
    const auto thumbnailOf = [](const QString &file) {
        auto task
            = Thumbnails::getThumbnailAsync(StorageFile(file), Platform::ThumbnailMode::SingleItem, 100);
        return QCoro::waitFor(task);
    };

    std::printf("\nthumbnail, 100 px, median of %d runs (ms)\n", repetitions);
    const double ours = medianMs(repetitions, [&] { thumbnailOf(jpeg); });
    const QString vips = QStandardPaths::findExecutable(QStringLiteral("vipsthumbnail"));
    // Stays at -1 when vipsthumbnail is not found, and is then printed with the note that it is
    // not installed.
    double theirs = -1;
    if (!vips.isEmpty()) {
        theirs = medianMs(repetitions, [&] {
            QProcess::execute(vips,
                { jpeg, QStringLiteral("-s"), QStringLiteral("100"), QStringLiteral("-o"),
                    path("vips-thumb.png") });
        });
    }
    std::printf("  12 MP JPEG, kiosk         %8.1f\n", ours);
    std::printf("  12 MP JPEG, vipsthumbnail %8.1f%s\n", theirs, vips.isEmpty() ? " (not installed)" : "");
    std::printf("  50-page PDF, first page   %8.1f\n", medianMs(repetitions, [&] { thumbnailOf(pdf); }));
    if (haveVideo)
        std::printf("  1080p MP4, one frame      %8.1f\n", medianMs(repetitions, [&] { thumbnailOf(mp4); }));

    const QDir data(dir.path());
    data.mkdir(QStringLiteral("imageFolder"));
    data.mkdir(QStringLiteral("thumbs"));
    const StorageFolder images(data.filePath(QStringLiteral("imageFolder")));
    const StorageFolder thumbs(data.filePath(QStringLiteral("thumbs")));
    std::printf("\n%d imports of the 12 MP JPEG, one after another\n", imports);
    std::printf("  resident before: %ld kB\n", statusKilobytes("VmRSS:"));
    QElapsedTimer total;
    total.start();
    // Each import ends before the next begins, and all read the same file, so a rise in memory
    // comes from neither overlapping work nor larger input.
    for (int i = 1; i <= imports; ++i) {
        auto task = MediaImport::importFile(
            StorageFile(jpeg), DataModel::ContentKind::ImageContent, images, thumbs);
        QCoro::waitFor(task);
        // 200 imports report at 50, 100, 150 and 200. Below 4 the quarter is 0, and max() turns it
        // into 1 to avoid a remainder by zero, so every import reports.
        if (i % std::max(1, imports / 4) == 0)
            std::printf("  after %3d: resident %ld kB, %.0f ms so far\n", i, statusKilobytes("VmRSS:"),
                double(total.nsecsElapsed()) / 1e6);
    }
    const double totalMs = double(total.nsecsElapsed()) / 1e6;
    // VmHWM is the peak of the whole process so far, so it also covers the samples and thumbnails
    // made above.
    std::printf("  total %.0f ms (%.1f ms per import); peak resident %ld kB\n", totalMs, totalMs / imports,
        statusKilobytes("VmHWM:"));

    // Run last, so the tree's memory does not enter the import figures.
    treeFigures(10000);
    return 0;
}

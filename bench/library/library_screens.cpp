// Shows the library's pages on sample content and saves a screenshot of each:
//     library-screens OUTPUT_FOLDER
#include "KioskPlugins.h"
#include "LibraryFixtures.h"
#include "TestSupport.h"

#include "Pages/FullScreenImage.h"
#include "Pages/FullScreenPdf.h"
#include "Pages/FullScreenVideo.h"
#include "Pages/LibraryContentPage.h"
#include "Pages/LibraryPage.h"

#include "DataModel/Payloads.h"
#include "DataModel/TreeFile.h"

#include "platform/ApplicationData.h"
#include "platform/Frame.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QQuickItem>
#include <optional>

using namespace VantorelKiosk;
using namespace VantorelKiosk::DataModel;
using namespace LibraryFixtures;

namespace {
// Turns the event loop by hand instead of sleeping, so loading, animations and rendering on this
// thread go on while it waits. The time is checked between passes, so settle(900) returns at the
// first check at or after 900 ms.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}
// Waits a fixed time rather than for a signal that the page is ready: whatever the window shows
// after about 900 ms is what gets saved. A page that needs longer to load needs a longer wait
// here.
void shoot(QQuickWindow *window, const QString &path)
{
    settle(900);
    window->grabWindow().save(path);
    qInfo().noquote() << "saved" << path;
}
// The video viewer on a short clip made here and on a broken one, then the PDF viewer in `pdfFrame`.
int shootViewers(QQuickWindow *window, Platform::Frame *pdfFrame, const QString &folder, const QString &out,
    const KioskContentPtr &brochure)
{
    const QString clip = folder + QStringLiteral("/clip.mp4");
    // execute() blocks until ffmpeg has ended, so the clip is complete before a payload names it.
    // testsrc generates its own picture, here 2 s at 25 frames a second, so 50 frames. yuv420p is
    // the pixel format that video decoders commonly accept, and -y replaces an earlier clip
    // without asking.
    QProcess::execute(QStringLiteral("ffmpeg"),
        { QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
            QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc=size=1280x720:rate=25"), QStringLiteral("-t"), QStringLiteral("2"),
            QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-y"), clip });
    auto videoPayload = std::make_shared<FlipViewPayload>();
    videoPayload->videos = std::make_shared<ContentList>();
    videoPayload->videos->append(video(clip));
    // Nothing in this program writes missing.mp4, so this entry puts the viewer in its state for a
    // file it cannot open.
    videoPayload->videos->append(video(folder + QStringLiteral("/missing.mp4")));
    LibraryPage::libraryFrame()->navigate<FullScreenVideo>(QVariant::fromValue(videoPayload));
    shoot(window, out + QStringLiteral("/video-viewer.png"));
    // The variant holds a shared pointer to this same payload, not a copy of it. The index may
    // therefore change only after the first screenshot is taken; index 1 is the missing clip.
    videoPayload->index = 1;
    LibraryPage::libraryFrame()->navigate<FullScreenVideo>(QVariant::fromValue(videoPayload));
    shoot(window, out + QStringLiteral("/video-broken.png"));

    auto pdfPayload = std::make_shared<FlipViewPayload>();
    pdfPayload->pdfs = std::make_shared<ContentList>();
    pdfPayload->pdfs->append(brochure);
    pdfFrame->navigate<FullScreenPdf>(QVariant::fromValue(pdfPayload));
    shoot(window, out + QStringLiteral("/pdf-viewer.png"));
    return 0;
}
} // namespace

// The steps depend on their order: the data folder is chosen before any sample is written, the
// samples exist before the tree refers to them, and an export returns before a window is made. The
// result is 1 only when the tree file cannot be opened.
int main(int argc, char **argv)
{
    KioskTest::prepareTestProcess();
    QGuiApplication app(argc, argv);
    // Fonts can be registered only once the application object exists. Loading them from the
    // resources lets the logo below find Lato on a machine where it is not installed.
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Lato-Regular.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Lato-Bold.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Lato-Black.ttf"));
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);

    // With KIOSK_SCREENS_EXPORT=DIR the sample content and its tree file are written into the data
    // folder DIR for the kiosk itself (vantorel-kiosk --data-dir DIR), and nothing is shown.
    const QString exportTo = qEnvironmentVariable("KIOSK_SCREENS_EXPORT");
    // Declared outside the branch so that the temporary folder's object lives until main()
    // returns; inside the branch it would be destroyed at once, before the samples are written.
    std::optional<KioskTest::DataFolder> temporary;
    if (exportTo.isEmpty())
        temporary.emplace();
    else
        Platform::ApplicationData::setDataFolder(exportTo);
    // Read after either branch has settled the data folder, so the samples go to the same relative
    // places in both modes.
    const QString folder = Platform::ApplicationData::current().localFolder().path();
    QDir().mkpath(folder + QStringLiteral("/imageFolder"));
    QDir().mkpath(folder + QStringLiteral("/pdfFolder"));
    QDir().mkpath(folder + QStringLiteral("/thumbs"));
    const QList<QColor> colors { QColor("#2a6f97"), QColor("#c06c3e"), QColor("#4d7c4a"), QColor("#7b4b94"),
        QColor("#a33b4f") };
    auto root = std::make_shared<ContentList>();
    QList<KioskContentPtr> pictures;
    // The loop indexes colors directly, so that list must hold at least as many entries as there
    // are pictures. File numbers are one higher than list positions: pictures[4] is photo-5.jpg.
    for (int i = 0; i < 5; ++i) {
        const QString path = folder + QStringLiteral("/imageFolder/photo-%1.jpg").arg(i + 1);
        writePicture(path, QSize(1600, 1000), colors[i], QStringLiteral("Photo %1").arg(i + 1));
        pictures.append(image(path));
    }
    const QString pdfPath = writePdf(folder + QStringLiteral("/pdfFolder/brochure.pdf"), 3);
    const QString thumb = writePicture(folder + QStringLiteral("/thumbs/brochure.png"), QSize(300, 200),
        QColor("#555"), QStringLiteral("PDF"));
    auto brochure = pdf(pdfPath, true, thumb);
    // QFile::copy() refuses to overwrite, so without this removal a second run into the same
    // folder would keep the old brochure.
    QFile::remove(out + QStringLiteral("/brochure.pdf"));
    QFile::copy(pdfPath, out + QStringLiteral("/brochure.pdf"));
    auto museum = category(QStringLiteral("Musée"),
        { pictures[0], pictures[1], pictures[2], brochure,
            site(QStringLiteral("https://example.org/"), QStringLiteral("Site du musée")),
            category(QStringLiteral("Archives"), { pictures[3] }) });
    root->append(museum);
    root->append(category(QStringLiteral("Expositions"), { pictures[4] }));
    // The same object that already sits in the category above, so one item appears at two places
    // in the tree.
    root->append(pictures[4]);
    root->append(site(QStringLiteral("https://example.com/"), QStringLiteral("Office de tourisme")));

    // A logo for the header: a wordmark on a transparent ground.
    {
        QImage logo(720, 160, QImage::Format_ARGB32);
        // A new QImage has undefined pixels, so the ground must be cleared before anything is
        // drawn on it.
        logo.fill(Qt::transparent);
        QPainter painter(&logo);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor("#3ba7b5"));
        painter.setPen(Qt::NoPen);
        // The disc ends at x = 136, which leaves 24 pixels before the text box at 160; that box is
        // 560 wide and ends at the image's edge, 720.
        painter.drawEllipse(QRect(8, 16, 128, 128));
        QFont font(QStringLiteral("Lato"));
        font.setPixelSize(88);
        font.setBold(true);
        painter.setFont(font);
        // Text is drawn with the pen, which was switched off above to give the disc no outline.
        painter.setPen(QColor("#f1f4f8"));
        painter.drawText(QRect(160, 0, 560, 160), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Musée"));
        painter.end();
        logo.save(folder + QStringLiteral("/logo.png"));
        Platform::ApplicationData::current().localSettings().insert(
            QStringLiteral("logoFile"), QStringLiteral("logo.png"));
    }
    if (!exportTo.isEmpty()) {
        QFile tree(folder + QStringLiteral("/treeData.xml"));
        if (!tree.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        WriteTreeFile(root.get(), tree);
        qInfo().noquote() << "wrote" << tree.fileName();
        return 0;
    }
    KioskTest::QuickHarness harness;
    harness.window()->resize(1920, 1080);
    auto *frame = qobject_cast<Platform::Frame *>(harness.create(
        "import QtQuick\nimport KioskPlatform\nNavigationFrame { width: 1920; height: 1080 }"));
    if (qEnvironmentVariableIsSet("PDF_ONLY"))
        return shootViewers(harness.window(), frame, folder, out, brochure);
    frame->navigate<LibraryPage>();
    auto *library = qobject_cast<LibraryPage *>(frame->content());
    // The page and its menu get the same tree, so the museum pointer used below is the very object
    // the menu holds.
    library->kioskContent = root;
    library->setMenuItemsSource(root);
    shoot(harness.window(), out + QStringLiteral("/library-empty.png"));

    library->GetCategoryContent(museum);
    // Expand the category in the menu as a tap would.
    settle(200);
    // Functions written in QML take QVariant parameters, so both arguments are wrapped. A
    // signature that does not match fails only at run time, not when compiling.
    QMetaObject::invokeMethod(library->mainNav, "setExpanded",
        Q_ARG(QVariant, QVariant::fromValue<QObject *>(museum.get())), Q_ARG(QVariant, true));
    library->mainNav->setProperty("selectedItem", QVariant::fromValue<QObject *>(museum.get()));
    shoot(harness.window(), out + QStringLiteral("/library-category.png"));

    auto payload = std::make_shared<FlipViewPayload>();
    payload->images = std::make_shared<ContentList>();
    for (const auto &picture : pictures)
        payload->images->append(picture);
    // Counted from zero: 2 opens photo-3.jpg, the middle one of five, with pictures on either
    // side.
    payload->index = 2;
    // Only the variable's presence counts, so SKIP_IMAGES=0 skips the image viewer too.
    if (!qEnvironmentVariableIsSet("SKIP_IMAGES")) {
        LibraryPage::libraryFrame()->navigate<FullScreenImage>(QVariant::fromValue(payload));
        shoot(harness.window(), out + QStringLiteral("/image-viewer.png"));
    }

    return shootViewers(harness.window(), LibraryPage::libraryFrame(), folder, out, brochure);
}

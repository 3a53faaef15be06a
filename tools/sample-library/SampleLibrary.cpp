/*
 * Fills a data folder with a ready-made library: painted pictures, generated PDFs, an ffmpeg clip,
 * two small HTML sites, a logo, a tree file and settings. The work runs in dependency order: a
 * file is written first, its thumbnail is made from it, and then a record naming both joins a
 * content list. The tree shares those record objects with the lists instead of building its own.
 * Failed steps go through one helper that throws Platform::IOException, so an aborted run keeps
 * the files written so far; the settings come last, once the files they name exist.
 */
#include "SampleLibrary.h"

#include "Settings.h"

#include "DataModel/ContentJson.h"
#include "DataModel/ContentList.h"
#include "DataModel/KioskContent.h"
#include "DataModel/TreeFile.h"

#include "platform/ApplicationData.h"
#include "platform/Exceptions.h"
#include "platform/Thumbnails.h"
#include "platform/Uri.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace SampleLibrary {

using namespace VantorelKiosk;
using namespace VantorelKiosk::DataModel;

namespace {

// Callers put the work itself in the first argument. Unlike the expression of an assert, it is
// evaluated in every build, so the helper must stay an ordinary function.
void require(bool done, const QString &what)
{
    if (!done)
        throw Platform::IOException(QStringLiteral("cannot write %1").arg(what));
}

void makeFolder(const QString &path)
{
    // mkpath creates missing parents and also succeeds when the folder is already there, so a
    // second run into the same data folder passes.
    require(QDir().mkpath(path), path);
}

void saveImage(const QImage &image, const QString &path)
{
    // QImage takes the format from the file's suffix: the ".jpg" pictures become JPEG, the logo
    // PNG.
    require(image.save(path), path);
}

void saveText(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file that replaces the target only in commit(). When opening
    // or writing fails, the chain stops before commit() and an existing file keeps its old
    // content.
    require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit(), path);
}

QFont face(int pixelSize, QFont::Weight weight = QFont::Normal)
{
    // Sizes are in pixels, not points, so the text keeps its proportion to the picture or page
    // whatever the resolution. Where the family is not installed, Qt substitutes another one.
    QFont font(QStringLiteral("Lato"));
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// A landscape in flat colours: a sky, a sun and two rows of hills, with the picture's title.
QImage landscape(QSize size, const QColor &sky, const QColor &land, const QString &title)
{
    // The new image's pixels are uninitialised; the gradient fill below covers the whole rectangle
    // before anything else is drawn.
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient air(0, 0, 0, size.height());
    air.setColorAt(0, sky.lighter(140));
    air.setColorAt(1, sky.darker(110));
    painter.fillRect(picture.rect(), air);
    const qreal w = size.width();
    const qreal h = size.height();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 236, 179));
    // Both radii derive from the height, so the sun stays a circle in portrait pictures too: 154
    // pixels at 1000 x 1400.
    painter.drawEllipse(QPointF(w * 0.72, h * 0.3), h * 0.11, h * 0.11);
    for (int row = 0; row < 2; ++row) {
        QPainterPath hills(QPointF(0, h));
        // At a height of 1000 the rows stand at 620 and 760. The second is painted later and
        // therefore lies in front of the first.
        const qreal base = h * (0.62 + 0.14 * row);
        hills.lineTo(0, base);
        // Five curves, each a quarter of the width, so the last one runs past the right edge and
        // is clipped there. The control point alternates between above and below the base line: in
        // row 0 at a height of 1000 it lies at 668 for a dip and 500 for a hill. Adding `row` to
        // the index shifts the pattern, so the hills of one row stand at the dips of the other.
        for (int i = 0; i <= 4; ++i)
            hills.quadTo(w * (i + 0.5) / 4, base - h * (0.12 - 0.04 * row) * ((i + row) % 2 ? 1 : -0.4),
                w * (i + 1) / 4, base);
        // Goes down to the bottom right corner; filling then closes the path along the bottom edge
        // to its start at (0, h).
        hills.lineTo(w, h);
        painter.setBrush(row == 0 ? land.lighter(125) : land);
        painter.drawPath(hills);
    }
    painter.setFont(face(int(h / 12), QFont::Bold));
    painter.setPen(QColor(255, 255, 255, 235));
    painter.drawText(QRectF(0, h * 0.06, w, h * 0.2), Qt::AlignCenter, title);
    // Ended explicitly, so that no painter is still active on the image when it is handed to the
    // caller.
    painter.end();
    return picture;
}

// A file's thumbnail as the administration page's import makes it ("<name>_thumb.png"), larger so
// that the tiles show it sharp.
QString writeThumbnail(const QImage &thumbnail, const QString &thumbs, const QString &fileName)
{
    // Accepts a bare name or a full path, since only the base name is used: "Plan de 1890.jpg"
    // gives "Plan de 1890_thumb.png". All thumbnails share one folder, so base names must be
    // unique across pictures, documents and the clip, or one thumbnail overwrites another.
    const QString path
        = thumbs + QLatin1Char('/') + QFileInfo(fileName).completeBaseName() + QStringLiteral("_thumb.png");
    // A null image means that rendering the source failed; stopping here keeps an unusable
    // thumbnail from being recorded.
    require(!thumbnail.isNull(), path);
    saveText(path, Platform::Thumbnails::encodePng(thumbnail));
    return path;
}
// The clip's thumbnail does not use this constant: the ffmpeg filter in writeClip spells out the
// same 480, so change both together.
constexpr int ThumbnailSize = 480;

// A document of `pages` pages: a heading and a few paragraphs at the top of each page, so that the
// lower part of the page is blank as on most real documents.
void writeDocument(const QString &path, const QString &title, int pages, QPageLayout::Orientation orientation)
{
    {
        // The inner scope destroys the writer, and with it closes the file, before the size is
        // checked at the end.
        QPdfWriter writer(path);
        writer.setTitle(title);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(18, 18, 18, 18)));
        // Must precede the width() and height() calls, which are in units of this resolution and
        // exclude the margins. Portrait A4 less 36 mm each way gives about 986 x 1480 units.
        writer.setResolution(144);
        QPainter painter;
        require(painter.begin(&writer), path);
        const QString text = QStringLiteral(
            "Ce document accompagne la visite. Les salles se suivent dans l'ordre des numéros ; "
            "chaque œuvre porte un cartel qui renvoie aux pages de ce guide. Les photographies "
            "sont permises sans flash. Le personnel d'accueil répond volontiers à vos questions.");
        for (int page = 0; page < pages; ++page) {
            // begin() has already opened the first page, so a document of 4 pages needs 3 calls.
            if (page > 0)
                require(writer.newPage(), path);
            const QRect area(0, 0, writer.width(), writer.height());
            painter.setPen(QColor("#1e2833"));
            painter.setFont(face(56, QFont::Black));
            // The heading is centred vertically in the top fifth. On a page 1480 units high it has
            // 0 to 296, the body text starts at 296, and the coloured line is drawn 12 units above
            // that, at 284.
            painter.drawText(area.adjusted(0, 0, 0, -area.height() * 4 / 5), Qt::AlignLeft | Qt::AlignVCenter,
                page == 0 ? title : QStringLiteral("%1 — page %2").arg(title).arg(page + 1));
            painter.setFont(face(26));
            painter.drawText(area.adjusted(0, area.height() / 5, 0, 0), Qt::TextWordWrap, text);
            painter.setPen(QColor("#3ba7b5"));
            painter.drawLine(0, area.height() / 5 - 12, area.width(), area.height() / 5 - 12);
        }
        // end() completes the PDF, so its result is checked here instead of leaving the call to
        // the painter's destructor.
        require(painter.end(), path);
    }
    require(QFileInfo(path).size() > 0, path);
}

// A short clip with a test pattern and a tone, and a frame of it as its thumbnail. Returns false
// when ffmpeg is not there.
bool writeClip(const QString &path, const QString &thumb)
{
    // Only a missing ffmpeg is tolerated and reported as false. One that is found but fails makes
    // the calls below throw.
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return false;
    // With "-y" a clip from an earlier run is overwritten; "-nostdin" keeps ffmpeg from reading
    // the terminal.
    const QStringList quiet { QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
        QStringLiteral("error"), QStringLiteral("-nostdin"), QStringLiteral("-y") };
    // Blocks until ffmpeg ends; a crash or failed start also gives a non-zero result. Arguments go
    // as a list, so the spaces and the apostrophe in the file name need no quoting. Both generated
    // sources are endless: "-t 12" is what ends the clip, after 300 frames at 25 per second.
    const int clip = QProcess::execute(ffmpeg,
        quiet
            + QStringList { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                QStringLiteral("testsrc2=size=1280x720:rate=25"), QStringLiteral("-f"),
                QStringLiteral("lavfi"), QStringLiteral("-i"),
                QStringLiteral("sine=frequency=330:sample_rate=44100"), QStringLiteral("-t"),
                QStringLiteral("12"), QStringLiteral("-c:v"), QStringLiteral("libx264"),
                QStringLiteral("-preset"), QStringLiteral("veryfast"), QStringLiteral("-pix_fmt"),
                QStringLiteral("yuv420p"), QStringLiteral("-c:a"), QStringLiteral("aac"),
                QStringLiteral("-shortest"), path });
    require(clip == 0, path);
    // Reads the finished clip, so it must run second. The frame is taken 2 seconds in, which has
    // to stay below the clip's 12; a width of 480 with "-1" keeps the ratio and gives 480 x 270.
    const int frame = QProcess::execute(ffmpeg,
        quiet
            + QStringList { QStringLiteral("-ss"), QStringLiteral("2"), QStringLiteral("-i"), path,
                QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-vf"),
                QStringLiteral("scale=480:-1"), thumb });
    require(frame == 0, thumb);
    return true;
}

QImage logo()
{
    QImage image(720, 160, QImage::Format_ARGB32);
    // Clears the uninitialised pixels, and leaves the background see-through behind the disc and
    // the light lettering.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor("#3ba7b5"));
    painter.drawEllipse(QRect(8, 16, 128, 128));
    painter.setFont(face(88, QFont::Bold));
    painter.setPen(QColor("#f1f4f8"));
    painter.drawText(QRect(160, 0, 560, 160), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Musée"));
    painter.end();
    return image;
}

QByteArray page(const QString &title, const QString &body)
{
    // The two-argument arg() substitutes in one pass, so a "%1" or "%2" inside the title or body
    // is left as it is. Nothing is escaped: the body is markup, and the title must be text that is
    // valid in HTML.
    return QStringLiteral(
        "<!doctype html>\n<html lang=\"fr\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width\"><title>%1</title>"
        "<link rel=\"stylesheet\" href=\"/style.css\"></head>\n<body><h1>%1</h1>\n%2\n</body></html>\n")
        .arg(title, body)
        .toUtf8();
}

// Two small sites. The museum's links to the tourist office (a listed site, so allowed) and to an
// address of neither site (blocked by the browser).
void writeSites(const QString &root, const QString &museum, const QString &office)
{
    makeFolder(root + QStringLiteral("/musee"));
    makeFolder(root + QStringLiteral("/tourisme"));
    // Lies at the top, beside the two site folders, because page() links it as "/style.css" for
    // both sites.
    saveText(root + QStringLiteral("/style.css"),
        "body { font-family: Lato, sans-serif; font-size: 24px; margin: 48px; color: #1e2833; background: "
        "#f3f4f6; }\n"
        "h1 { font-weight: 900; } a { display: inline-block; margin: 12px 24px 12px 0; padding: 16px 24px;"
        " border-radius: 12px; background: #3ba7b5; color: white; text-decoration: none; }\n");
    // The address goes into the body before page() sees it. Links within a site are relative; only
    // those between the sites carry host and port.
    saveText(root + QStringLiteral("/musee/index.html"),
        page(QStringLiteral("Le musée en ligne"),
            QStringLiteral("<p>Bienvenue ! Ces pages sont servies depuis le dossier d'exemple.</p>\n"
                           "<p><a href=\"salles.html\">Les salles</a><a href=\"%1\">Office de tourisme</a>"
                           "<a href=\"https://example.org/\">Un site hors liste</a></p>")
                .arg(office)));
    saveText(root + QStringLiteral("/musee/salles.html"),
        page(QStringLiteral("Les salles"),
            QStringLiteral("<p>Salle 1 : les cartes. Salle 2 : les paysages. Salle 3 : l'atelier.</p>\n"
                           "<p><a href=\"index.html\">Accueil du musée</a></p>")));
    saveText(root + QStringLiteral("/tourisme/index.html"),
        page(QStringLiteral("Office de tourisme"),
            QStringLiteral("<p>Horaires, plan de la ville et visites guidées.</p>\n"
                           "<p><a href=\"plan.html\">Le plan</a><a href=\"%1\">Retour au musée</a></p>")
                .arg(museum)));
    saveText(root + QStringLiteral("/tourisme/plan.html"),
        page(QStringLiteral("Le plan"),
            QStringLiteral(
                "<p>Le musée est à deux pas de la gare.</p>\n<p><a href=\"index.html\">Accueil</a></p>")));
}

// Appends the given pointers themselves, so a record can sit in a content list and in the tree at
// once. An empty list of children gives an empty category.
std::shared_ptr<KioskCategory> category(const QString &name, std::initializer_list<KioskContentPtr> children)
{
    auto record = std::make_shared<KioskCategory>();
    record->setName(name);
    for (const KioskContentPtr &child : children)
        record->Children->append(child);
    return record;
}

} // namespace

// Used both for writing the sites and for choosing the server's root, so the two cannot drift
// apart.
QString sitesFolder(const QString &dataFolder)
{
    return dataFolder + QStringLiteral("/sites");
}

QStringList write(const QString &dataFolder, quint16 port)
{
    QStringList leftOut;
    // Comes first, so that the folder and the settings taken from current() belong to
    // `dataFolder`.
    Platform::ApplicationData::setDataFolder(dataFolder);
    Platform::ApplicationData &data = Platform::ApplicationData::current();
    const QString local = data.localFolder().path();
    const QString images = local + QStringLiteral("/imageFolder");
    const QString videos = local + QStringLiteral("/videoFolder");
    const QString pdfs = local + QStringLiteral("/pdfFolder");
    const QString thumbs = local + QStringLiteral("/thumbs");
    // Neither QImage::save nor QSaveFile creates missing folders, so they must exist before the
    // first file.
    for (const QString &folder : { images, videos, pdfs, thumbs })
        makeFolder(folder);

    struct Picture
    {
        QString fileName;
        QSize size;
        QColor sky;
        QColor land;
    };
    // The order matters: the tree below picks pictures by index, 0 to 2 for "Collections", 3 for
    // "Archives" and 4 for "Expositions". A picture added at the end is listed in the settings but
    // appears in the tree only if it is placed there too.
    const Picture pictures[] = {
        { QStringLiteral("Le port au matin.jpg"), QSize(1600, 1000), QColor("#7fb3d5"), QColor("#2e6b5e") },
        { QStringLiteral("Jardin d'hiver.jpg"), QSize(1600, 1000), QColor("#b8c6d1"), QColor("#5d7a8c") },
        { QStringLiteral("L'atelier.jpg"), QSize(1600, 1000), QColor("#e8a87c"), QColor("#85603f") },
        { QStringLiteral("Plan de 1890.jpg"), QSize(1000, 1400), QColor("#d8c9a3"), QColor("#7d6b45") },
        { QStringLiteral("Affiche de l'exposition.jpg"), QSize(1600, 1000), QColor("#c39bd3"),
            QColor("#5b2c6f") },
    };
    auto imageList = std::make_shared<ContentList>();
    for (const Picture &picture : pictures) {
        const QString path = images + QLatin1Char('/') + picture.fileName;
        const QImage shown = landscape(
            picture.size, picture.sky, picture.land, QFileInfo(picture.fileName).completeBaseName());
        // Saved before the record is built, because renderPicture reads the thumbnail's source
        // back from this path.
        saveImage(shown, path);
        imageList->append(std::make_shared<ImageContent>(path, picture.fileName,
            writeThumbnail(
                Platform::Thumbnails::renderPicture(path, ThumbnailSize), thumbs, picture.fileName)));
    }

    auto videoList = std::make_shared<ContentList>();
    const QString clipName = QStringLiteral("Visite de l'atelier.mp4");
    const QString clip = videos + QLatin1Char('/') + clipName;
    const QString clipThumb = thumbs + QStringLiteral("/Visite de l'atelier_thumb.png");
    // Without ffmpeg the list stays empty; it is still stored in the settings, and the tree has to
    // check it before taking an element.
    if (writeClip(clip, clipThumb))
        videoList->append(std::make_shared<VideoContent>(clip, clipName, clipThumb));
    else
        leftOut.append(QStringLiteral("the video (ffmpeg is needed to make it)"));

    auto pdfList = std::make_shared<ContentList>();
    const QString guide = pdfs + QStringLiteral("/Guide de visite.pdf");
    writeDocument(guide, QStringLiteral("Guide de visite"), 4, QPageLayout::Portrait);
    // The guide may be printed; the catalogue may not.
    pdfList->append(std::make_shared<PdfContent>(guide, QStringLiteral("Guide de visite.pdf"),
        writeThumbnail(Platform::Thumbnails::renderPdfFirstPage(guide, ThumbnailSize), thumbs, guide), true));
    const QString catalogue = pdfs + QStringLiteral("/Catalogue 1890.pdf");
    writeDocument(catalogue, QStringLiteral("Catalogue 1890"), 2, QPageLayout::Landscape);
    pdfList->append(std::make_shared<PdfContent>(catalogue, QStringLiteral("Catalogue 1890.pdf"),
        writeThumbnail(Platform::Thumbnails::renderPdfFirstPage(catalogue, ThumbnailSize), thumbs, catalogue),
        false));

    // The port ends up in the pages' links and in the site records, so the sites must be served on
    // the port given here, and another port means writing again. The closing slash of both
    // addresses is needed: from "/musee/" the link "salles.html" leads to "/musee/salles.html",
    // without it to "/salles.html".
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(port);
    const QString museumAddress = base + QStringLiteral("/musee/");
    const QString officeAddress = base + QStringLiteral("/tourisme/");
    writeSites(sitesFolder(dataFolder), museumAddress, officeAddress);
    auto siteList = std::make_shared<ContentList>();
    auto museum = std::make_shared<Site>(Platform::Uri(museumAddress), QStringLiteral("Le musée en ligne"));
    auto office = std::make_shared<Site>(Platform::Uri(officeAddress), QStringLiteral("Office de tourisme"));
    siteList->append(museum);
    siteList->append(office);

    // The tree as the administration page builds it; "Bientôt" is left empty on purpose.
    QList<KioskContentPtr> collections { imageList->at(0), imageList->at(1), imageList->at(2) };
    // at(0) needs an element, hence the check. "Collections" ends up with six children, or five
    // without the video.
    if (!videoList->isEmpty())
        collections.append(videoList->at(0));
    collections.append(pdfList->at(0));
    // Created empty and filled in a loop, since an initializer list cannot leave out the optional
    // video.
    auto collectionsCategory = category(QStringLiteral("Collections"), {});
    for (const KioskContentPtr &record : collections)
        collectionsCategory->Children->append(record);
    collectionsCategory->Children->append(
        category(QStringLiteral("Archives"), { imageList->at(3), pdfList->at(1) }));
    auto root = std::make_shared<ContentList>();
    root->append(collectionsCategory);
    root->append(category(QStringLiteral("Expositions"), { imageList->at(4), museum, office }));
    root->append(category(QStringLiteral("Bientôt"), {}));
    {
        // If writing the tree throws, commit() is never reached and an earlier tree file stays in
        // place.
        const QString treePath = local + QStringLiteral("/treeData.xml");
        QSaveFile tree(treePath);
        require(tree.open(QIODevice::WriteOnly), treePath);
        WriteTreeFile(root.get(), tree);
        require(tree.commit(), treePath);
    }

    saveImage(logo(), local + QStringLiteral("/logo.png"));

    Platform::ApplicationDataContainer &settings = data.localSettings();
    settings.insert(SettingsKeys::ImageList, ContentJson::writeList(imageList.get()));
    settings.insert(SettingsKeys::VideoList, ContentJson::writeList(videoList.get()));
    settings.insert(SettingsKeys::PdfList, ContentJson::writeList(pdfList.get()));
    settings.insert(SettingsKeys::SiteList, ContentJson::writeTaggedList(siteList.get()));
    // Stores an empty list explicitly, which replaces entries of an earlier run. The temporary
    // list lives until the end of the full expression, so the raw pointer is valid during the
    // call.
    settings.insert(SettingsKeys::WhiteList, ContentJson::writeList(std::make_shared<ContentList>().get()));
    // Two minutes without navigation before a site goes back to its start page.
    settings.insert(SettingsKeys::Timeout, QStringLiteral("120"));
    // Must match the name under which the logo was saved in the local folder above.
    settings.insert(SettingsKeys::LogoFile, QStringLiteral("logo.png"));
    return leftOut;
}

} // namespace SampleLibrary

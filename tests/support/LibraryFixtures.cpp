/*
 * Builds the content library that tests work on: it draws pictures and PDF documents to disk,
 * wraps paths and addresses in data model records, and groups records under categories. The record
 * makers take the file name from the path but write no file. For log checks it swaps in a message
 * handler whose state is global to the process, so each start needs its stop before the next
 * start.
 */
#include "LibraryFixtures.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPdfWriter>
#include <QQuickItem>

using namespace VantorelKiosk::DataModel;

namespace LibraryFixtures {

QString writePicture(const QString &path, QSize size, const QColor &color, const QString &label)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, color.lighter(150));
    gradient.setColorAt(1, color.darker(160));
    // QImage leaves new pixels uninitialised; filling the full rectangle sets every one.
    painter.fillRect(picture.rect(), gradient);
    if (!label.isEmpty()) {
        QFont font(QStringLiteral("Lato"));
        font.setPixelSize(size.height() / 6);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(picture.rect(), Qt::AlignCenter, label);
    }
    painter.end();
    picture.save(path);
    return path;
}

QString writePdf(const QString &path, int pages)
{
    return writePdf(path, QList<QSizeF>(pages, QPageSize(QPageSize::A4).size(QPageSize::Point)));
}

QString writePdf(const QString &path, const QList<QSizeF> &pageSizes)
{
    QPdfWriter writer(path);
    // The painter opens the first page as it starts, so that page's size has to be set before. An
    // empty list falls back to 595 by 842 points and yields one blank page. ExactMatch keeps Qt
    // from swapping an odd size for a near standard one.
    writer.setPageSize(
        QPageSize(pageSizes.value(0, QSizeF(595, 842)), QPageSize::Point, QString(), QPageSize::ExactMatch));
    QPainter painter(&writer);
    QFont font(QStringLiteral("Lato"));
    font.setPointSize(48);
    painter.setFont(font);
    for (qsizetype page = 0; page < pageSizes.size(); ++page) {
        if (page > 0) {
            // A new size takes effect with the next page, so it is set before newPage().
            writer.setPageSize(
                QPageSize(pageSizes.at(page), QPageSize::Point, QString(), QPageSize::ExactMatch));
            writer.newPage();
        }
        painter.drawText(QRect(0, 0, writer.width(), writer.height() / 3), Qt::AlignCenter,
            QStringLiteral("Page %1").arg(page + 1));
    }
    painter.end();
    return path;
}

std::shared_ptr<ImageContent> image(const QString &path)
{
    auto record = std::make_shared<ImageContent>(path, QFileInfo(path).fileName(), QString());
    return record;
}

std::shared_ptr<VideoContent> video(const QString &path, const QString &thumb)
{
    return std::make_shared<VideoContent>(path, QFileInfo(path).fileName(), thumb);
}

std::shared_ptr<PdfContent> pdf(const QString &path, bool authorizePrint, const QString &thumb)
{
    return std::make_shared<PdfContent>(path, QFileInfo(path).fileName(), thumb, authorizePrint);
}

std::shared_ptr<Site> site(const QString &address, const QString &title)
{
    return std::make_shared<Site>(Platform::Uri(address), title);
}

std::shared_ptr<KioskCategory> category(const QString &name, std::initializer_list<KioskContentPtr> children)
{
    auto record = std::make_shared<KioskCategory>();
    record->setName(name);
    for (const KioskContentPtr &child : children)
        record->Children->append(child);
    return record;
}

namespace {
QStringList g_lines;
QByteArray g_category;
QtMessageHandler g_previous = nullptr;
void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Matching lines are kept and not printed. The whole category name has to match:
    // kiosk.library.x would go to the former handler.
    if (context.category && QByteArray(context.category) == g_category)
        g_lines.append(message);
    else if (g_previous)
        g_previous(type, context, message);
}
} // namespace

void startCollectingLines(const QByteArray &category)
{
    g_lines.clear();
    g_category = category;
    g_previous = qInstallMessageHandler(collect);
}

void stopCollectingLines()
{
    // The collected lines stay readable after this; the next start clears them.
    qInstallMessageHandler(g_previous);
}

QStringList &collectedLines()
{
    return g_lines;
}

// Walks depth first, a match before its own descendants. Matches are searched too, so nested items
// of one name are all found; root itself is not tested.
QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == name)
            found.append(child);
        found.append(itemsNamed(child, name));
    }
    return found;
}

} // namespace LibraryFixtures

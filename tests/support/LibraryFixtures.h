#pragma once

#include "DataModel/ContentList.h"
#include "DataModel/KioskContent.h"

#include <QColor>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

class QQuickItem;

// Real content files written by the tests into their temporary data folder.
namespace LibraryFixtures {

// A picture with a colour gradient and a label, in the format of the file's suffix.
QString writePicture(const QString &path, QSize size, const QColor &color, const QString &label = QString());
// A PDF document of `pages` pages, each showing its number.
QString writePdf(const QString &path, int pages);
// A PDF document with one page of each size (in points), each showing its number.
QString writePdf(const QString &path, const QList<QSizeF> &pageSizes);

std::shared_ptr<VantorelKiosk::DataModel::ImageContent> image(const QString &path);
std::shared_ptr<VantorelKiosk::DataModel::VideoContent> video(
    const QString &path, const QString &thumb = QString());
std::shared_ptr<VantorelKiosk::DataModel::PdfContent> pdf(
    const QString &path, bool authorizePrint, const QString &thumb = QString());
std::shared_ptr<VantorelKiosk::DataModel::Site> site(const QString &address, const QString &title);
std::shared_ptr<VantorelKiosk::DataModel::KioskCategory> category(
    const QString &name, std::initializer_list<VantorelKiosk::DataModel::KioskContentPtr> children);

// Lines written under the logging category `category` while collecting; other lines pass on.
void startCollectingLines(const QByteArray &category = "kiosk.library");
void stopCollectingLines();
QStringList &collectedLines();

// Items of the visual tree below `root` named `name` (items made by loaders are not object children).
QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name);

} // namespace LibraryFixtures

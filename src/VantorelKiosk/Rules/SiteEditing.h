#pragma once

#include "DataModel/ContentList.h"
#include "DataModel/KioskContent.h"

#include <QLocale>
#include <QString>

// The rules of the site list and whitelist editors that need no page.
namespace VantorelKiosk::SiteEditing {

// A new site for the typed address and title, or null when the address is not absolute. A whitelist
// entry passes the empty title.
[[nodiscard]] std::shared_ptr<DataModel::Site> makeSite(const QString &addressText, const QString &title);

// Removes the first entry of `list` that is `dataContext` itself; false when it is no Site of the list.
bool removeSite(DataModel::ContentList *list, const QObject *dataContext);

// What the address box shows for a clicked site: the parser's normalised absolute text.
[[nodiscard]] QString addressBoxText(const DataModel::Site &site);

// A number in the locale's shortest general form: "100", "52,5" under a decimal comma.
[[nodiscard]] QString generalNumberText(double value, const QLocale &locale = QLocale());

} // namespace VantorelKiosk::SiteEditing

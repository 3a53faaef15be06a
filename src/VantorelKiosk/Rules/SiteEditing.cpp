#include "SiteEditing.h"

#include "platform/Exceptions.h"
#include "platform/Uri.h"

namespace VantorelKiosk::SiteEditing {

using namespace DataModel;

std::shared_ptr<Site> makeSite(const QString &addressText, const QString &title)
{
    const auto address = Platform::Uri::tryCreate(addressText, Platform::UriKind::Absolute);
    if (!address)
        return nullptr;
    // The title is kept as typed; the empty text stays distinct from none.
    return std::make_shared<Site>(*address, title.isNull() ? QStringLiteral("") : title);
}

bool removeSite(ContentList *list, const QObject *dataContext)
{
    const auto *site = qobject_cast<const Site *>(dataContext);
    return list && site && list->remove(site);
}

QString addressBoxText(const Site &site)
{
    try {
        return site.address().absoluteUri();
    } catch (const Platform::UriFormatException &) {
        // A stored site may hold a relative or no address; the box then shows what was stored.
        return site.addressText();
    }
}

QString generalNumberText(double value, const QLocale &locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    return plain.toString(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace VantorelKiosk::SiteEditing

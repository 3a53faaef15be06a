// The administration page's site list and whitelist editors, and what the tile-style controls need
// beyond their bindings.

#include "ConfigurationPage.h"

#include "Rules/SiteEditing.h"

#include <QFontDatabase>

namespace VantorelKiosk {

using namespace DataModel;

void ConfigurationPage::addSiteBtn_Click()
{
    // A null site means the typed address was refused. With no siteList a valid site is dropped,
    // yet the mark below still goes off, since it follows the site alone.
    const auto site = SiteEditing::makeSite(m_addressBoxText, m_titleBoxText);
    if (site && siteList)
        siteList->append(site);
    // Set on both outcomes, so a good address also takes away the mark left by an earlier refused
    // one.
    setAddressErrorVisible(!site);
}

void ConfigurationPage::WaddSiteBtn_Click()
{
    // The whitelist editor has no title box, so its sites get an empty title.
    const auto site = SiteEditing::makeSite(m_waddressBoxText, QStringLiteral(""));
    if (site && whiteList)
        whiteList->append(site);
    setWaddressErrorVisible(!site);
}

void ConfigurationPage::deleteButton_Click(QObject *sender)
{
    // The pressed control carries its record in the dynamic property dataContext; a missing
    // property reads as a null pointer.
    if (sender)
        SiteEditing::removeSite(siteList.get(), sender->property("dataContext").value<QObject *>());
}

void ConfigurationPage::WdeleteButton_Click(QObject *sender)
{
    if (sender)
        SiteEditing::removeSite(whiteList.get(), sender->property("dataContext").value<QObject *>());
}

void ConfigurationPage::clearSite_Click()
{
    // Only the texts are emptied: an error mark that is showing stays until the next attempt to
    // add.
    setAddressBoxText(QStringLiteral(""));
    setTitleBoxText(QStringLiteral(""));
}

void ConfigurationPage::WclearSite_Click()
{
    setWaddressBoxText(QStringLiteral(""));
}

void ConfigurationPage::sitesView_ItemClick(QObject *clickedItem)
{
    // The cast also gives null for a null item, so a click on anything but a site leaves both
    // boxes as they are.
    const auto *site = qobject_cast<const Site *>(clickedItem);
    if (!site)
        return;
    setTitleBoxText(site->title());
    setAddressBoxText(SiteEditing::addressBoxText(*site));
}

void ConfigurationPage::whiteListView_ItemClick(QObject *) { }

void ConfigurationPage::fontList_SelectionChanged() { }

QString ConfigurationPage::sliderValueText(double value) const
{
    return SiteEditing::generalNumberText(value, QLocale());
}

QStringList ConfigurationPage::availableFontNames()
{
    // "Arial" comes first: it is the default, and Liberation Sans stands in for it where it is not
    // installed. Lato travels with the kiosk; the rest is what the system offers.
    QStringList names { QStringLiteral("Arial"), QStringLiteral("Lato") };
    QStringList system = QFontDatabase::families();
    system.sort(Qt::CaseInsensitive);
    for (const QString &family : std::as_const(system)) {
        // Private families are the system's own interface fonts. The contains test keeps the two
        // leading names from appearing twice: with Ubuntu, Arial and cantarell installed the
        // result is Arial, Lato, cantarell, Ubuntu.
        if (!QFontDatabase::isPrivateFamily(family) && !names.contains(family))
            names.append(family);
    }
    return names;
}

void ConfigurationPage::setAddressErrorVisible(bool visible)
{
    // Signals only on a real change, as the setters below do; a box bound both ways would
    // otherwise answer its own update with another.
    if (m_addressErrorVisible == visible)
        return;
    m_addressErrorVisible = visible;
    Q_EMIT addressErrorChanged();
}

void ConfigurationPage::setWaddressErrorVisible(bool visible)
{
    if (m_waddressErrorVisible == visible)
        return;
    m_waddressErrorVisible = visible;
    Q_EMIT waddressErrorChanged();
}

void ConfigurationPage::setTitleBoxText(const QString &text)
{
    if (m_titleBoxText == text)
        return;
    m_titleBoxText = text;
    Q_EMIT titleBoxTextChanged();
}

void ConfigurationPage::setAddressBoxText(const QString &text)
{
    if (m_addressBoxText == text)
        return;
    m_addressBoxText = text;
    Q_EMIT addressBoxTextChanged();
}

void ConfigurationPage::setWaddressBoxText(const QString &text)
{
    if (m_waddressBoxText == text)
        return;
    m_waddressBoxText = text;
    Q_EMIT waddressBoxTextChanged();
}

} // namespace VantorelKiosk

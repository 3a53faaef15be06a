#pragma once

#include "DataModel/ContentList.h"

#include "platform/ApplicationDataContainer.h"
#include "platform/Uri.h"
#include "platform/WebView.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <functional>

namespace VantorelKiosk {

class SiteViewAlert;

// A list of sites kept in the store as JSON text ("siteList", "whiteList"); none when the store holds
// JSON null. Throws Platform::InvalidCastException when the stored value is not a text and
// Platform::FormatException when the text is not a list of sites.
DataModel::ContentListPtr readStoredSiteList(
    const Platform::ApplicationDataContainer &store, const QString &key);

// Adds the address of every site of `list`, in order: to `allowedUris` when the site allows its exact
// address only, otherwise to `allowedDomains`. Throws Platform::FormatException when there is no list
// (a stored JSON null).
void addAllowedAddresses(const DataModel::ContentListPtr &list, QList<Platform::Uri> &allowedDomains,
    QList<Platform::Uri> &allowedUris);

// What every browser of the kiosk does with its web view's requests, whatever page or control holds
// it: a navigation that the holder's allowance refuses is cancelled and explained in a message, and a
// request for a new window brings the address into the view itself, through the same test.
class SiteNavigation : public QObject
{
    Q_OBJECT
public:
    using Allowance = std::function<bool(const Platform::Uri &)>;

    // `host` is the page or control whose dialogs these are; it owns the helper.
    explicit SiteNavigation(QQuickItem *host);

    // Cancels the navigation when `isPageAllowed` refuses its address and shows "Navigation bloquée"
    // without waiting for it. Returns whether the navigation goes on.
    bool NavigationStarting(
        Platform::WebViewNavigationStartingEventArgs *args, const Allowance &isPageAllowed);
    // No window opens: `view` goes to the address, which then passes NavigationStarting.
    static void NewWindowRequested(
        Platform::WebView *view, Platform::WebViewNewWindowRequestedEventArgs *args);

    // A message with one "OK" button. A message that is already open is not queued a second time.
    QCoro::Task<> Alert(QString title, QString message);

private:
    QPointer<QQuickItem> m_host;
    QPointer<SiteViewAlert> m_alert;
};

} // namespace VantorelKiosk

/*
 * Loads the stored site lists into allowed domains and addresses, and applies a holder's allowance
 * to the requests of its web view. A refused navigation is cancelled, logged and explained in a
 * dialog, while a new-window request is turned into a navigation of the same view. The dialog runs
 * as a coroutine, so the navigation handler returns without waiting for it to be closed.
 */
#include "SiteNavigation.h"

#include "Dialogs/SiteViewAlert.h"
#include "Rules/SiteAllowance.h"

#include "DataModel/ContentJson.h"

#include "platform/Exceptions.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSiteNavigation, "kiosk.navigation.allowance")

namespace VantorelKiosk {

using namespace DataModel;

ContentListPtr readStoredSiteList(const Platform::ApplicationDataContainer &store, const QString &key)
{
    const QVariant stored = store.value(key);
    // The type is tested exactly, because a QVariant would otherwise convert a number to text
    // without complaint.
    if (stored.metaType() != QMetaType::fromType<QString>())
        throw Platform::InvalidCastException(
            QStringLiteral("the value stored under \"%1\" is not a text").arg(key));
    return ContentJson::readList(stored.toString(), ContentKind::Site);
}

void addAllowedAddresses(
    const ContentListPtr &list, QList<Platform::Uri> &allowedDomains, QList<Platform::Uri> &allowedUris)
{
    // A stored JSON null reads as no list at all.
    if (!list)
        throw Platform::FormatException(QStringLiteral("a stored site list is null"));
    for (qsizetype i = 0; i < list->size(); ++i) {
        const auto site = list->atAs<Site>(i);
        // Entries that are no sites are passed over and add nothing to either list.
        if (!site)
            continue;
        if (site->restrictToUrl())
            allowedUris.append(site->address());
        else
            allowedDomains.append(site->address());
    }
}

// The host is the QObject parent and so deletes this helper; the guarded pointer covers the time
// in which the host is already being destroyed.
SiteNavigation::SiteNavigation(QQuickItem *host)
    : QObject(host)
    , m_host(host)
{ }

bool SiteNavigation::NavigationStarting(
    Platform::WebViewNavigationStartingEventArgs *args, const Allowance &isPageAllowed)
{
    if (isPageAllowed(SiteAllowance::reportedAddress(args->url())))
        return true;
    // Query, fragment and user information stay out of the log, since they can carry personal
    // data.
    qCInfo(lcSiteNavigation).noquote()
        << "navigation blocked:"
        << args->url().toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
    Alert(
        QStringLiteral("Navigation bloquée"), QStringLiteral("Navigation non autorisée vers cette addresse"));
    args->cancel = true;
    return false;
}

void SiteNavigation::NewWindowRequested(
    Platform::WebView *view, Platform::WebViewNewWindowRequestedEventArgs *args)
{
    if (view)
        view->navigate(args->url());
    args->handled = true;
}

// The texts are taken by value because the coroutine outlives the call that started it.
QCoro::Task<> SiteNavigation::Alert(QString title, QString message)
{
    // One message of a kind at a time: a page that keeps asking for a blocked address, or a
    // configuration error found when the page is built and again when it is shown, adds no queue of
    // the same dialog.
    if (m_alert && m_alert->title() == title && m_alert->content() == message)
        co_return;
    if (!m_host)
        co_return;
    QPointer<SiteViewAlert> dialog = Platform::ContentDialog::create<SiteViewAlert>(m_host);
    if (!dialog)
        co_return;
    dialog->setTitle(title);
    dialog->setContent(message);
    dialog->setCloseButtonText(QStringLiteral("OK"));
    // Only the latest dialog is remembered, so a different message replaces it in the comparison
    // above.
    m_alert = dialog;
    co_await dialog->showAsync();
    // The dialog may have been destroyed during the wait, for example together with its host, so
    // the guarded pointer is tested again.
    if (dialog)
        dialog->deleteLater();
}

} // namespace VantorelKiosk

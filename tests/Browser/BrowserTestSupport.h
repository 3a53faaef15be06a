#pragma once

#include "Dialogs/SiteViewAlert.h"

#include "platform/WebView.h"

#include "TestHttpServer.h"
#include "TestSupport.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace KioskTest {

// How long a test that checks that something does not happen (a refused load shown, a page moving on)
// watches for it.
inline constexpr int watchMs = 400;

// Runs a script in the view's page and waits for its result; an invalid QVariant when it timed out.
QVariant runScript(Platform::WebView *view, const QString &script, int timeoutMs = waitTimeoutMs);

// Repeats `action` until `heard` holds, giving each try `intervalMs` to be heard: Chromium drops input
// for a short while after a page is shown. Returns whether it was heard within `timeoutMs`.
bool repeatUntilHeard(const std::function<void()> &action, const std::function<bool()> &heard,
    int intervalMs = 200, int timeoutMs = waitTimeoutMs);

// The title of the page the view shows.
QString pageTitle(const Platform::WebView *view);

// Waits until the view has loaded a page with `title`.
bool waitForTitle(const Platform::WebView *view, const QString &title, int timeoutMs = waitTimeoutMs);

// The value of the page's input with the id `fieldId`.
QString fieldValue(Platform::WebView *view, const QString &fieldId);

// Waits until keys injected into the view reach the page's input `fieldId` (a probe key is typed
// until one arrives), then empties the input again.
bool pageTakesKeys(Platform::WebView *view, const QString &fieldId);

// One entry of a stored site list: an address, allowed by its host or, marked exact, by itself.
struct SiteEntry
{
    QString address;
    bool exact = false;
};

// The JSON text of a "siteList" or "whiteList" of those entries.
QString siteListText(const QList<SiteEntry> &entries);

// Scripts a page runs to leave for `address`: by assigning its location, through window.open, and by
// clicking a link that targets a new window.
QString scriptGoingTo(const QString &address);
QString scriptOpeningWindow(const QString &address);
QString scriptClickingBlankLink(const QString &address);

// The columns script, target and allowed, and the rows of navigations that the allowance rule
// decides for a page whose site list holds the host "site.test" and whose whitelist holds
// "white.test" (pages served by `server`).
void addAllowanceColumns();
void addAllowanceRows(const TestHttpServer &server);

// The requests that reached a host other than `host`, as "host/path" (an earlier page's icon, which
// may come late, does not count).
QStringList requestsBeyond(const TestHttpServer &server, const QByteArray &host);

// The browsers' message dialog on the screen, if one is.
VantorelKiosk::SiteViewAlert *openAlert();

void closeOpenDialogs();

} // namespace KioskTest

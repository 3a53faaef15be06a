#pragma once

#include "DataModel/ContentJson.h"
#include "Dialogs/SiteViewAlert.h"

#include "platform/ContentDialog.h"
#include "platform/WebView.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <functional>

namespace KioskTest {

// Runs the event loop until `done` holds or `timeoutMs` has passed; returns whether it held.
inline bool waitUntil(const std::function<bool()> &done, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Runs the event loop for `ms` milliseconds: long enough for a refused load to have shown itself.
inline void settle(int ms = 400)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Runs a script in the view's page and waits for its result; an invalid QVariant when it timed out.
inline QVariant runScript(Platform::WebView *view, const QString &script, int timeoutMs = 10000)
{
    auto state = std::make_shared<std::pair<bool, QVariant>>();
    view->executeScriptAsync(script).then([state](QVariant result) {
        state->first = true;
        state->second = std::move(result);
    });
    if (!waitUntil([&] { return state->first; }, timeoutMs))
        return {};
    return state->second;
}

// The title of the page the view shows.
inline QString pageTitle(const Platform::WebView *view)
{
    return view && view->engineView() ? view->engineView()->property("title").toString() : QString();
}

// Waits until the view has loaded a page with `title`.
inline bool waitForTitle(const Platform::WebView *view, const QString &title, int timeoutMs = 10000)
{
    return waitUntil([&] { return !view->isLoading() && pageTitle(view) == title; }, timeoutMs);
}

// One entry of a stored site list: an address, allowed by its host or, marked exact, by itself.
struct SiteEntry
{
    QString address;
    bool exact = false;
};

// The JSON text of a "siteList" or "whiteList" of those entries.
inline QString siteListText(const QList<SiteEntry> &entries)
{
    VantorelKiosk::DataModel::ContentList list;
    for (const SiteEntry &entry : entries) {
        auto site = std::make_shared<VantorelKiosk::DataModel::Site>(
            Platform::Uri(entry.address), QStringLiteral("site"));
        site->setRestrictToUrl(entry.exact);
        list.append(site);
    }
    return VantorelKiosk::DataModel::ContentJson::writeTaggedList(&list);
}

// The browsers' message dialog on the screen, if one is.
inline VantorelKiosk::SiteViewAlert *openAlert()
{
    return qobject_cast<VantorelKiosk::SiteViewAlert *>(Platform::ContentDialog::openDialog());
}

inline void closeOpenDialogs()
{
    for (int i = 0; i < 10 && Platform::ContentDialog::openDialog(); ++i) {
        Platform::ContentDialog::openDialog()->hide();
        QCoreApplication::processEvents();
    }
}

} // namespace KioskTest

#include "BrowserTestSupport.h"

#include "DataModel/ContentJson.h"

#include "platform/ContentDialog.h"
#include "platform/InputInjector.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>
#include <utility>

namespace KioskTest {

QVariant runScript(Platform::WebView *view, const QString &script, int timeoutMs)
{
    auto state = std::make_shared<std::pair<bool, QVariant>>();
    view->executeScriptAsync(script).then([state](QVariant result) {
        state->first = true;
        state->second = std::move(result);
    });
    if (!waitFor([&] { return state->first; }, timeoutMs))
        return {};
    return state->second;
}

bool repeatUntilHeard(
    const std::function<void()> &action, const std::function<bool()> &heard, int intervalMs, int timeoutMs)
{
    return waitFor(
        [&] {
            action();
            return waitFor(heard, intervalMs);
        },
        timeoutMs);
}

QString pageTitle(const Platform::WebView *view)
{
    return view && view->engineView() ? view->engineView()->property("title").toString() : QString();
}

bool waitForTitle(const Platform::WebView *view, const QString &title, int timeoutMs)
{
    return waitFor([&] { return !view->isLoading() && pageTitle(view) == title; }, timeoutMs);
}

QString fieldValue(Platform::WebView *view, const QString &fieldId)
{
    return runScript(view, QStringLiteral("document.getElementById('%1').value").arg(fieldId)).toString();
}

bool pageTakesKeys(Platform::WebView *view, const QString &fieldId)
{
    auto injector = Platform::InputInjector::TryCreate();
    if (!injector)
        return false;
    Platform::InjectedInputKeyboardInfo probe;
    probe.ScanCode = u'x';
    probe.KeyOptions = Platform::InjectedInputKeyOptions::Unicode;
    const bool taken = repeatUntilHeard(
        [&] {
            view->focusView();
            injector->InjectKeyboardInput({ probe });
        },
        [&] { return !fieldValue(view, fieldId).isEmpty(); }, 500);
    runScript(view, QStringLiteral("document.getElementById('%1').value = ''").arg(fieldId));
    return taken;
}

QString siteListText(const QList<SiteEntry> &entries)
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

QString scriptGoingTo(const QString &address)
{
    return QStringLiteral("location.href = '%1'").arg(address);
}

QString scriptOpeningWindow(const QString &address)
{
    return QStringLiteral("window.open('%1')").arg(address);
}

QString scriptClickingBlankLink(const QString &address)
{
    return QStringLiteral("var a = document.createElement('a'); a.href = '%1'; a.target = '_blank'; "
                          "document.body.appendChild(a); a.click()")
        .arg(address);
}

void addAllowanceColumns()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("allowed");
}

void addAllowanceRows(const TestHttpServer &server)
{
    const QString target = QStringLiteral("/target");
    const QString site = server.url(QStringLiteral("site.test"), target);
    const QString white = server.url(QStringLiteral("white.test"), target);
    const QString sub = server.url(QStringLiteral("sub.site.test"), target);
    const QString blocked = server.url(QStringLiteral("blocked.test"), target);
    QTest::newRow("same host") << scriptGoingTo(site) << site << true;
    QTest::newRow("whitelisted host, other scheme and port") << scriptGoingTo(white) << white << true;
    QTest::newRow("sub-domain") << scriptGoingTo(sub) << sub << false;
    QTest::newRow("other host") << scriptGoingTo(blocked) << blocked << false;
    QTest::newRow("new window, allowed") << scriptOpeningWindow(white) << white << true;
    QTest::newRow("new window, blocked") << scriptOpeningWindow(blocked) << blocked << false;
}

QStringList requestsBeyond(const TestHttpServer &server, const QByteArray &host)
{
    QStringList beyond;
    for (const TestHttpServer::Request &request : server.requests()) {
        if (request.host != host && request.path != "/favicon.ico")
            beyond.append(QString::fromUtf8(request.host + request.path));
    }
    return beyond;
}

VantorelKiosk::SiteViewAlert *openAlert()
{
    return qobject_cast<VantorelKiosk::SiteViewAlert *>(Platform::ContentDialog::openDialog());
}

void closeOpenDialogs()
{
    for (int i = 0; i < 10 && Platform::ContentDialog::openDialog(); ++i) {
        Platform::ContentDialog::openDialog()->hide();
        QCoreApplication::processEvents();
    }
}

} // namespace KioskTest

#include "BrowserTestMain.h"
#include "BrowserTestSupport.h"
#include "WebHostCases.h"

#include "Rules/SiteAllowance.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>

using namespace KioskTest;
using namespace VantorelKiosk::SiteAllowance;
using Platform::Uri;

Q_DECLARE_METATYPE(QList<Platform::Uri>)

// The allowance rule of the whitelisted browser, and the host it compares against the host a real
// browser navigates to.
class tst_SiteAllowance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void webHostOfAddressTexts_data();
    void webHostOfAddressTexts();
    void isPageAllowed_data();
    void isPageAllowed();
    void browserNavigatesToTheComparedHost();
};

void tst_SiteAllowance::webHostOfAddressTexts_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("host");
    int row = 0;
    for (const WebHostCase &entry : webHostCases) {
        const QString address = QString::fromUtf16(entry.address);
        QString host = QString::fromUtf16(entry.host);
        if (entry.reading == Reading::RuleBlocks)
            host.clear();
        else if (entry.reading == Reading::EngineRefuses)
            QVERIFY(host.isEmpty());
        QTest::addRow("%d %s", row++, qPrintable(address.left(60).toHtmlEscaped())) << address << host;
    }
}

void tst_SiteAllowance::webHostOfAddressTexts()
{
    QFETCH(QString, address);
    QFETCH(QString, host);
    if (host.isEmpty() && !webHost(address).isEmpty()) {
        // Only where the engine refuses the text: then nothing it reports can carry that host.
        const auto row = std::find_if(std::begin(webHostCases), std::end(webHostCases),
            [&](const WebHostCase &entry) { return QString::fromUtf16(entry.address) == address; });
        QCOMPARE(row->reading, Reading::EngineRefuses);
        return;
    }
    QCOMPARE(webHost(address), host);
}

void tst_SiteAllowance::isPageAllowed_data()
{
    QTest::addColumn<QStringList>("domains");
    QTest::addColumn<QStringList>("exact");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("allowed");

    const QStringList host { QStringLiteral("https://www.example.com/start?x=1") };
    const QStringList none;
    // A host entry: every address on that host, nothing on its sub-domains or its parent.
    QTest::newRow("host: same address") << host << none << "https://www.example.com/start?x=1" << true;
    QTest::newRow("host: other scheme") << host << none << "http://www.example.com/" << true;
    QTest::newRow("host: other port") << host << none << "https://www.example.com:8443/" << true;
    QTest::newRow("host: other path and query")
        << host << none << "https://www.example.com/a/b?c=d#e" << true;
    QTest::newRow("host: letter case") << host << none << "https://WWW.Example.COM/" << true;
    QTest::newRow("host: sub-domain") << host << none << "https://a.www.example.com/" << false;
    QTest::newRow("host: parent domain") << host << none << "https://example.com/" << false;
    QTest::newRow("host: trailing dot is another name")
        << host << none << "https://www.example.com./" << false;
    QTest::newRow("host: suffix look-alike") << host << none << "https://www.example.com.evil.test/" << false;
    QTest::newRow("host: prefix look-alike") << host << none << "https://evilwww.example.com/" << false;
    QTest::newRow("host: in user info") << host << none << "https://www.example.com@evil.test/" << false;
    QTest::newRow("host: user info before it") << host << none << "https://user:pw@www.example.com/" << true;
    QTest::newRow("host: in the path") << host << none << "https://evil.test/www.example.com" << false;
    QTest::newRow("host: in the query")
        << host << none << "https://evil.test/?u=https://www.example.com/" << false;

    // An exact entry: its own address with any fragment (and any user info), nothing else.
    const QStringList exact { QStringLiteral("https://shop.example.com/page?id=7") };
    const QStringList exactWithFragment { QStringLiteral("https://shop.example.com/page?id=7#top") };
    QTest::newRow("exact: same") << none << exact << "https://shop.example.com/page?id=7" << true;
    QTest::newRow("exact: with a fragment")
        << none << exact << "https://shop.example.com/page?id=7#reviews" << true;
    QTest::newRow("exact entry with a fragment: without")
        << none << exactWithFragment << "https://shop.example.com/page?id=7" << true;
    QTest::newRow("exact entry with a fragment: another")
        << none << exactWithFragment << "https://shop.example.com/page?id=7#x" << true;
    QTest::newRow("exact: default port written")
        << none << exact << "https://shop.example.com:443/page?id=7" << true;
    QTest::newRow("exact: other query") << none << exact << "https://shop.example.com/page?id=8" << false;
    QTest::newRow("exact: no query") << none << exact << "https://shop.example.com/page" << false;
    QTest::newRow("exact: other path") << none << exact << "https://shop.example.com/page2?id=7" << false;
    QTest::newRow("exact: other scheme") << none << exact << "http://shop.example.com/page?id=7" << false;
    QTest::newRow("exact: other port") << none << exact << "https://shop.example.com:444/page?id=7" << false;
    QTest::newRow("exact: host root") << none << exact << "https://shop.example.com/" << false;
    QTest::newRow("exact: host allowed by another entry")
        << QStringList { "http://shop.example.com" } << exact << "https://shop.example.com/other" << true;

    // An empty path segment makes another resource; dot segments do not.
    const QStringList exactPage { QStringLiteral("http://example.test/page?x=1") };
    QTest::newRow("exact: empty first segment")
        << none << exactPage << "http://example.test//page?x=1" << false;
    QTest::newRow("exact: two empty segments")
        << none << exactPage << "http://example.test///page?x=1" << false;
    QTest::newRow("exact: dot segments") << none << exactPage << "http://example.test/a/../page?x=1" << true;
    QTest::newRow("exact entry with an empty segment")
        << none << QStringList { "http://example.test/a//b" } << "http://example.test/a/b" << false;

    // Other notations of one host are that host; another host never passes for it.
    const QStringList ip { QStringLiteral("http://127.0.0.1/") };
    QTest::newRow("ipv4: hexadecimal") << ip << none << "http://0x7f.0.0.1/" << true;
    QTest::newRow("ipv4: one number") << ip << none << "http://2130706433/" << true;
    QTest::newRow("ipv4: octal") << ip << none << "http://0177.1/" << true;
    QTest::newRow("ipv4: another address") << ip << none << "http://127.0.0.2/" << false;
    QTest::newRow("ipv4 entry in another notation")
        << QStringList { "http://0x7f000001/" } << none << "http://127.0.0.1/" << true;
    QTest::newRow("percent-encoded host") << host << none << "https://www.%65xample.com/" << true;
    const QStringList idn { QStringLiteral("https://bücher.example/") };
    QTest::newRow("idn: punycode of the entry") << idn << none << "https://xn--bcher-kva.example/" << true;
    QTest::newRow("idn: upper case") << idn << none << "https://B\u00dcCHER.example/" << true;
    QTest::newRow("idn: look-alike with Cyrillic")
        << QStringList { "https://apple.example/" } << none << "https://\u0430pple.example/" << false;
    QTest::newRow("ipv6: other notation")
        << QStringList { "http://[::1]/" } << none << "http://[0:0:0:0:0:0:0:1]/" << true;

    // Addresses without a host match no entry, not even an entry without a host.
    const QStringList file { QStringLiteral("file:///srv/kiosk/index.html") };
    QTest::newRow("file entry: about") << file << none << "about:blank" << false;
    QTest::newRow("file entry: data") << file << none << "data:text/html,hello" << false;
    QTest::newRow("file entry: javascript") << file << none << "javascript:alert(1)" << false;
    QTest::newRow("file entry: another file") << file << none << "file:///etc/passwd" << false;
    QTest::newRow("exact file entry: about") << none << file << "about:blank" << false;
    QTest::newRow("exact file entry: same file") << none << file << "file:///srv/kiosk/index.html" << false;
    QTest::newRow("no entries") << none << none << "https://www.example.com/" << false;
}

void tst_SiteAllowance::isPageAllowed()
{
    QFETCH(QStringList, domains);
    QFETCH(QStringList, exact);
    QFETCH(QString, address);
    QFETCH(bool, allowed);
    QList<Uri> allowedDomains;
    QList<Uri> allowedUris;
    for (const QString &text : std::as_const(domains))
        allowedDomains.append(Uri(text));
    for (const QString &text : std::as_const(exact))
        allowedUris.append(Uri(text));
    // The address as the browser reports it for the navigation.
    const Uri navigation = reportedAddress(QUrl(address));
    QCOMPARE(IsPageAllowed(navigation, allowedDomains, allowedUris), allowed);
}

namespace {
// IPv6 addresses compare as addresses: the engine writes an embedded IPv4 part as four numbers.
bool sameHost(const QString &a, const QString &b)
{
    if (a.startsWith(QLatin1Char('[')) && b.startsWith(QLatin1Char('[')))
        return QHostAddress(a.mid(1, a.size() - 2)).isEqual(QHostAddress(b.mid(1, b.size() - 2)));
    return a == b;
}
} // namespace

// Each address text of the table is handed to a real browser as a page's script would hand it; the
// host the rule computes from the address the browser reports is the table's host, and a text the
// table marks as refused does not navigate.
void tst_SiteAllowance::browserNavigatesToTheComparedHost()
{
    QuickHarness harness;
    auto *view = qobject_cast<Platform::WebView *>(
        harness.create("import VantorelKiosk.Viewers\nKioskWebView { width: 400; height: 300 }"));
    QVERIFY(view);
    QList<QUrl> started;
    connect(view, &Platform::WebView::navigationStarting, this,
        [&](Platform::WebView *, Platform::WebViewNavigationStartingEventArgs *args) {
            started.append(args->url());
            // Nothing leaves this machine: every navigation but the blank start page's is refused.
            args->cancel = args->url() != QUrl(QStringLiteral("about:blank"));
        });
    // A blank page as the base, so that "http:host" is read as an address of its own.
    view->navigate(QUrl(QStringLiteral("about:blank")));
    QVERIFY(
        waitFor([&] { return !view->isLoading() && view->source() == QUrl(QStringLiteral("about:blank")); }));

    QStringList mismatches;
    for (const WebHostCase &entry : webHostCases) {
        const QString address = QString::fromUtf16(entry.address);
        const QString expected = QString::fromUtf16(entry.host);
        started.clear();
        const QString literal
            = QString::fromUtf8(QJsonDocument(QJsonArray { address }).toJson(QJsonDocument::Compact));
        const QString outcome = runScript(view,
            QStringLiteral("(function(){ try { location.href = %1[0]; return 'ok'; } catch (e) { return "
                           "'refused'; } })()")
                .arg(literal))
                                    .toString();
        // The host the engine navigates to, in its own words; none when it refuses the text.
        QString engineHost;
        QString ruleHost;
        if (outcome == QLatin1String("ok")) {
            if (!waitFor([&] { return !started.isEmpty(); }, waitTimeoutMs)) {
                engineHost = QStringLiteral("(no navigation)");
            } else {
                const QUrl reported = started.first();
                engineHost = reported.host(QUrl::FullyEncoded).toLower();
                if (engineHost.contains(QLatin1Char(':')))
                    engineHost = QLatin1Char('[') + engineHost + QLatin1Char(']');
                ruleHost = webHost(reportedAddress(reported));
            }
        } else if (outcome != QLatin1String("refused")) {
            engineHost = QStringLiteral("(script failed)");
        }
        // The rule reads the reported address as the engine does, or allows it nowhere.
        if (!sameHost(engineHost, expected) || (!ruleHost.isEmpty() && ruleHost != expected))
            mismatches.append(QStringLiteral("%1 -> engine %2, rule %3, table %4")
                                  .arg(address, engineHost, ruleHost, expected));
    }
    for (const QString &line : std::as_const(mismatches))
        qWarning().noquote() << line;
    QVERIFY2(mismatches.isEmpty(), qPrintable(QStringLiteral("%1 addresses differ").arg(mismatches.size())));
    delete view;
}

KIOSK_BROWSER_TEST_MAIN(tst_SiteAllowance)
#include "tst_SiteAllowance.moc"

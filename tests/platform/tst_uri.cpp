/*
 * Checks how Uri parses, normalises and compares addresses. absoluteForms takes its rows from
 * absoluteForms_data, each pairing an input with the normalised address and host expected for it.
 * kinds covers which texts are taken as absolute or relative and which throw UriFormatException.
 * The last test compares pairs of addresses, where normalisation decides several outcomes. The
 * tests share no state, so their order does not matter.
 */
#include <QTest>

#include "platform/Exceptions.h"
#include "platform/Uri.h"

using namespace Platform;

class TestUri : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before absoluteForms, then runs that slot once for each row. Column names
    // and types must match the QFETCH lines there, or the fetch fails at run time.
    void absoluteForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("absolute");
        QTest::addColumn<QString>("host");
        QTest::newRow("plain") << "https://example.com/a"
                               << "https://example.com/a"
                               << "example.com";
        QTest::newRow("case") << "HTTPS://Example.COM/Path"
                              << "https://example.com/Path"
                              << "example.com";
        QTest::newRow("empty path") << "http://example.com"
                                    << "http://example.com/"
                                    << "example.com";
        // 80 is the default for http, so it is dropped; 8080 in the next row has to stay, though
        // host() leaves it out.
        QTest::newRow("default port") << "http://example.com:80/x"
                                      << "http://example.com/x"
                                      << "example.com";
        QTest::newRow("other port") << "http://example.com:8080/x"
                                    << "http://example.com:8080/x"
                                    << "example.com";
        QTest::newRow("space escaped") << "http://example.com/a b"
                                       << "http://example.com/a%20b"
                                       << "example.com";
        QTest::newRow("dot segments") << "http://example.com/a/../b"
                                      << "http://example.com/b"
                                      << "example.com";
        // Dot segments go as RFC 3986 removes them; empty segments are part of the path and stay.
        QTest::newRow("empty first segment") << "http://example.test//page?x=1"
                                             << "http://example.test//page?x=1"
                                             << "example.test";
        QTest::newRow("two empty segments") << "http://example.test///page"
                                            << "http://example.test///page"
                                            << "example.test";
        QTest::newRow("empty inner segment") << "http://example.test/a//b"
                                             << "http://example.test/a//b"
                                             << "example.test";
        // The single dot just goes, and the dot-dot takes b with it: /a/./b/../c becomes
        // /a/b/../c, then /a/c.
        QTest::newRow("dot and dot-dot") << "http://example.test/a/./b/../c"
                                         << "http://example.test/a/c"
                                         << "example.test";
        // A closing dot-dot removes b but leaves the slash before it, so the result is /a/ and not
        // /a.
        QTest::newRow("dot-dot at the end") << "http://example.test/a/b/.."
                                            << "http://example.test/a/"
                                            << "example.test";
        QTest::newRow("dot at the end") << "http://example.test/a/."
                                        << "http://example.test/a/"
                                        << "example.test";
        QTest::newRow("dots beside an empty segment") << "https://h/A/./b/../C"
                                                      << "https://h/A/C"
                                                      << "h";
        // The dot-dot removes the segment just before it, which is the empty one between the two
        // slashes, so a survives.
        QTest::newRow("dot-dot after an empty segment") << "http://example.test/a//../b"
                                                        << "http://example.test/a/b"
                                                        << "example.test";
        // Nothing lies above the root, so the extra dot-dot is dropped rather than refused.
        QTest::newRow("dot-dot above the root") << "http://example.test/../a"
                                                << "http://example.test/a"
                                                << "example.test";
        QTest::newRow("two levels up") << "http://example.test/a/b/c/./../../g"
                                       << "http://example.test/a/g"
                                       << "example.test";
        // %2F is not decoded before dots are removed: a%2F.. is one segment, not a followed by a
        // dot-dot.
        QTest::newRow("escaped slash is no separator") << "http://example.test/a%2F../b"
                                                       << "http://example.test/a%2F../b"
                                                       << "example.test";
        QTest::newRow("dots in a name") << "http://example.test/a/..b/c."
                                        << "http://example.test/a/..b/c."
                                        << "example.test";
        QTest::newRow("unicode host") << "http://bücher.example/"
                                      << "http://xn--bcher-kva.example/"
                                      << "xn--bcher-kva.example";
        // A path from the root counts as absolute without a scheme. It becomes a file address with
        // an empty host, hence the three slashes.
        QTest::newRow("local path") << "/srv/media/a b.mp4"
                                    << "file:///srv/media/a%20b.mp4"
                                    << "";
        QTest::newRow("query kept") << "https://example.com/?q=1&r=2"
                                    << "https://example.com/?q=1&r=2"
                                    << "example.com";
    }
    void absoluteForms()
    {
        QFETCH(QString, text);
        QFETCH(QString, absolute);
        QFETCH(QString, host);
        const Uri uri(text);
        QVERIFY(uri.isAbsoluteUri());
        QCOMPARE(uri.originalString(), text);
        QCOMPARE(uri.absoluteUri(), absolute);
        QCOMPARE(uri.host(), host);
    }

    void kinds()
    {
        QVERIFY_THROWS_EXCEPTION(UriFormatException, Uri(QStringLiteral("example.com")));
        QVERIFY_THROWS_EXCEPTION(UriFormatException, Uri(QStringLiteral("http://")));
        QVERIFY_THROWS_EXCEPTION(
            UriFormatException, Uri(QStringLiteral("https://example.com"), UriKind::Relative));

        const Uri relative(QStringLiteral("pages/a.html"), UriKind::RelativeOrAbsolute);
        QVERIFY(!relative.isAbsoluteUri());
        QCOMPARE(relative.originalString(), QStringLiteral("pages/a.html"));
        QCOMPARE(relative.host(), QString());
        // A relative address has no absolute form to return, so this throws, whereas host() just
        // gives an empty string.
        QVERIFY_THROWS_EXCEPTION(UriFormatException, relative.absoluteUri());

        QVERIFY(Uri(QStringLiteral("https://example.com"), UriKind::RelativeOrAbsolute).isAbsoluteUri());
        QVERIFY(!Uri::tryCreate(QStringLiteral("example.com"), UriKind::Absolute));
        QVERIFY(Uri().isNull());
        // An empty text still makes a value, a relative one, unlike the default-built Uri above,
        // which is null.
        const Uri empty(QString(), UriKind::RelativeOrAbsolute);
        QVERIFY(!empty.isNull());
        QVERIFY(!empty.isAbsoluteUri());
        QCOMPARE(empty.toString(), QString());
    }

    // Fragment and user info do not count; scheme, path case, query and empty segments do.
    // Differences in host case are gone after normalisation.
    void equalityIgnoresFragmentAndUserInfo()
    {
        QCOMPARE(
            Uri(QStringLiteral("https://example.com/a#top")), Uri(QStringLiteral("https://example.com/a")));
        QCOMPARE(Uri(QStringLiteral("https://user:pw@example.com/a")),
            Uri(QStringLiteral("HTTPS://EXAMPLE.com/a")));
        QVERIFY(
            Uri(QStringLiteral("https://example.com/a")) != Uri(QStringLiteral("https://example.com/a?x")));
        QVERIFY(Uri(QStringLiteral("https://example.com/a")) != Uri(QStringLiteral("http://example.com/a")));
        QVERIFY(Uri(QStringLiteral("https://example.com/a")) != Uri(QStringLiteral("https://example.com/A")));
        QVERIFY(Uri(QStringLiteral("http://example.test/page?x=1"))
            != Uri(QStringLiteral("http://example.test//page?x=1")));
        QVERIFY(Uri(QStringLiteral("http://example.test/a/b"))
            != Uri(QStringLiteral("http://example.test/a//b")));
        // Both sides reduce to /a/b before they are compared.
        QCOMPARE(Uri(QStringLiteral("http://example.test/a/./b")),
            Uri(QStringLiteral("http://example.test/a/c/../b")));
    }
};

QTEST_GUILESS_MAIN(TestUri)

#include "tst_uri.moc"

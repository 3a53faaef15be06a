/*
 * Checks the content records and the JSON they are stored as: which setters notify, how the
 * display name falls back, which members are written and how texts are read. Many tests write
 * records through ContentJson and read them back, while others feed it hand-written text, where
 * the ContentKind argument decides the class built. Other readers share these texts, so keys and
 * number forms are compared exactly. Malformed input has to end in an exception, not in a partly
 * filled list.
 */
#include <QTest>

#include "DataModel/ContentJson.h"
#include "DataModel/KioskContent.h"

#include "platform/Exceptions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>

#include <cmath>
#include <limits>

using namespace VantorelKiosk::DataModel;
using Platform::Uri;

namespace {
// Text that does not parse, or is not an object, gives an empty object, so a failed write shows up
// as missing members.
QJsonObject parseObject(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// Everything that is stored of a site, for comparing two lists read from different texts.
QString siteSummary(const Site &s)
{
    // One joined string lets a failed comparison print both sites in full. Of the colours, only
    // the background's A and the foreground's R take part.
    return QStringList { s.addressText(), s.title(), QString::number(s.background().A),
        QString::number(s.foreground().R), s.fontFamily(), QString::number(s.radius()),
        s.restrictToUrl() ? "r" : "-", s.type(), s.displayName() }
        .join(QLatin1Char('|'));
}
} // namespace

class TestRecords : public QObject
{
    Q_OBJECT
private slots:
    void notificationRules()
    {
        ImageContent image(QStringLiteral("/data/imageFolder/a.jpg"), QStringLiteral("a.jpg"), QString());
        QSignalSpy changes(&image, &KioskContent::PropertyChanged);
        image.setSelected(false); // unchanged value: still notifies
        image.setSelected(false);
        image.setFileName(QStringLiteral("a.jpg"));
        image.setDisplayName(QStringLiteral("Affiche"));
        image.setPath(QStringLiteral("/elsewhere"));
        image.setType(QStringLiteral("Video"));
        image.setThumbnailPath(QStringLiteral("/thumbs/a.png"));
        QStringList names;
        for (const auto &args : changes) {
            // The signal carries the record itself as a QObject pointer, followed by the property
            // name.
            QCOMPARE(args.at(0).value<QObject *>(), &image);
            names << args.at(1).toString();
        }
        // Seven setter calls give four notifications: the path, type and thumbnail setters are
        // silent, while the selection and file name notify even for an unchanged value.
        QCOMPARE(names, (QStringList { "Selected", "Selected", "FileName", "DisplayName" }));
    }

    void displayNameFallsBackToFileName()
    {
        ImageContent image(QStringLiteral("/p/a.jpg"), QStringLiteral("a.jpg"), QStringLiteral("/t/a.png"));
        QCOMPARE(image.displayName(), QStringLiteral("a.jpg"));
        // The fallback is written out as if it had been set; the record does not write null for a
        // missing display name.
        QCOMPARE(parseObject(ContentJson::writeRecord(image)).value("DisplayName").toString(),
            QStringLiteral("a.jpg"));
        image.setDisplayName(QStringLiteral("Affiche"));
        QCOMPARE(image.displayName(), QStringLiteral("Affiche"));
        // An empty display name counts as none, just like a null one.
        image.setDisplayName(QStringLiteral(""));
        QCOMPARE(image.displayName(), QStringLiteral("a.jpg"));

        // Read back, the display name is explicit and no longer follows the file name.
        image.setDisplayName(QString());
        const ContentList one { std::make_shared<ImageContent>(
            QStringLiteral("/p/b.jpg"), QStringLiteral("b.jpg"), QString()) };
        const auto list = ContentJson::readList(ContentJson::writeList(&one), ContentKind::ImageContent);
        const auto read = list->atAs<ImageContent>(0);
        // The list was written with "b.jpg" as the display name, so renaming the file to c.jpg no
        // longer changes it.
        read->setFileName(QStringLiteral("c.jpg"));
        QCOMPARE(read->displayName(), QStringLiteral("b.jpg"));
    }

    void recordObjects()
    {
        KioskCategory category;
        category.setName(QStringLiteral("Expositions"));
        category.Children->append(std::make_shared<PdfContent>(
            QStringLiteral("/p/x.pdf"), QStringLiteral("x.pdf"), QString(), true));
        const QJsonObject object = parseObject(ContentJson::writeRecord(category));
        // QJsonObject returns its keys sorted, so this checks which members exist, not the order
        // in which they are written.
        QCOMPARE(object.keys(),
            (QStringList { "Children", "DisplayName", "FileName", "Name", "Path", "ThumbnailPath", "Type" }));
        // Unset texts are written as JSON null. A member left out would read as undefined, for
        // which isNull() is false, so the check also proves its presence.
        for (const char *member : { "Type", "Path", "FileName", "DisplayName", "ThumbnailPath" })
            QVERIFY2(object.value(QLatin1String(member)).isNull(), member);
        // A child is written in full with the members of its own class, here AuthorizePrint.
        const QJsonObject pdf = object.value("Children").toArray().at(0).toObject();
        QCOMPARE(pdf.value("Type").toString(), QStringLiteral("Pdf"));
        QCOMPARE(pdf.value("AuthorizePrint").toBool(), true);

        Site site(Uri(QStringLiteral("HTTPS://Musee.Example.org")), QStringLiteral("Musée"));
        const QJsonObject siteObject = parseObject(ContentJson::writeRecord(site));
        // The display address is computed on request and is not among the stored members.
        QCOMPARE(siteObject.keys(),
            (QStringList { "Address", "Background", "DisplayName", "FileName", "FontFamily", "Foreground",
                "Path", "Radius", "RestrictToUrl", "ThumbnailPath", "Title", "Type" }));
        // The address is kept as typed; DisplayAddress gives the normalised form.
        QCOMPARE(siteObject.value("Address").toString(), QStringLiteral("HTTPS://Musee.Example.org"));
        QCOMPARE(site.displayAddress(), QStringLiteral("https://musee.example.org/"));
        // A background that was never set has alpha 0, so it is fully transparent.
        QCOMPARE(siteObject.value("Background").toObject().value("A").toInt(), 0);
    }

    void taggedAndPlainSiteListsReadEqual()
    {
        ContentList sites;
        auto first = std::make_shared<Site>(Uri(QStringLiteral("https://a.example/")), QStringLiteral("A"));
        first->setBackground(Color::fromArgb(255, 10, 20, 30));
        first->setForeground(Color::fromArgb(128, 1, 2, 3));
        first->setFontFamily(QStringLiteral("Lato"));
        first->setRadius(12.5);
        first->setRestrictToUrl(true);
        sites.append(first);
        // The second site keeps the defaults for colours, font and radius, so unset members go
        // through both forms too.
        sites.append(
            std::make_shared<Site>(Uri(QStringLiteral("http://b.example/path?q=1")), QStringLiteral("B")));

        const QString tagged = ContentJson::writeTaggedList(&sites);
        const QString plain = ContentJson::writeList(&sites);
        // "$type" stands first in the list object and in every object inside it.
        const QRegularExpression objectStart(QStringLiteral("\\{\"([^\"]*)\""));
        auto it = objectStart.globalMatch(tagged);
        int objects = 0;
        while (it.hasNext()) {
            QCOMPARE(it.next().captured(1), QStringLiteral("$type"));
            ++objects;
        }
        // One object for the list, then three for each of the two sites: the site itself and its
        // two colours, 7 in all.
        QCOMPARE(objects, 1 + 2 * 3);
        QVERIFY(tagged.startsWith(QLatin1String("{\"$type\":")));
        QVERIFY(tagged.contains(QLatin1String("\"$values\":[")));

        // The caller does not say which form the text has; readList() tells them apart itself.
        const auto fromTagged = ContentJson::readList(tagged, ContentKind::Site);
        const auto fromPlain = ContentJson::readList(plain, ContentKind::Site);
        QCOMPARE(fromTagged->size(), 2);
        QCOMPARE(fromPlain->size(), 2);
        for (int i = 0; i < 2; ++i) {
            // Both results are compared with the original sites and not with each other, so a
            // mistake common to both readers would still show.
            QCOMPARE(siteSummary(*fromTagged->atAs<Site>(i)), siteSummary(*sites.atAs<Site>(i)));
            QCOMPARE(siteSummary(*fromPlain->atAs<Site>(i)), siteSummary(*sites.atAs<Site>(i)));
        }
    }

    void readingMembers()
    {
        // A missing "Type" keeps the constructor's kind word; a plain record has none.
        const auto site = ContentJson::readList(
            QStringLiteral("[{\"Address\":\"https://x.example\",\"Title\":\"X\"}]"), ContentKind::Site)
                              ->atAs<Site>(0);
        QCOMPARE(site->type(), QStringLiteral("Site"));
        QCOMPARE(site->addressText(), QStringLiteral("https://x.example"));
        QVERIFY(ContentJson::readRecord(QStringLiteral("{\"FileName\":\"a.jpg\"}"))->type().isNull());
        // The element's "Type" does not choose the class; null members become none; unknown ones are skipped.
        const auto image = ContentJson::readList(
            QStringLiteral(
                "[{\"Type\":\"Video\",\"FileName\":null,\"Path\":\"\",\"$type\":\"x\",\"Extra\":1}]"),
            ContentKind::ImageContent)
                               ->at(0);
        // The requested kind decides the class, while the "Video" from the text is only kept as
        // the type.
        QVERIFY(qobject_cast<ImageContent *>(image.get()));
        QCOMPARE(image->type(), QStringLiteral("Video"));
        QVERIFY(image->fileName().isNull());
        // Null and empty texts stay distinct: the file name given as null reads as a null string,
        // the path given as "" as an empty one.
        QVERIFY(!image->path().isNull());
        QVERIFY(image->path().isEmpty());
        // A relative address reads, but has no display address.
        const auto relative
            = ContentJson::readList(QStringLiteral("[{\"Address\":\"pages/a.html\"}]"), ContentKind::Site)
                  ->atAs<Site>(0);
        QCOMPARE(relative->addressText(), QStringLiteral("pages/a.html"));
        QVERIFY_THROWS_EXCEPTION(Platform::UriFormatException, relative->displayAddress());
        // JSON null as a whole yields no list.
        QVERIFY(!ContentJson::readList(QStringLiteral("null"), ContentKind::ImageContent));
        // An empty array gives a list with no entries, unlike JSON null, which gives no list at
        // all.
        QCOMPARE(ContentJson::readList(QStringLiteral("[]"), ContentKind::PdfContent)->size(), 0);
    }

    void coloursAndNumbers()
    {
        const Color blue = ContentJson::readColor(QStringLiteral("{\"A\":255,\"R\":0,\"G\":0,\"B\":255}"));
        QCOMPARE(blue, Color::fromArgb(255, 0, 0, 255));
        // The order of the colour members does not matter on reading.
        QCOMPARE(ContentJson::readColor(QStringLiteral("{\"B\":255,\"G\":0,\"A\":255,\"R\":0}")), blue);
        QCOMPARE(ContentJson::readColor(ContentJson::writeColor(Color::fromArgb(1, 2, 3, 4))),
            Color::fromArgb(1, 2, 3, 4));
        QCOMPARE(ContentJson::readNumber(ContentJson::writeNumber(12.5)), 12.5);
        QCOMPARE(ContentJson::readNumber(QStringLiteral("6")), 6.0);
        QCOMPARE(ContentJson::writeNumber(6), QStringLiteral("6"));
    }

    // Non-finite numbers as the strings other readers of these settings take back, large whole
    // numbers with an exponent, everything else as before.
    void numberForms_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "\"NaN\"";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "\"Infinity\"";
        QTest::newRow("negative infinity") << -std::numeric_limits<double>::infinity() << "\"-Infinity\"";
        QTest::newRow("large whole") << 1.2345678901234568E+20 << "1.2345678901234568E+20";
        // Whole numbers switch to the exponent form at 1E+15; the next row, one less, still has
        // all its 15 digits.
        QTest::newRow("first with exponent") << 1e15 << "1E+15";
        QTest::newRow("last without exponent") << 999999999999999.0 << "999999999999999";
        // The literal is 2^53 + 1, which no double can hold. It is rounded to 9007199254740992,
        // and that is the number written.
        QTest::newRow("beyond 2^53") << 9007199254740993.0 << "9.007199254740992E+15";
        QTest::newRow("negative, three exponent digits") << -1e300 << "-1E+300";
        QTest::newRow("whole") << 6.0 << "6";
        QTest::newRow("fraction") << 12.5 << "12.5";
        // Small fractions take a lower-case e and at least two exponent digits, unlike the form
        // for large whole numbers.
        QTest::newRow("small") << 1e-5 << "1e-05";
    }
    void numberForms()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        // NaN is not equal to itself, so a plain comparison would fail the first row.
        const auto same = [](double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; };
        QCOMPARE(ContentJson::writeNumber(value), text);
        QVERIFY(same(ContentJson::readNumber(text), value));

        // The same number as a site's radius, in both list forms.
        auto list = std::make_shared<ContentList>();
        auto site = std::make_shared<Site>(Uri(QStringLiteral("https://example.test/")), QStringLiteral("t"));
        site->setRadius(value);
        list->append(site);
        for (const QString &json :
            { ContentJson::writeList(list.get()), ContentJson::writeTaggedList(list.get()) }) {
            // The expected text already includes the quotes of the non-finite forms, so it has to
            // follow the colon directly in both list forms.
            QVERIFY2(json.contains(QStringLiteral("\"Radius\":") + text), qPrintable(json));
            const auto read = ContentJson::readList(json, ContentKind::Site);
            QVERIFY(same(read->atAs<Site>(0)->radius(), value));
        }
    }

    void textsAreEscapedAsBefore()
    {
        // Mixes a quote, a backslash, a slash, control characters, accented and currency signs,
        // and a character that needs a surrogate pair in UTF-16.
        auto image = std::make_shared<ImageContent>(
            QStringLiteral("p"), QString::fromUtf8("a\"\\/\x01\n\té\u20ac\U0001F600"), QString());
        const QString json = ContentJson::writeRecord(*image);
        // The record writer has to match, character for character, what Qt's compact writer makes
        // of the same object.
        QCOMPARE(json,
            QString::fromUtf8(QJsonDocument(ContentJson::toObject(*image)).toJson(QJsonDocument::Compact)));
        QCOMPARE(ContentJson::readRecord(json, ContentKind::ImageContent)->fileName(), image->fileName());
    }

    void malformedTextIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        // The kind travels as an int and is cast back in the test, so the enum itself needs no
        // column type.
        QTest::addColumn<int>("kind");
        QTest::newRow("not json") << "[{" << int(ContentKind::ImageContent);
        // An object in place of an array counts as a list only if it holds "$values".
        QTest::newRow("object without values") << "{\"$type\":\"x\"}" << int(ContentKind::Site);
        QTest::newRow("number for a list") << "3" << int(ContentKind::Site);
        QTest::newRow("entry not an object") << "[\"a.jpg\"]" << int(ContentKind::ImageContent);
        // A string is not converted to a number just because it holds digits, and the "nan" in the
        // next row fails on its case: numberForms() shows that "NaN" is read.
        QTest::newRow("text as number") << "[{\"Radius\":\"12\"}]" << int(ContentKind::Site);
        QTest::newRow("other text as number") << "[{\"Radius\":\"nan\"}]" << int(ContentKind::Site);
        // Null is fine for text members, as readingMembers() shows, but a boolean has no empty
        // state to take.
        QTest::newRow("null boolean") << "[{\"AuthorizePrint\":null}]" << int(ContentKind::PdfContent);
        // A colour component has to be a whole number from 0 to 255; 256 is refused, not wrapped
        // or clamped, and 1.5 is not rounded.
        QTest::newRow("colour out of range") << "[{\"Background\":{\"A\":256}}]" << int(ContentKind::Site);
        QTest::newRow("colour fraction") << "[{\"Foreground\":{\"R\":1.5}}]" << int(ContentKind::Site);
        QTest::newRow("number as text") << "[{\"FileName\":3}]" << int(ContentKind::VideoContent);
        // A scheme without a host is refused while reading, whereas the relative address in
        // readingMembers() is accepted.
        QTest::newRow("bad address") << "[{\"Address\":\"http://\"}]" << int(ContentKind::Site);
    }
    void malformedTextIsRefused()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        // Exceptions derived from FormatException pass this check too.
        QVERIFY_THROWS_EXCEPTION(Platform::FormatException, ContentJson::readList(text, ContentKind(kind)));
    }
};

// The guiless main creates only a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(TestRecords)

#include "tst_records.moc"

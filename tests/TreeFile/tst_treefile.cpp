/*
 * Pins down how a category tree is turned into XML and back by WriteTreeFile and ReadTreeFile,
 * down to single bytes. Most tests wrap a piece of XML with document(), read it and compare the
 * text dumpList() makes of the records, or write records and compare the bytes. Others check that
 * bad input ends in a FormatException, that the reader and the writer hold to the same limits, and
 * that a second write gives the same bytes as the first. The tests share no state beyond the
 * constants and helpers at the top. Two of them take their input from folders named by build
 * macros.
 */
#include <QTest>

#include "DataModel/TreeFile.h"
#include "DataModel/TreeFileXml.h"

#include "platform/Exceptions.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cmath>

using namespace VantorelKiosk::DataModel;
using Platform::Uri;

namespace {

// Declares the two namespaces the format needs: the default one for the records and "i" for the
// nil and type marks. Tests chop the final ">" off to build the self-closing root of an empty or
// absent list.
const QByteArray rootStart
    = "<ArrayOfKioskContent xmlns=\"http://schemas.datacontract.org/2004/07/"
      "VantorelKiosk.DataModel\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">";
const QByteArray rootEnd = "</ArrayOfKioskContent>";
const QByteArray colorNs = "http://schemas.datacontract.org/2004/07/Windows.UI";

// The body stands inside the root, so it can use the "i" prefix and unprefixed record names
// without declaring them.
QByteArray document(const QByteArray &body)
{
    return rootStart + body + rootEnd;
}

// Keeps a null text apart from an empty one: null gives the bare word, an empty text gives two
// quotes.
QString quoted(const QString &text)
{
    return text.isNull() ? QStringLiteral("null") : u'"' + text + u'"';
}

// Two hex digits per component, alpha first and padded with zeros: A 255, R 1, G 2, B 3 gives
// #ff010203.
QString argb(const Color &c)
{
    return QStringLiteral("#%1%2%3%4")
        .arg(c.A, 2, 16, QLatin1Char('0'))
        .arg(c.R, 2, 16, QLatin1Char('0'))
        .arg(c.G, 2, 16, QLatin1Char('0'))
        .arg(c.B, 2, 16, QLatin1Char('0'));
}

// Declared ahead because records and lists dump each other: a category dumps its Children, and a
// list dumps its entries.
QString dumpList(const ContentList *list);

// A compact text of everything the reader stored: the fields that are not empty, each category's
// Children (also when none), and each extension element with its position.
QString dumpRecord(const KioskContentPtr &record)
{
    if (!record)
        return QStringLiteral("null");
    QStringList fields;
    // Leaves out null texts only. An empty text still prints as a pair of quotes, so a dump shows
    // whether the file had a nil or an empty element.
    const auto text = [&](const char *name, const QString &value) {
        if (!value.isNull())
            fields << QLatin1String(name) + u'=' + quoted(value);
    };
    // Takes the stored value, so that the dump shows whether a display name was read at all.
    text("DisplayName", record->storedDisplayName());
    text("FileName", record->fileName());
    text("Path", record->path());
    text("ThumbnailPath", record->thumbnailPath());
    text("Type", record->type());
    if (auto *pdf = qobject_cast<PdfContent *>(record.get())) {
        if (pdf->authorizePrint())
            fields << QStringLiteral("AuthorizePrint");
    }
    if (auto *category = qobject_cast<KioskCategory *>(record.get())) {
        // Printed for every category, because "null" and "[]" are different results of reading.
        fields << QStringLiteral("Children=") + dumpList(category->Children.get());
        text("Name", category->name());
    }
    if (auto *site = qobject_cast<Site *>(record.get())) {
        if (!site->address().isNull())
            fields << QStringLiteral("Address=") + quoted(site->address().originalString());
        if (site->background() != Color())
            fields << QStringLiteral("Background=") + argb(site->background());
        text("FontFamily", site->fontFamily());
        if (site->foreground() != Color())
            fields << QStringLiteral("Foreground=") + argb(site->foreground());
        // Negative zero equals 0, so only its sign bit tells it from the default that is left out.
        // NaN differs from 0 and is printed too.
        if (site->radius() != 0 || std::signbit(site->radius()))
            fields << QStringLiteral("Radius=") + TreeXml::formatDouble(site->radius());
        if (site->restrictToUrl())
            fields << QStringLiteral("RestrictToUrl");
        text("Title", site->title());
    }
    // The position is the index of the last member read before the element, counted from
    // DisplayName as 0, or -1 if none came before. "ext:FileName@2" thus stands behind Path, whose
    // index is 2.
    for (const ExtensionElement &element : record->ExtensionData)
        fields << QStringLiteral("ext:%1@%2").arg(element.name).arg(element.position);
    return KioskContent::kindName(record->kind()) + u'{' + fields.join(u' ') + u'}';
}

QString dumpList(const ContentList *list)
{
    if (!list)
        return QStringLiteral("null");
    QStringList entries;
    for (const KioskContentPtr &entry : *list)
        entries << dumpRecord(entry);
    return u'[' + entries.join(QStringLiteral(", ")) + u']';
}

// A new KioskCategory already owns an empty Children list, so children can be appended at once. A
// null child is allowed and becomes a null entry.
std::shared_ptr<KioskCategory> category(const QString &name, std::initializer_list<KioskContentPtr> children)
{
    auto result = std::make_shared<KioskCategory>();
    result->setName(name);
    for (const auto &child : children)
        result->Children->append(child);
    return result;
}

std::shared_ptr<Site> site()
{
    auto result = std::make_shared<Site>(
        Uri(QStringLiteral("HTTPS://Example.COM:443/a b?q=é")), QStringLiteral("Exemple & co"));
    result->setBackground(Color::fromArgb(255, 1, 2, 3));
    // Alpha 0 with other components set: the dump must show #00ff8000, so a transparent colour may
    // not lose its red and green.
    result->setForeground(Color::fromArgb(0, 255, 128, 0));
    result->setFontFamily(QStringLiteral("Lato"));
    result->setRadius(12.5);
    result->setRestrictToUrl(true);
    return result;
}

} // namespace

class TreeFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyAndAbsentRoot()
    {
        ContentList empty;
        // An empty list is a root that closes itself, without any mark.
        QCOMPARE(WriteTreeFile(&empty), rootStart.chopped(1) + "/>");
        const ContentListPtr read = ReadTreeFile(WriteTreeFile(&empty));
        QVERIFY(read);
        QCOMPARE(read->size(), 0);

        const QByteArray absent = WriteTreeFile(nullptr);
        // No list at all is a root marked nil, and it reads back as a null pointer rather than as
        // an empty list.
        QCOMPARE(absent, rootStart.chopped(1) + " i:nil=\"true\"/>");
        QVERIFY(!ReadTreeFile(absent));
    }

    // Golden bytes of a small tree: nesting, every kind, null entry, nil and empty texts, colours.
    void goldenSmallTree()
    {
        auto picture = std::make_shared<ImageContent>(QStringLiteral("/data/imageFolder/a.jpg"),
            QStringLiteral("a.jpg"), QStringLiteral("/data/thumbs/a.png"));
        auto pdf = std::make_shared<PdfContent>(
            QStringLiteral("/data/pdfFolder/doc.pdf"), QStringLiteral("doc.pdf"), QString(), false);
        pdf->setDisplayName(QStringLiteral("Guide"));
        // The file name is empty, not null, so DisplayName and FileName are both written as empty
        // texts, while the null path is written as nil and is missing from the dump.
        auto video = std::make_shared<VideoContent>(QString(), QStringLiteral(""), QString());
        auto empty = std::make_shared<KioskCategory>();
        // Takes away the list the constructor made. This category must come back with
        // Children=null, while "Vide" above comes back with an empty list.
        empty->Children.reset();
        ContentList root { category(QStringLiteral("Musée"),
                               { picture, pdf, category(QStringLiteral("Vide"), {}) }),
            site(), video, nullptr, empty };

        QFile golden(QStringLiteral(TREEFILE_GOLDEN_DIR "/small-tree.xml"));
        // After a deliberate change of the form, TREEFILE_UPDATE_GOLDEN=1 writes the new bytes (review them).
        if (qEnvironmentVariableIsSet("TREEFILE_UPDATE_GOLDEN")) {
            // With the variable set, the byte comparison below compares the writer with itself.
            // The dump after it still checks the new file against a fixed text.
            QVERIFY(golden.open(QIODevice::WriteOnly));
            golden.write(WriteTreeFile(&root));
            golden.close();
        }
        QVERIFY(golden.open(QIODevice::ReadOnly));
        const QByteArray expected = golden.readAll();
        QCOMPARE(WriteTreeFile(&root), expected);
        // Reads the stored bytes rather than fresh ones, so the reader is held to the form on disk
        // even if the writer changes.
        QCOMPARE(dumpList(ReadTreeFile(expected).get()),
            QStringLiteral(
                "[KioskCategory{Children=[ImageContent{DisplayName=\"a.jpg\" FileName=\"a.jpg\" "
                "Path=\"/data/imageFolder/a.jpg\" ThumbnailPath=\"/data/thumbs/a.png\" Type=\"Image\"}, "
                "PdfContent{DisplayName=\"Guide\" FileName=\"doc.pdf\" Path=\"/data/pdfFolder/doc.pdf\" "
                "Type=\"Pdf\"}, KioskCategory{Children=[] Name=\"Vide\"}] Name=\"Musée\"}, "
                "Site{Type=\"Site\" Address=\"https://example.com/a%20b?q=%C3%A9\" Background=#ff010203 "
                "FontFamily=\"Lato\" Foreground=#00ff8000 Radius=12.5 RestrictToUrl Title=\"Exemple & co\"}, "
                "VideoContent{DisplayName=\"\" FileName=\"\" Type=\"Video\"}, null, "
                "KioskCategory{Children=null}]"));
    }

    void roundTripOfEveryKind()
    {
        auto plain = std::make_shared<KioskContent>();
        // An XML parser turns a raw carriage return and line feed into a single line feed, so the
        // text survives only if the writer puts the carriage return as a character reference.
        plain->setFileName(QStringLiteral("line\r\nbreak\ttab <&> \"'"));
        plain->setPath(QStringLiteral(""));
        plain->setType(QStringLiteral("Autre"));
        auto pdf = std::make_shared<PdfContent>(
            QStringLiteral("p"), QStringLiteral("f.pdf"), QStringLiteral("t"), true);
        // A relative address has no scheme or host to bring into canonical form and must come back
        // letter for letter.
        auto relative = std::make_shared<Site>(
            Uri(QStringLiteral("pages/index.html"), Platform::UriKind::Relative), QString());
        relative->setRadius(-std::numeric_limits<double>::infinity());
        auto noAddress = std::make_shared<Site>(Uri(), QStringLiteral("t"));
        // NaN equals nothing, itself included, so the round trip can be checked only through its
        // text in the dump.
        noAddress->setRadius(std::numeric_limits<double>::quiet_NaN());
        auto emoji
            = std::make_shared<VideoContent>(QStringLiteral("v"), QStringLiteral("clip 🎬.mp4"), QString());
        ContentList root { plain,
            std::make_shared<ImageContent>(QStringLiteral("i"), QStringLiteral("i.jpg"), QString()), emoji,
            pdf, category(QStringLiteral("c"), { category(QStringLiteral("d"), { site(), nullptr }) }),
            relative, noAddress };

        const QByteArray first = WriteTreeFile(&root);
        const ContentListPtr read = ReadTreeFile(first);
        QCOMPARE(dumpList(read.get()),
            QStringLiteral(
                "[KioskContent{DisplayName=\"line\r\nbreak\ttab <&> \"'\" "
                "FileName=\"line\r\nbreak\ttab <&> \"'\" Path=\"\" Type=\"Autre\"}, "
                "ImageContent{DisplayName=\"i.jpg\" FileName=\"i.jpg\" Path=\"i\" Type=\"Image\"}, "
                "VideoContent{DisplayName=\"clip 🎬.mp4\" FileName=\"clip 🎬.mp4\" Path=\"v\" "
                "Type=\"Video\"}, "
                "PdfContent{DisplayName=\"f.pdf\" FileName=\"f.pdf\" Path=\"p\" ThumbnailPath=\"t\" "
                "Type=\"Pdf\" AuthorizePrint}, "
                "KioskCategory{Children=[KioskCategory{Children=[Site{Type=\"Site\" "
                "Address=\"https://example.com/a%20b?q=%C3%A9\" Background=#ff010203 "
                "FontFamily=\"Lato\" Foreground=#00ff8000 Radius=12.5 RestrictToUrl "
                "Title=\"Exemple & co\"}, null] Name=\"d\"}] Name=\"c\"}, "
                "Site{Type=\"Site\" Address=\"pages/index.html\" Radius=-INF}, "
                "Site{Type=\"Site\" Radius=NaN Title=\"t\"}]"));
        QVERIFY(read->atAs<Site>(6)->address().isNull());
        // The dump leaves out defaults and tells nothing about the form of the file; writing the
        // read records again must give the same bytes as well.
        QCOMPARE(WriteTreeFile(read.get()), first);
    }

    void displayNameIsStoredFromFileName()
    {
        ContentList root { std::make_shared<ImageContent>(QString(), QStringLiteral("a.jpg"), QString()),
            std::make_shared<KioskContent>() };
        const QByteArray bytes = WriteTreeFile(&root);
        // The record was given no display name, so the file name is written in its place. Without
        // a file name both elements are nil, as the next check shows.
        QVERIFY(bytes.contains("<DisplayName>a.jpg</DisplayName><FileName>a.jpg</FileName>"));
        QVERIFY(bytes.contains("<KioskContent><DisplayName i:nil=\"true\"/><FileName i:nil=\"true\"/>"));

        const ContentListPtr read = ReadTreeFile(bytes);
        const KioskContentPtr picture = read->at(0);
        QCOMPARE(picture->storedDisplayName(), QStringLiteral("a.jpg"));
        // After reading, the display name is a stored value of its own. A new file name no longer
        // changes it: the file name is now b.jpg and the display name stays a.jpg.
        picture->setFileName(QStringLiteral("b.jpg"));
        QCOMPARE(picture->displayName(), QStringLiteral("a.jpg"));
    }

    void read_data()
    {
        // Each row holds the XML inside the root and the dump expected for it. Fields that stay
        // null or at their default do not appear in the dump.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");

        QTest::newRow("missing Children stays none")
            << QByteArray("<KioskContent i:type=\"KioskCategory\"><Name>n</Name></KioskContent>")
            << "[KioskCategory{Children=null Name=\"n\"}]";
        QTest::newRow("nil Children is none, empty Children an empty list")
            << QByteArray("<KioskContent i:type=\"KioskCategory\"><Children i:nil=\"true\"/></KioskContent>"
                          "<KioskContent i:type=\"KioskCategory\"><Children/></KioskContent>")
            << "[KioskCategory{Children=null}, KioskCategory{Children=[]}]";
        // The Type element is only a text. Without an i:type mark the record stays a plain
        // KioskContent, even if the text says "Image".
        QTest::newRow("no type mark is a plain record")
            << QByteArray("<KioskContent><Type>Image</Type></KioskContent>")
            << "[KioskContent{Type=\"Image\"}]";
        QTest::newRow("type mark alone decides the kind") << QByteArray(
            "<KioskContent i:type=\"ImageContent\"><Type>Video</Type></KioskContent>"
            "<KioskContent i:type=\"VideoContent\"/>") << "[ImageContent{Type=\"Video\"}, VideoContent{}]";
        // The mark is a qualified name, so its prefix is looked up: "d" leads to the same
        // namespace as the default one and the kind is found. The "1" is the other XML form of
        // true.
        QTest::newRow("type mark through another prefix") << QByteArray(
            "<KioskContent xmlns:d=\"http://schemas.datacontract.org/2004/07/VantorelKiosk.DataModel\" "
            "i:type=\"d:PdfContent\"><AuthorizePrint>1</AuthorizePrint></KioskContent>"
            "<KioskContent i:type=\"KioskContent\"/>") << "[PdfContent{AuthorizePrint}, KioskContent{}]";
        // The mark i:nil="false" counts as no mark, so the text "x" is read.
        QTest::newRow("empty text versus nil")
            << QByteArray("<KioskContent><DisplayName></DisplayName><FileName/><Path i:nil=\"true\"/>"
                          "<ThumbnailPath i:nil=\"false\">x</ThumbnailPath></KioskContent>")
            << "[KioskContent{DisplayName=\"\" FileName=\"\" ThumbnailPath=\"x\"}]";
        // A nil display name is not filled from the file name on reading, hence no DisplayName in
        // the dump.
        QTest::newRow("empty file name after a nil display name")
            << QByteArray("<KioskContent><DisplayName i:nil=\"true\"/><FileName></FileName></KioskContent>")
            << "[KioskContent{FileName=\"\"}]";
        QTest::newRow("null entry") << QByteArray("<KioskContent i:nil=\"true\"/>") << "[null]";
        // Only a KioskContent element in the right namespace is an entry. "Other" goes together
        // with the record inside it, ImageContent is a kind and not an element name, and the third
        // has a foreign namespace, so one of the four is left.
        QTest::newRow("other elements in a list are dropped") << QByteArray(
            "<Other><KioskContent/></Other><ImageContent/><KioskContent xmlns=\"urn:x\"/>"
            "<KioskContent i:type=\"ImageContent\"/>") << "[ImageContent{}]";
        // Members are matched in the order they are written in. After Path, index 2, the place of
        // FileName, index 1, has passed, so the element is kept as an extension and the file name
        // stays null.
        QTest::newRow("out-of-order member becomes an extension element")
            << QByteArray("<KioskContent "
                          "i:type=\"ImageContent\"><Path>p</Path><FileName>f</FileName></KioskContent>")
            << "[ImageContent{Path=\"p\" ext:FileName@2}]";
        // Extra comes before any member and gets -1. The second DisplayName comes after index 0
        // has been read, and the foreign Type does not match by namespace, so both get 0.
        QTest::newRow("repeated, unknown and foreign elements")
            << QByteArray("<KioskContent><Extra/><DisplayName>a</DisplayName><DisplayName>b</DisplayName>"
                          "<Type xmlns=\"urn:x\">t</Type></KioskContent>")
            << "[KioskContent{DisplayName=\"a\" ext:Extra@-1 ext:DisplayName@0 ext:Type@0}]";
        QTest::newRow("whitespace, comments and instructions are skipped") << QByteArray(
            "\n <!-- c --> <?pi x?>\t<KioskContent> <FileName>f</FileName> <!-- c --> "
            "</KioskContent>\n") << "[KioskContent{FileName=\"f\"}]";
        // The order is A, B, G, R. In Background, R comes first, so the A after it is passed over
        // and only red is set: #00010000. In Foreground, the spaces and the plus sign are
        // accepted, which gives alpha 1 and green 2: #01000200.
        QTest::newRow("colour components match in order and by namespace") << QByteArray(
            "<KioskContent i:type=\"Site\"><Background xmlns:z=\"" + colorNs
            + "\"><z:R>1</z:R><z:A>255</z:A><Other/><z:X>9</z:X></Background>"
              "<Foreground xmlns:a=\""
            + colorNs
            + "\"><a:A> 1 </a:A><a:G>+2</a:G></Foreground>"
              "</KioskContent>") << "[Site{Background=#00010000 Foreground=#01000200}]";
        // Spaces around a number and an exponent are accepted: " 1E3 " is 1000. An empty Address
        // is an empty address, not a null one. A false RestrictToUrl is the default and does not
        // show in the dump.
        QTest::newRow("value forms") << QByteArray(
            "<KioskContent i:type=\"Site\"><Address>https://EXAMPLE.org</Address>"
            "<Radius> 1E3 </Radius><RestrictToUrl>true</RestrictToUrl></KioskContent>"
            "<KioskContent i:type=\"Site\"><Address/><Radius>-0</Radius></KioskContent>"
            "<KioskContent i:type=\"Site\"><Radius>INF</Radius><RestrictToUrl>0</RestrictToUrl>"
            "</KioskContent>")
                                     << "[Site{Address=\"https://EXAMPLE.org\" Radius=1000 RestrictToUrl}, "
                                        "Site{Address=\"\" Radius=-0}, "
                                        "Site{Radius=INF}]";
        // Text is joined across CDATA, references, comments and instructions: the Radius pieces 1,
        // 2 and 5 read as 125.
        QTest::newRow("character data forms") << QByteArray(
            "<KioskContent><FileName>a<![CDATA[<b>]]>&amp;&#233;&#x1F3AC;</FileName></KioskContent>"
            "<KioskContent i:type=\"Site\"><Radius>1<!-- c -->2<?p?>5</Radius></KioskContent>")
                                              << "[KioskContent{FileName=\"a<b>&é🎬\"}, Site{Radius=125}]";
    }

    void read()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QCOMPARE(dumpList(ReadTreeFile(document(body)).get()), expected);
    }

    // The reader allows 64 namespaces in scope. These 200 siblings declare two each, 400 in all,
    // so the read succeeds only if declarations end with their element, whether it closes itself
    // or has an end tag.
    void declarationsOfSiblingsDoNotAddUp()
    {
        const QByteArray empty = "<KioskContent xmlns:q=\"urn:q\" xmlns:r='urn:r' i:nil=\"true\"/>";
        const QByteArray open = "<KioskContent xmlns:q=\"urn:q\" xmlns:r='urn:r'></KioskContent>";
        const ContentListPtr list = ReadTreeFile(document(empty.repeated(100) + open.repeated(100)));
        QCOMPARE(list->size(), 200);
        // The first hundred entries are marked nil and read as null; index 100 is the first real
        // record.
        QVERIFY(!list->at(99));
        QVERIFY(list->at(100));
    }

    void readAcceptsDeclarationAndByteOrderMark()
    {
        // The prefix stands before the whole document: the byte order mark must come first, then
        // the declaration, then a comment if there is one.
        const QByteArray body = document("<KioskContent><FileName>é</FileName></KioskContent>");
        for (const QByteArray &prefix :
            { QByteArray("\xEF\xBB\xBF"), QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"),
                QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\"?><!-- edited -->") })
            QCOMPARE(dumpList(ReadTreeFile(prefix + body).get()),
                QStringLiteral("[KioskContent{FileName=\"é\"}]"));
    }

    // Elements that are not members are written back where they stood; the rest of the record is
    // written as usual around them.
    void rewrite_data()
    {
        // The second column is the complete record as written, including members that the body
        // does not have, such as nil texts.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("written");

        // The FileName member was never read, so it is written as nil in its own place. The
        // element kept as an extension follows Path, where it stood, and the record then holds two
        // FileName elements.
        QTest::newRow("out-of-order member")
            << QByteArray("<KioskContent "
                          "i:type=\"ImageContent\"><Path>p</Path><FileName>f</FileName></KioskContent>")
            << QByteArray(
                   "<KioskContent i:type=\"ImageContent\"><DisplayName i:nil=\"true\"/><FileName "
                   "i:nil=\"true\"/>"
                   "<Path>p</Path><FileName>f</FileName><ThumbnailPath i:nil=\"true\"/><Type i:nil=\"true\"/>"
                   "</KioskContent>");
        // Shadow follows Radius and stays in front of RestrictToUrl. Colours the body does not
        // give are written with all four components at 0, since a colour has no nil form.
        QTest::newRow("unknown element after Radius")
            << QByteArray(
                   "<KioskContent i:type=\"Site\"><Radius>2</Radius><Shadow i:type=\"i:int\">3</Shadow>"
                   "</KioskContent>")
            << QByteArray(
                   "<KioskContent i:type=\"Site\"><DisplayName i:nil=\"true\"/><FileName i:nil=\"true\"/>"
                   "<Path i:nil=\"true\"/><ThumbnailPath i:nil=\"true\"/><Type i:nil=\"true\"/>"
                   "<Address i:nil=\"true\"/><Background xmlns:a=\""
                   + colorNs
                   + "\"><a:A>0</a:A><a:B>0</a:B>"
                     "<a:G>0</a:G><a:R>0</a:R></Background><FontFamily i:nil=\"true\"/>"
                     "<Foreground xmlns:a=\""
                   + colorNs
                   + "\"><a:A>0</a:A><a:B>0</a:B><a:G>0</a:G><a:R>0</a:R>"
                     "</Foreground><Radius>2</Radius><Shadow i:type=\"i:int\">3</Shadow>"
                     "<RestrictToUrl>false</RestrictToUrl><Title i:nil=\"true\"/></KioskContent>");
        // The namespaces are kept but not the prefixes: x becomes x1, and y, needed for the type
        // mark, becomes t1. The space between B and C is dropped, while the carriage return in
        // Name stays a reference.
        QTest::newRow("extension elements keep namespace, type, nil and children")
            << QByteArray(
                   "<KioskContent><Type>t</Type><x:A xmlns:x=\"urn:x\" xmlns:y=\"urn:y\" i:type=\"y:T\">"
                   "<B xmlns=\"\" i:nil=\"true\"/> <C xmlns=\"\"><Name "
                   "xmlns=\"http://schemas.datacontract.org/"
                   "2004/07/VantorelKiosk.DataModel\">n&#13;</Name></C></x:A></KioskContent>")
            << QByteArray(
                   "<KioskContent><DisplayName i:nil=\"true\"/><FileName i:nil=\"true\"/><Path "
                   "i:nil=\"true\"/>"
                   "<ThumbnailPath i:nil=\"true\"/><Type>t</Type><x1:A xmlns:x1=\"urn:x\" xmlns:t1=\"urn:y\" "
                   "i:type=\"t1:T\"><B xmlns=\"\" i:nil=\"true\"/><C xmlns=\"\"><Name "
                   "xmlns=\"http://schemas.datacontract"
                   ".org/2004/07/VantorelKiosk.DataModel\">n&#13;</Name></C></x1:A></KioskContent>");
        // This element comes before every member, so it is written ahead of DisplayName. The tab
        // has to stay a reference, because a raw tab in an attribute is read as a space and would
        // change the namespace.
        QTest::newRow("namespace texts that need escaping")
            << QByteArray(
                   "<KioskContent><E xmlns=\"urn:a&amp;b&#9;&lt;\" xmlns:q=\"urn:&quot;\" i:type=\"q:T\">"
                   "<q:F/></E></KioskContent>")
            << QByteArray("<KioskContent><x1:E xmlns:x1=\"urn:a&amp;b&#9;&lt;\" xmlns:t1=\"urn:&quot;\" "
                          "i:type=\"t1:T\">"
                          "<x2:F xmlns:x2=\"urn:&quot;\"/></x1:E><DisplayName i:nil=\"true\"/><FileName "
                          "i:nil=\"true\"/>"
                          "<Path i:nil=\"true\"/><ThumbnailPath i:nil=\"true\"/><Type "
                          "i:nil=\"true\"/></KioskContent>");
    }

    void rewrite()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, written);
        const ContentListPtr read = ReadTreeFile(document(body));
        const QByteArray bytes = WriteTreeFile(read.get());
        QCOMPARE(bytes, document(written));
        // What was written reads back to the same records and extension elements.
        const ContentListPtr again = ReadTreeFile(bytes);
        QCOMPARE(again->size(), read->size());
        // The entries are dereferenced, so no body in the rows may contain a nil record.
        for (qsizetype i = 0; i < read->size(); ++i)
            QCOMPARE(again->at(i)->ExtensionData, read->at(i)->ExtensionData);
    }

    // The address is written in its canonical form: reading that back and writing it again must
    // give the same text, and an empty segment is part of the address.
    void addressRoundTrip_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("written");
        QTest::newRow("empty first segment") << "http://example.test//page?x=1"
                                             << "http://example.test//page?x=1";
        QTest::newRow("two empty segments") << "http://example.test///page"
                                            << "http://example.test///page";
        QTest::newRow("empty inner segment") << "http://example.test/a//b"
                                             << "http://example.test/a//b";
        // The "." segment is dropped and ".." takes "b" with it, so /a/./b/../c becomes /a/c.
        QTest::newRow("dot segments") << "http://example.test/a/./b/../c"
                                      << "http://example.test/a/c";
        // With ".." at the end, "b" goes and the slash before it stays: /a/b/.. becomes /a/.
        QTest::newRow("dot-dot at the end") << "http://example.test/a/b/.."
                                            << "http://example.test/a/";
        // Only the dot segments change here. The capitals A and C stay, as the case of a path
        // counts, unlike that of a host.
        QTest::newRow("dots beside an empty segment") << "https://h/A/./b/../C"
                                                      << "https://h/A/C";
    }
    void addressRoundTrip()
    {
        QFETCH(QString, address);
        QFETCH(QString, written);
        // The text is placed in the XML without escaping, so the addresses in the rows may not
        // contain "&" or "<".
        const auto element = [](const QString &text) {
            return "<KioskContent i:type=\"Site\"><Address>" + text.toUtf8() + "</Address></KioskContent>";
        };
        const QByteArray once = WriteTreeFile(ReadTreeFile(document(element(address))).get());
        QVERIFY2(once.contains("<Address>" + written.toUtf8() + "</Address>"), once.constData());
        // Starts from the address already written: the canonical form must not change when it is
        // read and written again.
        QCOMPARE(WriteTreeFile(ReadTreeFile(once).get()), once);
    }

    void readFails_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The message is a part to look for, not the full text. An empty one is contained in every
        // message, so those rows check only that a FormatException comes.
        QTest::addColumn<QString>("message");

        const QByteArray site = "<KioskContent i:type=\"Site\">";
        const QByteArray end = "</KioskContent>";
        QTest::newRow("empty stream") << QByteArray() << "ends before";
        QTest::newRow("not XML") << QByteArray("treeData") << "";
        // The root's end tag has 22 characters, so chopping 30 also takes 8 from the end tag of
        // FileName and the input stops after "</F".
        QTest::newRow("truncated") << document("<KioskContent><FileName>a</FileName>").chopped(30) << "";
        QTest::newRow("wrong root name")
            << QByteArray("<ArrayOfSite xmlns=\"http://schemas.datacontract.org/2004/07/"
                          "VantorelKiosk.DataModel\"/>")
            << "not the category tree";
        QTest::newRow("wrong root namespace")
            << QByteArray("<ArrayOfKioskContent/>") << "not the category tree";
        QTest::newRow("second root") << document("") + "<ArrayOfKioskContent/>"
                                     << "";
        QTest::newRow("unknown type mark")
            << document("<KioskContent i:type=\"Folder\"/>") << "names no kind";
        QTest::newRow("type mark of another namespace")
            << document("<KioskContent xmlns:x=\"urn:x\" i:type=\"x:Site\"/>") << "names no kind";
        QTest::newRow("type mark with undeclared prefix")
            << document("<KioskContent i:type=\"q:Site\"/>") << "not declared";
        QTest::newRow("text in a list") << document("<KioskContent/>x") << "Text stands in a list";
        QTest::newRow("text in a record")
            << document("<KioskContent>x</KioskContent>") << "Text stands in a record";
        QTest::newRow("element inside a text member")
            << document("<KioskContent><FileName><b/></FileName></KioskContent>")
            << "Expected character data.";
        QTest::newRow("element inside a value member")
            << document(site + "<Radius>1<b/></Radius>" + end) << "Expected character data.";
        QTest::newRow("nil boolean") << document(site + "<RestrictToUrl i:nil=\"true\"/>" + end)
                                     << "ValueType 'System.Boolean' cannot be null.";
        QTest::newRow("nil number") << document(site + "<Radius i:nil=\"true\"/>" + end)
                                    << "ValueType 'System.Double' cannot be null.";
        QTest::newRow("nil colour") << document(site + "<Background i:nil=\"true\"/>" + end)
                                    << "ValueType 'Windows.UI.Color' cannot be null.";
        // The colour itself is there and only its component B is nil, so the message names the
        // byte type and not the colour.
        QTest::newRow("nil colour component") << document(
            site + "<Foreground xmlns:a=\"" + colorNs + "\"><a:B i:nil=\"true\"/></Foreground>" + end)
                                              << "ValueType 'System.Byte' cannot be null.";
        // A component runs from 0 to 255. This row and the two after it try one above, one below
        // and a whole number written with a decimal point.
        QTest::newRow("colour component 256")
            << document(site + "<Background xmlns:a=\"" + colorNs + "\"><a:A>256</a:A></Background>" + end)
            << "byte";
        QTest::newRow("colour component -1")
            << document(site + "<Background xmlns:a=\"" + colorNs + "\"><a:R>-1</a:R></Background>" + end)
            << "byte";
        QTest::newRow("colour component 1.0")
            << document(site + "<Background xmlns:a=\"" + colorNs + "\"><a:R>1.0</a:R></Background>" + end)
            << "byte";
        QTest::newRow("boolean form")
            << document(site + "<RestrictToUrl>yes</RestrictToUrl>" + end) << "Boolean";
        // Numbers take a point whatever the language of the system, so a comma is an error and not
        // a fraction.
        QTest::newRow("number form") << document(site + "<Radius>1,5</Radius>" + end) << "Double";
        QTest::newRow("number without digits") << document(site + "<Radius>.e1</Radius>" + end) << "Double";
        QTest::newRow("not an address") << document(site + "<Address>http://</Address>" + end) << "address";
        QTest::newRow("document type declaration")
            << QByteArray("<!DOCTYPE ArrayOfKioskContent [<!ENTITY a \"x\">]>") + document("")
            << "document type";
        // Expanded, a is 10 characters, b 100 and c 1000. The expected message is about the
        // document type, so the read must stop at the declaration and not at the size of the text.
        QTest::newRow("entity expansion")
            << QByteArray(
                   "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                   "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>")
                + document("<KioskContent><FileName>&c;&c;&c;</FileName></KioskContent>")
            << "document type";
        QTest::newRow("undeclared entity")
            << document("<KioskContent><FileName>&a;</FileName></KioskContent>") << "";
        QByteArray deep;
        // No element is closed, but the expected message is about the depth: the limit must be
        // reached before the missing end tags are noticed.
        for (int i = 0; i < TreeXml::MaxCategoryLevels + 10; ++i)
            deep += "<KioskContent i:type=\"KioskCategory\"><Children>";
        QTest::newRow("deep categories") << document(deep) << "nested deeper";
        QByteArray attributes;
        // The names run from a0 to a64, which is one attribute more than the 64 allowed.
        for (int i = 0; i < 65; ++i)
            attributes += " a" + QByteArray::number(i) + "=\"1\"";
        QTest::newRow("many attributes")
            << document("<KioskContent" + attributes + "/>") << "more than 64 attributes";
        QByteArray nested;
        // Each of the 32 nested elements adds two prefixes, 64 in all, and the two namespaces of
        // the root bring the number in scope to 66.
        for (int i = 0; i < 32; ++i)
            nested += "<Other xmlns:p" + QByteArray::number(i) + "=\"urn:p\" xmlns:q" + QByteArray::number(i)
                + "='urn:q'>";
        QTest::newRow("many namespaces in scope") << document(nested) << "more than 64 namespaces";
        // The byte order mark of little-endian UTF-16, followed by the document in two-byte units.
        // The size in bytes is therefore twice the number of characters.
        QTest::newRow("UTF-16 text") << QByteArray("\xFF\xFE")
                + QByteArray(reinterpret_cast<const char *>(QString::fromLatin1(document("")).utf16()),
                    document("").size() * 2)
                                     << "not UTF-8";
        // The length is given because the array would otherwise end before the zero byte: 15
        // characters for the element and one for the zero.
        QTest::newRow("zero byte") << document(QByteArray("<KioskContent/>\0", 16)) << "not UTF-8";
        // The elements nest to MaxDepth by themselves, and the root and the record around them
        // take the depth beyond the limit. An unknown element is kept as an extension, so this
        // tests the limit on that path.
        QTest::newRow("deep extension element") << document("<KioskContent>"
            + QByteArray("<x>").repeated(TreeXml::MaxDepth) + QByteArray("</x>").repeated(TreeXml::MaxDepth)
            + end) << "nested deeper";
    }

    void readFails()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        try {
            const ContentListPtr list = ReadTreeFile(bytes);
            // Reached only if the read succeeds. Another kind of exception is not caught here and
            // fails the test too.
            QFAIL("the read did not fail");
        } catch (const Platform::FormatException &error) {
            QVERIFY2(error.message().contains(message), qPrintable(error.message()));
        }
    }

    // The nil messages are the file format's own texts; where the read stopped goes to the console.
    void nilMessagesAreExact_data()
    {
        QTest::addColumn<QByteArray>("member");
        QTest::addColumn<QString>("message");
        QTest::newRow("boolean") << QByteArray("<RestrictToUrl i:nil=\"true\"/>")
                                 << "ValueType 'System.Boolean' cannot be null.";
        QTest::newRow("number") << QByteArray("<Radius i:nil=\"true\"/>")
                                << "ValueType 'System.Double' cannot be null.";
        QTest::newRow("colour") << QByteArray("<Background i:nil=\"true\"/>")
                                << "ValueType 'Windows.UI.Color' cannot be null.";
        // The component has the colour namespace as its default namespace instead of a prefix,
        // which must count the same.
        QTest::newRow("colour component")
            << QByteArray("<Background><A xmlns=\"" + colorNs + "\" i:nil=\"true\"/></Background>")
            << "ValueType 'System.Byte' cannot be null.";
    }
    void nilMessagesAreExact()
    {
        QFETCH(QByteArray, member);
        QFETCH(QString, message);
        // Announced before the read, because Qt Test matches the warning as it arrives and fails
        // the test if it never does. The message is escaped since it contains dots, and the column
        // is left open.
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("^tree file unreadable at line 2, column [0-9]+: %1$")
                                   .arg(QRegularExpression::escape(message))));
        try {
            ReadTreeFile(document("<KioskContent i:type=\"Site\">\n" + member + "</KioskContent>"));
            QFAIL("the read did not fail");
        } catch (const Platform::FormatException &error) {
            // Compares the whole text, where readFails() only looks for a part: no position may be
            // added to the message itself.
            QCOMPARE(error.message(), message);
        }
    }

    void nestingWithinTheLimitReads()
    {
        // The deepest tree the limit allows, with a site and its colours at the bottom, read and
        // written back; recursion at this depth must fit the stack in every build.
        QByteArray open;
        QByteArray close;
        for (int i = 0; i < TreeXml::MaxCategoryLevels; ++i) {
            open += "<KioskContent i:type=\"KioskCategory\"><Children>";
            close += "</Children></KioskContent>";
        }
        const QByteArray bottom = "<KioskContent i:type=\"Site\"><Background><A xmlns=\"" + colorNs
            + "\">7</A></Background></KioskContent>";
        const ContentListPtr read = ReadTreeFile(document(open + bottom + close));
        QCOMPARE(read->size(), 1);
        int levels = 0;
        auto deepest = read->atAs<KioskCategory>(0);
        // Starts at 1 because deepest is already the first category. With two levels, the child of
        // the first is a category and the count becomes 2; the child of the second is the site,
        // and the loop ends.
        for (levels = 1; deepest->Children->at(0)->kind() == ContentKind::KioskCategory; ++levels)
            deepest = deepest->Children->atAs<KioskCategory>(0);
        QCOMPARE(levels, TreeXml::MaxCategoryLevels);
        // The value 7 given at the bottom shows that the innermost record was read completely and
        // not just reached.
        QCOMPARE(deepest->Children->atAs<Site>(0)->background().A, 7);
        const QByteArray written = WriteTreeFile(read.get());
        QCOMPARE(WriteTreeFile(ReadTreeFile(written).get()), written);

        // Deeper than the reader reads is refused by the writer too, so it never writes what it
        // cannot read, and it refuses before a byte reaches the file.
        deepest->Children->removeAt(0);
        for (int i = 0; i < 3; ++i) {
            // Three more categories, each inside the last, take the site's place, so the tree is
            // now three levels deeper than the limit.
            deepest->Children->append(std::make_shared<KioskCategory>());
            deepest = deepest->Children->atAs<KioskCategory>(0);
        }
        QByteArray file;
        QBuffer stream(&file);
        QVERIFY(stream.open(QIODevice::WriteOnly));
        QVERIFY_THROWS_EXCEPTION(Platform::FormatException, WriteTreeFile(read.get(), stream));
        // The buffer must still be empty, so the depth is checked before writing begins, not when
        // the writer gets there.
        QCOMPARE(file, QByteArray());
    }

    void writerRefusesWhatCannotBeRead()
    {
        // A category that contains itself, directly or through a descendant.
        auto loop = category(QStringLiteral("loop"), {});
        loop->Children->append(loop);
        ContentList direct { loop };
        QVERIFY_THROWS_EXCEPTION(Platform::FormatException, WriteTreeFile(&direct));

        auto top = category(QStringLiteral("top"), {});
        // The cycle goes through two records, top to middle and back to top, so looking only at a
        // category's own children would not find it.
        auto middle = category(QStringLiteral("middle"), { top });
        top->Children->append(middle);
        ContentList indirect { top };
        QVERIFY_THROWS_EXCEPTION(Platform::FormatException, WriteTreeFile(&indirect));
        // Refused before a byte reaches the file.
        QByteArray file;
        QBuffer stream(&file);
        QVERIFY(stream.open(QIODevice::WriteOnly));
        QVERIFY_THROWS_EXCEPTION(Platform::FormatException, WriteTreeFile(&indirect, stream));
        QCOMPARE(file, QByteArray());
        // The cycles would keep their records alive.
        loop->Children->clear();
        top->Children->clear();

        // The same record at two places is not a cycle: it is written twice.
        auto shared = std::make_shared<ImageContent>(QString(), QStringLiteral("s.jpg"), QString());
        // The record stands once in the root list and once inside the category. Meeting it twice
        // is allowed, since it is never its own ancestor; the 2 counts the entries of the root
        // list.
        ContentList twice { shared, category(QStringLiteral("c"), { shared }) };
        QCOMPARE(ReadTreeFile(WriteTreeFile(&twice))->size(), 2);

        // A control character has no XML form.
        ContentList control { std::make_shared<ImageContent>(
            QString(), QStringLiteral("a\x01.jpg"), QString()) };
        QVERIFY_THROWS_EXCEPTION(Platform::FormatException, WriteTreeFile(&control));
    }

    void doubleForm_data()
    {
        // The text must match exactly: the shortest digits that read back to the same number, and
        // INF for infinity. 1e21 gets a sign in its exponent.
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "-0";
        QTest::newRow("fraction") << 0.1 << "0.1";
        QTest::newRow("whole") << 1500.0 << "1500";
        QTest::newRow("large") << 1e21 << "1e+21";
        QTest::newRow("shortest round trip") << 0.30000000000000004 << "0.30000000000000004";
        QTest::newRow("smallest") << 5e-324 << "5e-324";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "INF";
        QTest::newRow("negative infinity") << -std::numeric_limits<double>::infinity() << "-INF";
    }

    void doubleForm()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(TreeXml::formatDouble(value), text);
        const double back = TreeXml::parseDouble(text);
        QCOMPARE(back, value);
        // Zero and negative zero compare as equal, so the sign is checked separately.
        QCOMPARE(std::signbit(back), std::signbit(value));
        QVERIFY(std::isnan(TreeXml::parseDouble(u"NaN")));
        // Out of range reads as the infinity or the zero it rounds to.
        QCOMPARE(TreeXml::parseDouble(u"-1e400"), -std::numeric_limits<double>::infinity());
        // The mantissa is not zero, but the value lies far below the smallest double, 5e-324, so
        // it reads as 0 and not as an error.
        QCOMPARE(TreeXml::parseDouble(u"0.001e-400"), 0.0);
    }

    void listIntoExistingList()
    {
        QByteArray bytes = document("<KioskContent i:type=\"VideoContent\"/><KioskContent i:nil=\"true\"/>");
        QXmlStreamReader xml(bytes);
        TreeXml::Reader reader(xml);
        // The stream must stand on the root's start element before enter(), so the two tokens up
        // to it are taken here by hand.
        QCOMPARE(xml.readNext(), QXmlStreamReader::StartDocument);
        QCOMPARE(xml.readNext(), QXmlStreamReader::StartElement);
        reader.enter();
        ContentList list { std::make_shared<KioskContent>() };
        TreeXml::ReadArrayOfKioskContentFromXmlIsGetOnly(reader, list);
        // The entry that was there before stays first and the read ones are added behind it, the
        // nil one as null.
        QCOMPARE(dumpList(&list), QStringLiteral("[KioskContent{}, VideoContent{}, null]"));
        QCOMPARE(reader.itemCount(), 2 + 5);
    }

    void itemLimit()
    {
        QXmlStreamReader xml;
        TreeXml::Reader reader(xml);
        // Reaching MaxItems exactly is allowed, and the next item throws. The writer counts in the
        // same way, so it does not produce a file with more items than the reader takes.
        reader.addItems(TreeXml::MaxItems);
        QVERIFY_THROWS_EXCEPTION(Platform::FormatException, reader.addItems(1));

        QString out;
        QXmlStreamWriter xmlOut(&out);
        TreeXml::Writer writer(xmlOut);
        writer.addItems(TreeXml::MaxItems);
        QVERIFY_THROWS_EXCEPTION(Platform::FormatException, writer.addItems(1));
    }

    // Inputs that once broke the reader or the writer: each ends in the reader's error, or in a list
    // that writes, reads back and writes again to the same bytes.
    void crashInputs_data()
    {
        QTest::addColumn<QString>("path");
        const QDir dir(QStringLiteral(TREEFILE_CRASHES_DIR));
        // Each file in the folder becomes a row under its own name, so a new input needs no change
        // here.
        for (const QFileInfo &info : dir.entryInfoList(QDir::Files))
            QTest::newRow(qPrintable(info.fileName())) << info.filePath();
    }

    void crashInputs()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        ContentListPtr list;
        try {
            list = ReadTreeFile(file);
        } catch (const Platform::FormatException &) {
            // Being refused with this error is a good end for such an input; any other exception
            // is not caught and fails the test.
            return;
        }
        // A root marked nil reads as no list, which leaves nothing to write.
        if (!list)
            return;
        // Outside the try block on purpose: a list the reader has accepted must also be one the
        // writer takes.
        const QByteArray first = WriteTreeFile(list.get());
        QCOMPARE(WriteTreeFile(ReadTreeFile(first).get()), first);
    }
};

// Runs without a GUI application, so no display is needed. The moc file is included below because
// the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TreeFileTest)
#include "tst_treefile.moc"

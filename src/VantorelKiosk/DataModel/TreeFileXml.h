#pragma once

#include "Color.h"
#include "ContentList.h"
#include "KioskContent.h"
#include "TreeFileValues.h"

#include <QString>
#include <QXmlStreamNamespaceDeclarations>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <vector>

// The pieces of the tree file's XML form: one reader and one writer per kind of value. ReadTreeFile
// and WriteTreeFile (TreeFile.h) are built from them; the readers are in TreeFileReader.cpp, the
// writers in TreeFileWriter.cpp, the value forms in TreeFileValues.h.
namespace VantorelKiosk::DataModel::TreeXml {

// The namespaces of the file. The base is the one the tree file has always used, so files written
// by earlier versions of the kiosk read unchanged.
const QString &namespaceBase();
const QString &dataModelNamespace();
const QString &colorNamespace();
const QString &schemaInstanceNamespace();
const QString &xmlNamespace();

// The texts of the file, made once: the stream reader compares against them, the stream writer
// takes them by reference.
struct Names
{
    const QString dm = dataModelNamespace();
    const QString color = colorNamespace();
    const QString xsi = schemaInstanceNamespace();
    const QString kioskContent = QStringLiteral("KioskContent");
    const QString nil = QStringLiteral("nil");
    const QString type = QStringLiteral("type");
    const QString trueText = QStringLiteral("true");
    const QString falseText = QStringLiteral("false");
    const QString empty = QStringLiteral("");
    const QString displayName = QStringLiteral("DisplayName");
    const QString fileName = QStringLiteral("FileName");
    const QString path = QStringLiteral("Path");
    const QString thumbnailPath = QStringLiteral("ThumbnailPath");
    const QString typeMember = QStringLiteral("Type");
    // The Type texts that the kinds' constructors give.
    const QString imageType = QStringLiteral("Image");
    const QString videoType = QStringLiteral("Video");
    const QString pdfType = QStringLiteral("Pdf");
    const QString siteType = QStringLiteral("Site");
    const QString authorizePrint = QStringLiteral("AuthorizePrint");
    const QString children = QStringLiteral("Children");
    const QString name = QStringLiteral("Name");
    const QString address = QStringLiteral("Address");
    const QString background = QStringLiteral("Background");
    const QString fontFamily = QStringLiteral("FontFamily");
    const QString foreground = QStringLiteral("Foreground");
    const QString radius = QStringLiteral("Radius");
    const QString restrictToUrl = QStringLiteral("RestrictToUrl");
    const QString title = QStringLiteral("Title");
    const QString colorA = QStringLiteral("A");
    const QString colorB = QStringLiteral("B");
    const QString colorG = QStringLiteral("G");
    const QString colorR = QStringLiteral("R");
    const QString colorPrefix = QStringLiteral("a");
};

const Names &names();

// Both directions count the items of the object graph and refuse to pass this.
inline constexpr qint64 MaxItems = 2147483647;
// Levels of categories inside one another that the tree file holds, at least as many as other
// writers of the same file write.
inline constexpr int MaxCategoryLevels = 1024;
// Element nesting that the reader accepts (root = 1): two elements per category level (the entry
// and its Children), then the deepest record, its member, a colour and its component. It bounds the
// recursion of reader and writer (under 2 KiB of stack a level even in a sanitizer build, so 2 MiB
// at the limit, inside any thread's stack), and the writer refuses deeper trees so it never writes a file
// that the reader would refuse.
inline constexpr int MaxDepth = 1 + 2 * MaxCategoryLevels + 4;

// State of one read: the XML stream, the item count and the namespace declarations in scope (needed
// to resolve the prefix of a type mark).
class Reader
{
public:
    explicit Reader(QXmlStreamReader &xml)
        : xml(xml)
    { }

    QXmlStreamReader &xml;

    void addItems(qint64 count);
    // Called on each start element that is read into: checks the depth, takes its declarations.
    void enter();
    void leave();
    // The namespace bound to `prefix` where the reader stands; empty when unbound. The view stays
    // valid while the scope that declares it is open.
    [[nodiscard]] QStringView resolvePrefix(QStringView prefix, bool *bound = nullptr) const;
    // The text of the element the stream stands on, read to the element's end; a child element ends
    // the read. Null when the element holds no text; valid until the next call.
    [[nodiscard]] QStringView readElementText();
    // Splits a qualified name read from an attribute and resolves its prefix; throws when unbound.
    // The views last as long as `qname` and the declaring scope.
    void resolveQName(QStringView qname, QStringView &namespaceUri, QStringView &localName) const;

    [[noreturn]] void fail(const QString &message) const;
    // Ends the read with the XML parser's own error.
    [[noreturn]] void failXml() const;

    [[nodiscard]] qint64 itemCount() const { return m_items; }
    [[nodiscard]] int depth() const { return m_depth; }

private:
    struct Scope
    {
        int depth;
        QXmlStreamNamespaceDeclarations declarations;
    };
    qint64 m_items = 0;
    int m_depth = 0;
    std::vector<Scope> m_scopes;
    QString m_text;
};

// State of one write: the XML stream, the item count, the categories on the current path (a
// category met again on its own path contains itself) and the default namespace of each open
// extension element.
class Writer
{
public:
    explicit Writer(QXmlStreamWriter &xml)
        : xml(xml)
    { }

    QXmlStreamWriter &xml;

    void addItems(qint64 count);
    // Start and end every element through these, so the depth stays bounded.
    void startElement(const QString &namespaceUri, QStringView name);
    // An element whose prefix and declarations its caller writes itself.
    void startElement(const QString &qualifiedName);
    void endElement();
    // Element text; throws for characters that XML cannot carry, which would make the file unreadable.
    void writeText(const QString &text);
    void writeNil();

    [[nodiscard]] qint64 itemCount() const { return m_items; }

    std::vector<const KioskCategory *> path;
    // Default namespace of the open extension elements, innermost last (empty: the data-model one).
    std::vector<QString> defaultNamespaces;

private:
    qint64 m_items = 0;
    int m_depth = 0;
};

// Readers. Each is called with the stream on the start element whose content it reads (already
// entered) and returns once it has read that element's end.
ContentListPtr ReadArrayOfKioskContentFromXml(Reader &reader);
// Appends the entries to an existing list, for a list member that cannot be replaced.
void ReadArrayOfKioskContentFromXmlIsGetOnly(Reader &reader, ContentList &list);
KioskContentPtr ReadKioskContentFromXml(Reader &reader);
std::shared_ptr<ImageContent> ReadImageContentFromXml(Reader &reader);
std::shared_ptr<VideoContent> ReadVideoContentFromXml(Reader &reader);
std::shared_ptr<PdfContent> ReadPdfContentFromXml(Reader &reader);
std::shared_ptr<KioskCategory> ReadKioskCategoryFromXml(Reader &reader);
std::shared_ptr<Site> ReadSiteFromXml(Reader &reader);
Color ReadColorFromXml(Reader &reader);

// Writers. Each writes the content of the element that its caller has just started.
void WriteArrayOfKioskContentToXml(Writer &writer, const ContentList &list);
void WriteKioskContentToXml(Writer &writer, const KioskContent &record);
void WriteImageContentToXml(Writer &writer, const ImageContent &record);
void WriteVideoContentToXml(Writer &writer, const VideoContent &record);
void WritePdfContentToXml(Writer &writer, const PdfContent &record);
void WriteKioskCategoryToXml(Writer &writer, const KioskCategory &record);
void WriteSiteToXml(Writer &writer, const Site &record);
void WriteColorToXml(Writer &writer, const Color &color);

} // namespace VantorelKiosk::DataModel::TreeXml

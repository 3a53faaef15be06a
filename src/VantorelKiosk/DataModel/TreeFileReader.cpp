/*
 * Builds the record tree from a QXmlStreamReader with one recursive reader per construct. A list
 * reads its entries, an entry picks its kind from the type mark, and the record reader walks a
 * member table, which for a category leads back to a list. Readers start with the parser on their
 * element's start tag and stop on its end tag, so a caller's loop sees only its own children.
 * Reader carries the shared state: the item count, the depth, the namespace scopes and a text
 * buffer. Reader::fail ends the read by throwing FormatException.
 */
#include "TreeFileXml.h"

#include "platform/Exceptions.h"

#include <QCoreApplication>

namespace VantorelKiosk::DataModel::TreeXml {

using Platform::FormatException;

namespace {

QString nullValueMessage(const char *typeName)
{
    return QStringLiteral("ValueType '%1' cannot be null.").arg(QLatin1String(typeName));
}

bool nilMark(const QXmlStreamAttributes &attributes)
{
    if (attributes.isEmpty())
        return false;
    // A missing attribute gives a null view and counts as not nil; a present one is parsed as a
    // boolean, so "false" leaves the element an ordinary one.
    const QStringView value = attributes.value(names().xsi, QLatin1StringView("nil"));
    return !value.isNull() && parseBoolean(value);
}

bool nilMark(Reader &reader)
{
    return nilMark(reader.xml.attributes());
}

// Leaves the parser on the end tag of the current element, as the other readers do.
// skipCurrentElement reports a fault only through the error state, so that has to be checked here.
void skipContent(Reader &reader)
{
    reader.xml.skipCurrentElement();
    if (reader.xml.hasError())
        reader.failXml();
}

// Text of a text or address member: null for the nil mark, the empty text for an empty element. A
// text equal to one of `known` shares its storage instead of taking a copy of its own.
QString readText(Reader &reader, std::initializer_list<const QString *> known = {})
{
    if (nilMark(reader)) {
        skipContent(reader);
        return {};
    }
    const QStringView text = reader.readElementText();
    if (text.isNull())
        return names().empty;
    for (const QString *candidate : known) {
        // A null QString compares equal to an empty text. Without the null test, an empty member
        // could take over a null candidate and turn from empty into null.
        if (text == *candidate && !candidate->isNull())
            return *candidate;
    }
    // The view lies in the reader's shared buffer, which the next readElementText overwrites, so
    // the text has to be copied to outlive this call.
    return text.toString();
}

// Text of a boolean, number or colour member, which has no null form.
QStringView readValueText(Reader &reader, const char *typeName)
{
    if (nilMark(reader))
        reader.fail(nullValueMessage(typeName));
    return reader.readElementText();
}

// A value member's text read with `parse`; a conversion error ends the read at this position.
template<class Parse> auto readValue(Reader &reader, const char *typeName, Parse parse)
{
    // The view stays good only until the next readElementText, so `parse` has to return a value
    // that does not refer to it.
    const QStringView text = readValueText(reader, typeName);
    try {
        return parse(text);
    } catch (const FormatException &error) {
        reader.fail(error.message());
    }
}

bool readBoolean(Reader &reader)
{
    return readValue(reader, "System.Boolean", parseBoolean);
}

double readDouble(Reader &reader)
{
    return readValue(reader, "System.Double", parseDouble);
}

quint8 readByte(Reader &reader)
{
    return readValue(reader, "System.Byte", parseByte);
}

// What may stand between the elements of a record, a list or a colour: whitespace, comments and
// processing instructions are passed over; anything else ends the read.
void betweenElements(Reader &reader, const char *where)
{
    QXmlStreamReader &xml = reader.xml;
    switch (xml.tokenType()) {
    case QXmlStreamReader::Characters:
        if (!xml.isWhitespace())
            reader.fail(QStringLiteral("Text stands in a %1.").arg(QLatin1String(where)));
        return;
    case QXmlStreamReader::Comment:
    case QXmlStreamReader::ProcessingInstruction:
        return;
    case QXmlStreamReader::Invalid:
        // failXml throws, as does fail, so control does not run on into the default case.
        reader.failXml();
    default:
        reader.fail(QStringLiteral("Unexpected XML content in a %1.").arg(QLatin1String(where)));
    }
}

Platform::Uri readAddress(Reader &reader)
{
    const QString text = readText(reader);
    // A nil address becomes a default-constructed Uri. An empty element is not null and still goes
    // through tryCreate below.
    if (text.isNull())
        return {};
    auto uri = Platform::Uri::tryCreate(text, Platform::UriKind::RelativeOrAbsolute);
    if (!uri)
        reader.fail(QStringLiteral("'%1' is not a valid address.").arg(text));
    return *uri;
}

Color readColorMember(Reader &reader)
{
    if (nilMark(reader))
        reader.fail(QStringLiteral("ValueType 'Windows.UI.Color' cannot be null."));
    return ReadColorFromXml(reader);
}

// An element of a record that is none of its members, kept with everything needed to write it back.
ExtensionElement readExtensionElement(Reader &reader, int position)
{
    QXmlStreamReader &xml = reader.xml;
    ExtensionElement element;
    // The index of the member taken last before this element: -1 when none was, and also -1 for
    // nested children, which belong to no member table.
    element.position = position;
    element.name = xml.name().toString();
    element.namespaceUri = xml.namespaceUri().toString();
    const QXmlStreamAttributes attributes = xml.attributes();
    element.nil = nilMark(attributes);
    const QStringView type = attributes.value(names().xsi, QLatin1StringView("type"));
    // The mark is stored as namespace and name, not as written, because its prefix has a meaning
    // only within the scopes open now. The caller has already entered this element, so a prefix
    // declared on the element itself resolves too.
    if (!type.isNull()) {
        QStringView typeNamespace;
        QStringView typeName;
        reader.resolveQName(type, typeNamespace, typeName);
        element.typeNamespace = typeNamespace.toString();
        element.typeName = typeName.toString();
    }
    for (;;) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            // Text can arrive in several pieces, split by comments, child elements or entity
            // references, so it is gathered until the end tag.
            element.text += xml.text();
            break;
        case QXmlStreamReader::StartElement:
            // The recursion is bounded here: enter fails once the depth passes MaxDepth, so
            // unknown content cannot nest without end.
            reader.enter();
            element.children.append(readExtensionElement(reader, -1));
            reader.leave();
            break;
        case QXmlStreamReader::EndElement:
            // Whitespace that only lays out child elements is not the element's text.
            if (!element.children.isEmpty() && trimmed(element.text).isEmpty())
                element.text.clear();
            return element;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            break;
        case QXmlStreamReader::Invalid:
            reader.failXml();
        default:
            reader.fail(QStringLiteral("Unexpected XML content."));
        }
    }
}

using MemberReader = void (*)(Reader &, KioskContent &);
// One row of a member table: the element name to match, and the function that reads the element's
// content into the record. The order of the rows is the order in which the members are accepted.
struct Member
{
    const QString *name;
    MemberReader read;
};

// Reads the child elements of a record. A member is taken only after the one taken last, so a
// repeated or out-of-order member, like any unknown element, becomes an extension element placed
// after the member taken last.
void readMembers(Reader &reader, KioskContent &record, const Member *own, int ownCount)
{
    static const Member base[] = {
        { &names().displayName, [](Reader &r, KioskContent &c) { c.setDisplayName(readText(r)); } },
        // The display name, read just before, is often the file name.
        { &names().fileName,
            [](Reader &r, KioskContent &c) {
                // A local copy, since readText takes pointers to its candidates. When both texts
                // are equal, the file name shares the storage of the display name.
                const QString displayName = c.storedDisplayName();
                c.setFileName(readText(r, { &displayName }));
            } },
        { &names().path, [](Reader &r, KioskContent &c) { c.setPath(readText(r)); } },
        { &names().thumbnailPath, [](Reader &r, KioskContent &c) { c.setThumbnailPath(readText(r)); } },
        { &names().typeMember,
            [](Reader &r, KioskContent &c) {
                const Names &n = names();
                // Types that match one of the four known names share a single string instead of
                // each record holding its own copy.
                c.setType(readText(r, { &n.imageType, &n.videoType, &n.pdfType, &n.siteType }));
            } },
    };
    constexpr int baseCount = 5;
    const int count = baseCount + ownCount;
    // Joins both tables under one index: 0 to 4 are the base members, and 5 onwards the kind's
    // own. For a category, 5 is the children and 6 the name.
    const auto member = [&](int i) -> const Member & { return i < baseCount ? base[i] : own[i - baseCount]; };
    // Charged for the full member count, whether or not the elements are present: a site costs 5 +
    // 7 = 12 items, besides the one its list entry costs.
    reader.addItems(count);
    QXmlStreamReader &xml = reader.xml;
    const QString &dm = names().dm;
    // Index of the member taken last, which only grows. After the path (2), the type (4) may
    // follow directly, and the skipped thumbnail path keeps the value from createEmpty. A file
    // name (1) arriving later finds no match and is kept as an extension element with position 4.
    int position = -1;
    for (;;) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            int match = -1;
            if (xml.namespaceUri() == dm) {
                const QStringView name = xml.name();
                for (int i = position + 1; i < count; ++i) {
                    if (name == *member(i).name) {
                        match = i;
                        break;
                    }
                }
            }
            // Called while the parser is still on the start tag, because enter collects the
            // namespace declarations found there. Its leave follows once the member's reader has
            // stopped on the matching end tag.
            reader.enter();
            if (match >= 0) {
                member(match).read(reader, record);
                position = match;
            } else {
                record.ExtensionData.append(readExtensionElement(reader, position));
            }
            reader.leave();
            break;
        }
        // Members and extension elements consume their own end tags, so this one closes the
        // record.
        case QXmlStreamReader::EndElement:
            return;
        default:
            betweenElements(reader, "record");
        }
    }
}

// The casts in this table and the two below are unchecked. They hold because readRecord pairs each
// table with a record created for the matching kind.
const Member pdfMembers[] = {
    { &names().authorizePrint,
        [](Reader &r, KioskContent &c) { static_cast<PdfContent &>(c).setAuthorizePrint(readBoolean(r)); } },
};

const Member categoryMembers[] = {
    { &names().children,
        [](Reader &r, KioskContent &c) {
            auto &category = static_cast<KioskCategory &>(c);
            // Nil gives a category without a list, while an empty element gives one with an empty
            // list. Otherwise the list reader recurses into whatever entries the category holds.
            if (nilMark(r)) {
                skipContent(r);
                category.Children.reset();
            } else {
                category.Children = ReadArrayOfKioskContentFromXml(r);
            }
        } },
    { &names().name,
        [](Reader &r, KioskContent &c) { static_cast<KioskCategory &>(c).setName(readText(r)); } },
};

// Rows must stay in the order in which the file holds the members, since readMembers takes a
// member only after the one before it. The row count is passed by hand in ReadSiteFromXml and has
// to change with the table.
const Member siteMembers[] = {
    { &names().address,
        [](Reader &r, KioskContent &c) { static_cast<Site &>(c).setAddress(readAddress(r)); } },
    { &names().background,
        [](Reader &r, KioskContent &c) { static_cast<Site &>(c).setBackground(readColorMember(r)); } },
    { &names().fontFamily,
        [](Reader &r, KioskContent &c) { static_cast<Site &>(c).setFontFamily(readText(r)); } },
    { &names().foreground,
        [](Reader &r, KioskContent &c) { static_cast<Site &>(c).setForeground(readColorMember(r)); } },
    { &names().radius, [](Reader &r, KioskContent &c) { static_cast<Site &>(c).setRadius(readDouble(r)); } },
    { &names().restrictToUrl,
        [](Reader &r, KioskContent &c) { static_cast<Site &>(c).setRestrictToUrl(readBoolean(r)); } },
    { &names().title, [](Reader &r, KioskContent &c) { static_cast<Site &>(c).setTitle(readText(r)); } },
};

// `T`, `kind` and `own` must describe the same class: the pointer cast does not check what
// createEmpty returned. Members absent from the file keep the values createEmpty gave them.
template<class T>
std::shared_ptr<T> readRecord(Reader &reader, ContentKind kind, const Member *own, int ownCount)
{
    auto record = std::static_pointer_cast<T>(KioskContent::createEmpty(kind));
    readMembers(reader, *record, own, ownCount);
    return record;
}

// The prefix is resolved before comparing, so the mark may use whatever prefix the file binds to
// the data model namespace. An unknown name, or a known one in another namespace, ends the read
// rather than falling back to a plain record.
ContentKind kindFromTypeMark(Reader &reader, QStringView typeMark)
{
    QStringView namespaceUri;
    QStringView name;
    reader.resolveQName(typeMark, namespaceUri, name);
    if (namespaceUri == names().dm) {
        for (ContentKind kind :
            { ContentKind::KioskContent, ContentKind::ImageContent, ContentKind::VideoContent,
                ContentKind::PdfContent, ContentKind::KioskCategory, ContentKind::Site }) {
            if (name == KioskContent::kindName(kind))
                return kind;
        }
    }
    reader.fail(QStringLiteral("The type mark '%1' names no kind of record.").arg(typeMark));
}

// Without a type mark the entry is a plain KioskContent. The nil mark is tested first, so a nil
// entry yields a null pointer whatever its type mark says, and the list keeps that null in its
// place.
KioskContentPtr readEntry(Reader &reader)
{
    ContentKind kind = ContentKind::KioskContent;
    {
        // `typeMark` is a view of the attributes, so it is used only inside this block, which also
        // frees them before the record and its nested lists are read.
        const QXmlStreamAttributes attributes = reader.xml.attributes();
        if (!attributes.isEmpty()) {
            if (nilMark(attributes)) {
                skipContent(reader);
                return nullptr;
            }
            const QStringView typeMark = attributes.value(names().xsi, QLatin1StringView("type"));
            if (!typeMark.isNull())
                kind = kindFromTypeMark(reader, typeMark);
        }
    }
    switch (kind) {
    case ContentKind::KioskContent:
        return ReadKioskContentFromXml(reader);
    case ContentKind::ImageContent:
        return ReadImageContentFromXml(reader);
    case ContentKind::VideoContent:
        return ReadVideoContentFromXml(reader);
    case ContentKind::PdfContent:
        return ReadPdfContentFromXml(reader);
    case ContentKind::KioskCategory:
        return ReadKioskCategoryFromXml(reader);
    case ContentKind::Site:
        return ReadSiteFromXml(reader);
    }
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Reader state

void Reader::addItems(qint64 count)
{
    // A running total for the whole read that is never lowered, so it bounds the size of the tree
    // and not just of one list. Reaching MaxItems exactly is still accepted.
    m_items += count;
    if (m_items > MaxItems)
        fail(QStringLiteral("The tree holds more than %1 items.").arg(MaxItems));
}

// Must be paired with leave on the same element, except when a failure ends the read. Only
// elements that declare namespaces push a scope, and the depth stored in it lets leave recognise
// its owner.
void Reader::enter()
{
    if (++m_depth > MaxDepth)
        fail(QStringLiteral("Elements are nested deeper than %1 levels.").arg(MaxDepth));
    QXmlStreamNamespaceDeclarations declarations = xml.namespaceDeclarations();
    if (!declarations.isEmpty())
        m_scopes.push_back(Scope { m_depth, std::move(declarations) });
}

void Reader::leave()
{
    // Compared before the depth drops: if the element at depth 3 declared a namespace and its
    // child at depth 4 did not, leaving the child keeps the scope and leaving depth 3 removes it.
    if (!m_scopes.empty() && m_scopes.back().depth == m_depth)
        m_scopes.pop_back();
    --m_depth;
}

QStringView Reader::resolvePrefix(QStringView prefix, bool *bound) const
{
    if (bound)
        *bound = true;
    // The `xml` prefix is bound by the XML namespaces standard itself and needs no declaration.
    if (prefix == u"xml")
        return xmlNamespace();
    // Searched from the innermost element outwards, so a prefix declared again on a child hides
    // the outer binding.
    for (auto scope = m_scopes.rbegin(); scope != m_scopes.rend(); ++scope) {
        for (auto d = scope->declarations.crbegin(); d != scope->declarations.crend(); ++d) {
            if (d->prefix() == prefix)
                return d->namespaceUri();
        }
    }
    if (bound)
        *bound = prefix.isEmpty();
    return {};
}

QStringView Reader::readElementText()
{
    // As QXmlStreamReader::readElementText(ErrorOnUnexpectedElement) reads it, into a buffer that
    // keeps its capacity: most members are short values, parsed from the view without a copy.
    m_text.resize(0);
    // Tells an element without character data, returned as a null view, from one with text.
    // readText turns the null view into the empty text.
    bool any = false;
    for (;;) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            m_text.append(xml.text());
            any = true;
            break;
        case QXmlStreamReader::EndElement:
            return any ? QStringView(m_text) : QStringView();
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            break;
        default:
            // A child element is no fault to the parser, so an error is raised for it here. If the
            // parser has already failed, its own error is kept.
            if (!xml.hasError())
                xml.raiseError(QCoreApplication::translate("QXmlStream", "Expected character data."));
            failXml();
        }
    }
}

void Reader::resolveQName(QStringView qname, QStringView &namespaceUri, QStringView &localName) const
{
    // "a:b" splits into prefix "a" and local name "b", and "b" has an empty prefix that takes the
    // default namespace. ":b", "a:" and "a:b:c" are refused. Both results are views, so a caller
    // that keeps them has to copy them.
    const QStringView name = trimmed(qname);
    const qsizetype colon = name.indexOf(u':');
    const QStringView prefix = colon < 0 ? QStringView() : name.first(colon);
    const QStringView local = colon < 0 ? name : name.sliced(colon + 1);
    if (local.isEmpty() || local.contains(u':') || (colon >= 0 && prefix.isEmpty()))
        fail(QStringLiteral("'%1' is not a qualified name.").arg(qname));
    bool bound = false;
    namespaceUri = resolvePrefix(prefix, &bound);
    if (!bound)
        fail(QStringLiteral("The prefix of '%1' is not declared.").arg(qname));
    localName = local;
}

void Reader::fail(const QString &message) const
{
    // ReadTreeFile tells where the read stopped.
    throw FormatException(message);
}

// Call only when the parser is in its error state, since the message comes from there. A document
// cut short gets a wording of its own.
void Reader::failXml() const
{
    if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
        fail(QStringLiteral("The tree file ends before its document does."));
    fail(xml.errorString());
}

// ---------------------------------------------------------------------------------------------
// Readers

namespace {

// Hands each entry to `add` in file order, nil entries included as null pointers. Both list
// readers share this loop and differ only in where the entries go.
template<class Add> void readEntries(Reader &reader, Add add)
{
    QXmlStreamReader &xml = reader.xml;
    const Names &n = names();
    for (;;) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (xml.name() == n.kioskContent && xml.namespaceUri() == n.dm) {
                // Counted before the entry is read, so an oversized list stops at the limit
                // instead of after its contents are built.
                reader.addItems(1);
                reader.enter();
                add(readEntry(reader));
                reader.leave();
            } else {
                // Not an entry: dropped with all its content.
                skipContent(reader);
            }
            break;
        case QXmlStreamReader::EndElement:
            return;
        default:
            betweenElements(reader, "list");
        }
    }
}

} // namespace

ContentListPtr ReadArrayOfKioskContentFromXml(Reader &reader)
{
    // No view follows a list that is still being read: its entries are handed over at once, without
    // a change notification for each.
    std::vector<KioskContentPtr> entries;
    readEntries(reader, [&entries](KioskContentPtr entry) { entries.push_back(std::move(entry)); });
    return std::make_shared<ContentList>(std::move(entries));
}

// Appends to a list that already exists, keeping what it holds. If a later entry fails, those
// appended before it stay in the list.
void ReadArrayOfKioskContentFromXmlIsGetOnly(Reader &reader, ContentList &list)
{
    readEntries(reader, [&list](KioskContentPtr entry) { list.append(std::move(entry)); });
}

// Here and in the readers below, the caller has entered the element and dealt with its nil mark. A
// null table with count 0 leaves just the five base members.
KioskContentPtr ReadKioskContentFromXml(Reader &reader)
{
    return readRecord<KioskContent>(reader, ContentKind::KioskContent, nullptr, 0);
}

std::shared_ptr<ImageContent> ReadImageContentFromXml(Reader &reader)
{
    return readRecord<ImageContent>(reader, ContentKind::ImageContent, nullptr, 0);
}

std::shared_ptr<VideoContent> ReadVideoContentFromXml(Reader &reader)
{
    return readRecord<VideoContent>(reader, ContentKind::VideoContent, nullptr, 0);
}

std::shared_ptr<PdfContent> ReadPdfContentFromXml(Reader &reader)
{
    // The last argument is the number of rows in the table; readMembers indexes by it without any
    // other check.
    return readRecord<PdfContent>(reader, ContentKind::PdfContent, pdfMembers, 1);
}

std::shared_ptr<KioskCategory> ReadKioskCategoryFromXml(Reader &reader)
{
    return readRecord<KioskCategory>(reader, ContentKind::KioskCategory, categoryMembers, 2);
}

std::shared_ptr<Site> ReadSiteFromXml(Reader &reader)
{
    return readRecord<Site>(reader, ContentKind::Site, siteMembers, 7);
}

Color ReadColorFromXml(Reader &reader)
{
    reader.addItems(4);
    QXmlStreamReader &xml = reader.xml;
    const Names &n = names();
    // The order in which the components are accepted: A, B, G, R. As in readMembers, each is taken
    // only after the one before it.
    const QString *components[] = { &n.colorA, &n.colorB, &n.colorG, &n.colorR };
    // A missing component stays 0, so an empty colour element gives 0 for all four.
    quint8 values[4] = { 0, 0, 0, 0 };
    int position = -1;
    for (;;) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            int match = -1;
            if (xml.namespaceUri() == n.color) {
                for (int i = position + 1; i < 4; ++i) {
                    if (xml.name() == *components[i]) {
                        match = i;
                        break;
                    }
                }
            }
            reader.enter();
            if (match >= 0) {
                values[match] = readByte(reader);
                position = match;
            } else {
                // Unknown, repeated or out-of-order components are dropped, not kept as extension
                // elements. With G before B, B is skipped and stays 0.
                skipContent(reader);
            }
            reader.leave();
            break;
        }
        case QXmlStreamReader::EndElement:
            // Reordered from file order to argument order: A 255, B 10, G 20, R 30 are passed as
            // 255, 30, 20, 10.
            return Color::fromArgb(values[0], values[3], values[2], values[1]);
        default:
            betweenElements(reader, "colour");
        }
    }
}

} // namespace VantorelKiosk::DataModel::TreeXml

#include "TreeFileXml.h"

#include "platform/Exceptions.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace VantorelKiosk::DataModel::TreeXml {

using Platform::FormatException;

const QString &namespaceBase()
{
    static const QString base = QStringLiteral("http://schemas.datacontract.org/2004/07/");
    return base;
}

const QString &dataModelNamespace()
{
    static const QString ns = namespaceBase() + QStringLiteral("VantorelKiosk.DataModel");
    return ns;
}

const QString &colorNamespace()
{
    static const QString ns = namespaceBase() + QStringLiteral("Windows.UI");
    return ns;
}

const QString &schemaInstanceNamespace()
{
    static const QString ns = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
    return ns;
}

namespace {

const QString &xmlNamespace()
{
    static const QString ns = QStringLiteral("http://www.w3.org/XML/1998/namespace");
    return ns;
}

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

const Names &names()
{
    static const Names n;
    return n;
}

bool isXmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

QStringView trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isXmlSpace(text[begin]))
        ++begin;
    while (end > begin && isXmlSpace(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

QString nullValueMessage(const char *typeName)
{
    return QStringLiteral("ValueType '%1' cannot be null.").arg(QLatin1String(typeName));
}

// ---------------------------------------------------------------------------------------------
// Reading

bool nilMark(const QXmlStreamAttributes &attributes)
{
    if (attributes.isEmpty())
        return false;
    const QStringView value = attributes.value(names().xsi, QLatin1StringView("nil"));
    return !value.isNull() && parseBoolean(value);
}

bool nilMark(Reader &reader)
{
    return nilMark(reader.xml.attributes());
}

void skipContent(Reader &reader)
{
    reader.xml.skipCurrentElement();
    if (reader.xml.hasError())
        reader.failXml();
}

// Text of a text or address member: null for the nil mark, the empty text for an empty element.
QString readText(Reader &reader)
{
    if (nilMark(reader)) {
        skipContent(reader);
        return {};
    }
    QString text = reader.xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    if (reader.xml.hasError())
        reader.failXml();
    if (text.isNull())
        return names().empty;
    return text;
}

// Text of a boolean, number or colour member, which has no null form.
QString readValueText(Reader &reader, const char *typeName)
{
    if (nilMark(reader))
        reader.fail(nullValueMessage(typeName));
    QString text = reader.xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    if (reader.xml.hasError())
        reader.failXml();
    return text;
}

// A value member's text read with `parse`; a conversion error ends the read at this position.
template<class Parse>
auto readValue(Reader &reader, const char *typeName, Parse parse)
{
    const QString text = readValueText(reader, typeName);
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
        reader.failXml();
    default:
        reader.fail(QStringLiteral("Unexpected XML content in a %1.").arg(QLatin1String(where)));
    }
}

Platform::Uri readAddress(Reader &reader)
{
    const QString text = readText(reader);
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
    element.position = position;
    element.name = xml.name().toString();
    element.namespaceUri = xml.namespaceUri().toString();
    const QXmlStreamAttributes attributes = xml.attributes();
    element.nil = nilMark(attributes);
    const QStringView type = attributes.value(names().xsi, QLatin1StringView("type"));
    if (!type.isNull())
        reader.resolveQName(type, element.typeNamespace, element.typeName);
    for (;;) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            element.text += xml.text();
            break;
        case QXmlStreamReader::StartElement:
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
        { &names().fileName, [](Reader &r, KioskContent &c) { c.setFileName(readText(r)); } },
        { &names().path, [](Reader &r, KioskContent &c) { c.setPath(readText(r)); } },
        { &names().thumbnailPath, [](Reader &r, KioskContent &c) { c.setThumbnailPath(readText(r)); } },
        { &names().typeMember, [](Reader &r, KioskContent &c) { c.setType(readText(r)); } },
    };
    constexpr int baseCount = 5;
    const int count = baseCount + ownCount;
    const auto member = [&](int i) -> const Member & { return i < baseCount ? base[i] : own[i - baseCount]; };
    reader.addItems(count);
    QXmlStreamReader &xml = reader.xml;
    const QString &dm = names().dm;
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
        case QXmlStreamReader::EndElement:
            return;
        default:
            betweenElements(reader, "record");
        }
    }
}

const Member pdfMembers[] = {
    { &names().authorizePrint,
        [](Reader &r, KioskContent &c) { static_cast<PdfContent &>(c).setAuthorizePrint(readBoolean(r)); } },
};

const Member categoryMembers[] = {
    { &names().children,
        [](Reader &r, KioskContent &c) {
            auto &category = static_cast<KioskCategory &>(c);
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

template<class T>
std::shared_ptr<T> readRecord(Reader &reader, ContentKind kind, const Member *own, int ownCount)
{
    auto record = std::static_pointer_cast<T>(KioskContent::createEmpty(kind));
    readMembers(reader, *record, own, ownCount);
    return record;
}

ContentKind kindFromTypeMark(Reader &reader, QStringView typeMark)
{
    QString namespaceUri;
    QString name;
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

KioskContentPtr readEntry(Reader &reader)
{
    ContentKind kind = ContentKind::KioskContent;
    {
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

// ---------------------------------------------------------------------------------------------
// Writing

void writeTextMember(Writer &writer, const QString &name, const QString &value)
{
    writer.startElement(names().dm, name);
    if (value.isNull())
        writer.writeNil();
    else if (!value.isEmpty())
        writer.writeText(value);
    writer.endElement();
}

void writeValueMember(Writer &writer, const QString &name, const QString &value)
{
    writer.startElement(names().dm, name);
    writer.xml.writeCharacters(value);
    writer.endElement();
}

void writeBooleanMember(Writer &writer, const QString &name, bool value)
{
    writeValueMember(writer, name, value ? names().trueText : names().falseText);
}

void writeColorMember(Writer &writer, const QString &name, const Color &color)
{
    writer.startElement(names().dm, name);
    WriteColorToXml(writer, color);
    writer.endElement();
}

QString addressText(const Platform::Uri &address)
{
    if (address.isNull())
        return {};
    if (address.isAbsoluteUri())
        return address.absoluteUri();
    const QString escaped = address.toQUrl().toString(QUrl::FullyEncoded);
    return escaped.isNull() ? names().empty : escaped;
}

// Extension elements are written with prefixes and declarations of our own, written as escaped
// attributes: the stream writer's own declarations leave a namespace text unescaped, and a text
// read from a file may hold any character. Each nesting level has prefixes of its own (x1, t1, x2..)
// so a declaration never hides a binding that an outer element relies on.
void writeExtensionElement(Writer &writer, const ExtensionElement &element)
{
    QXmlStreamWriter &xml = writer.xml;
    const Names &n = names();
    const QString &ns = element.namespaceUri;
    const QString outerDefault = writer.defaultNamespaces.empty() ? n.dm : writer.defaultNamespaces.back();
    const QString level = QString::number(writer.defaultNamespaces.size() + 1);
    QString innerDefault = outerDefault;
    QString prefix;
    bool declarePrefix = false;
    if (ns.isEmpty() || ns == n.dm) {
        innerDefault = ns.isEmpty() ? n.empty : n.dm;
    } else if (ns == xmlNamespace()) {
        prefix = QStringLiteral("xml");
    } else {
        prefix = u'x' + level;
        declarePrefix = true;
    }
    writer.startElement(prefix.isEmpty() ? element.name : prefix + u':' + element.name);
    if (innerDefault != outerDefault)
        xml.writeAttribute(QStringLiteral("xmlns"), innerDefault);
    if (declarePrefix)
        xml.writeAttribute(QStringLiteral("xmlns:") + prefix, ns);
    writer.defaultNamespaces.push_back(innerDefault);
    if (!element.typeName.isEmpty()) {
        const QString &typeNs = element.typeNamespace;
        QString typePrefix;
        if (typeNs == n.xsi) {
            typePrefix = QStringLiteral("i");
        } else if (typeNs == xmlNamespace()) {
            typePrefix = QStringLiteral("xml");
        } else if (typeNs == innerDefault || typeNs.isEmpty()) {
            // An unqualified type name under another default namespace cannot be written as read.
        } else if (declarePrefix && typeNs == ns) {
            typePrefix = prefix;
        } else {
            typePrefix = u't' + level;
            xml.writeAttribute(QStringLiteral("xmlns:") + typePrefix, typeNs);
        }
        xml.writeAttribute(
            n.xsi, n.type, typePrefix.isEmpty() ? element.typeName : typePrefix + u':' + element.typeName);
    }
    if (element.nil)
        writer.writeNil();
    if (!element.text.isEmpty())
        writer.writeText(element.text);
    for (const ExtensionElement &child : element.children)
        writeExtensionElement(writer, child);
    writer.defaultNamespaces.pop_back();
    writer.endElement();
}

// Extension elements stand after the member of their position; those of a position past the last
// member (made by code, never read so) go at the end.
void writeExtensions(Writer &writer, const KioskContent &record, int position, int memberCount)
{
    if (record.ExtensionData.isEmpty())
        return;
    for (const ExtensionElement &element : record.ExtensionData) {
        const int at = std::clamp(element.position, -1, memberCount - 1);
        if (at == position)
            writeExtensionElement(writer, element);
    }
}

void writeBaseMembers(Writer &writer, const KioskContent &record, int memberCount)
{
    const Names &n = names();
    writeExtensions(writer, record, -1, memberCount);
    writer.addItems(5);
    writeTextMember(writer, n.displayName, record.displayName());
    writeExtensions(writer, record, 0, memberCount);
    writeTextMember(writer, n.fileName, record.fileName());
    writeExtensions(writer, record, 1, memberCount);
    writeTextMember(writer, n.path, record.path());
    writeExtensions(writer, record, 2, memberCount);
    writeTextMember(writer, n.thumbnailPath, record.thumbnailPath());
    writeExtensions(writer, record, 3, memberCount);
    writeTextMember(writer, n.typeMember, record.type());
    writeExtensions(writer, record, 4, memberCount);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Reader and Writer state

void Reader::addItems(qint64 count)
{
    m_items += count;
    if (m_items > MaxItems)
        fail(QStringLiteral("The tree holds more than %1 items.").arg(MaxItems));
}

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
    if (!m_scopes.empty() && m_scopes.back().depth == m_depth)
        m_scopes.pop_back();
    --m_depth;
}

QString Reader::resolvePrefix(QStringView prefix, bool *bound) const
{
    if (bound)
        *bound = true;
    if (prefix == u"xml")
        return xmlNamespace();
    for (auto scope = m_scopes.rbegin(); scope != m_scopes.rend(); ++scope) {
        for (auto d = scope->declarations.crbegin(); d != scope->declarations.crend(); ++d) {
            if (d->prefix() == prefix)
                return d->namespaceUri().toString();
        }
    }
    if (bound)
        *bound = prefix.isEmpty();
    return {};
}

void Reader::resolveQName(QStringView qname, QString &namespaceUri, QString &localName) const
{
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
    localName = local.toString();
}

void Reader::fail(const QString &message) const
{
    throw FormatException(
        QStringLiteral("%1 (line %2, column %3)").arg(message).arg(xml.lineNumber()).arg(xml.columnNumber()));
}

void Reader::failXml() const
{
    if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
        fail(QStringLiteral("The tree file ends before its document does."));
    fail(xml.errorString());
}

void Writer::addItems(qint64 count)
{
    m_items += count;
    if (m_items > MaxItems)
        throw FormatException(QStringLiteral("The tree holds more than %1 items.").arg(MaxItems));
}

void Writer::startElement(const QString &namespaceUri, QStringView name)
{
    if (++m_depth > MaxDepth)
        throw FormatException(QStringLiteral("The tree is nested deeper than %1 levels.").arg(MaxDepth));
    xml.writeStartElement(namespaceUri, name.toString());
}

void Writer::startElement(const QString &qualifiedName)
{
    if (++m_depth > MaxDepth)
        throw FormatException(QStringLiteral("The tree is nested deeper than %1 levels.").arg(MaxDepth));
    xml.writeStartElement(qualifiedName);
}

void Writer::endElement()
{
    --m_depth;
    xml.writeEndElement();
}

void Writer::writeNil()
{
    xml.writeAttribute(names().xsi, names().nil, names().trueText);
}

void Writer::writeText(const QString &text)
{
    // A carriage return would come back as a line feed; it is written as a character reference.
    bool hasReturn = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x20 && c < 0xD800)
            continue;
        if (c == u'\t' || c == u'\n')
            continue;
        if (c == u'\r') {
            hasReturn = true;
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < text.size()
            && QChar::isLowSurrogate(text[i + 1].unicode())) {
            ++i;
            continue;
        }
        if (c >= 0xE000 && c <= 0xFFFD)
            continue;
        throw FormatException(QStringLiteral("The character U+%1 cannot be written to the tree file.")
                                  .arg(int(c), 4, 16, QLatin1Char('0')));
    }
    if (!hasReturn) {
        xml.writeCharacters(text);
        return;
    }
    const QStringList pieces = text.split(u'\r');
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            xml.writeEntityReference(QStringLiteral("#13"));
        if (!pieces[i].isEmpty())
            xml.writeCharacters(pieces[i]);
    }
}

// ---------------------------------------------------------------------------------------------
// Readers

ContentListPtr ReadArrayOfKioskContentFromXml(Reader &reader)
{
    auto list = std::make_shared<ContentList>();
    ReadArrayOfKioskContentFromXmlIsGetOnly(reader, *list);
    return list;
}

void ReadArrayOfKioskContentFromXmlIsGetOnly(Reader &reader, ContentList &list)
{
    QXmlStreamReader &xml = reader.xml;
    const Names &n = names();
    for (;;) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (xml.name() == n.kioskContent && xml.namespaceUri() == n.dm) {
                reader.addItems(1);
                reader.enter();
                list.append(readEntry(reader));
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
    const QString *components[] = { &n.colorA, &n.colorB, &n.colorG, &n.colorR };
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
                skipContent(reader);
            }
            reader.leave();
            break;
        }
        case QXmlStreamReader::EndElement:
            return Color::fromArgb(values[0], values[3], values[2], values[1]);
        default:
            betweenElements(reader, "colour");
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Writers

void WriteArrayOfKioskContentToXml(Writer &writer, const ContentList &list)
{
    const Names &n = names();
    writer.addItems(list.size());
    for (const KioskContentPtr &entry : list) {
        writer.startElement(n.dm, n.kioskContent);
        if (!entry) {
            writer.writeNil();
            writer.endElement();
            continue;
        }
        const ContentKind kind = entry->kind();
        if (kind != ContentKind::KioskContent)
            writer.xml.writeAttribute(n.xsi, n.type, KioskContent::kindName(kind));
        switch (kind) {
        case ContentKind::KioskContent:
            WriteKioskContentToXml(writer, *entry);
            break;
        case ContentKind::ImageContent:
            WriteImageContentToXml(writer, static_cast<const ImageContent &>(*entry));
            break;
        case ContentKind::VideoContent:
            WriteVideoContentToXml(writer, static_cast<const VideoContent &>(*entry));
            break;
        case ContentKind::PdfContent:
            WritePdfContentToXml(writer, static_cast<const PdfContent &>(*entry));
            break;
        case ContentKind::KioskCategory:
            WriteKioskCategoryToXml(writer, static_cast<const KioskCategory &>(*entry));
            break;
        case ContentKind::Site:
            WriteSiteToXml(writer, static_cast<const Site &>(*entry));
            break;
        }
        writer.endElement();
    }
}

void WriteKioskContentToXml(Writer &writer, const KioskContent &record)
{
    writeBaseMembers(writer, record, 5);
}

void WriteImageContentToXml(Writer &writer, const ImageContent &record)
{
    writeBaseMembers(writer, record, 5);
}

void WriteVideoContentToXml(Writer &writer, const VideoContent &record)
{
    writeBaseMembers(writer, record, 5);
}

void WritePdfContentToXml(Writer &writer, const PdfContent &record)
{
    writeBaseMembers(writer, record, 6);
    writer.addItems(1);
    writeBooleanMember(writer, names().authorizePrint, record.authorizePrint());
    writeExtensions(writer, record, 5, 6);
}

void WriteKioskCategoryToXml(Writer &writer, const KioskCategory &record)
{
    const Names &n = names();
    if (std::find(writer.path.begin(), writer.path.end(), &record) != writer.path.end())
        throw FormatException(QStringLiteral("The category '%1' contains itself.").arg(record.name()));
    writer.path.push_back(&record);
    writeBaseMembers(writer, record, 7);
    writer.addItems(2);
    writer.startElement(n.dm, n.children);
    if (record.Children)
        WriteArrayOfKioskContentToXml(writer, *record.Children);
    else
        writer.writeNil();
    writer.endElement();
    writeExtensions(writer, record, 5, 7);
    writeTextMember(writer, n.name, record.name());
    writeExtensions(writer, record, 6, 7);
    writer.path.pop_back();
}

void WriteSiteToXml(Writer &writer, const Site &record)
{
    const Names &n = names();
    writeBaseMembers(writer, record, 12);
    writer.addItems(7);
    writeTextMember(writer, n.address, addressText(record.address()));
    writeExtensions(writer, record, 5, 12);
    writeColorMember(writer, n.background, record.background());
    writeExtensions(writer, record, 6, 12);
    writeTextMember(writer, n.fontFamily, record.fontFamily());
    writeExtensions(writer, record, 7, 12);
    writeColorMember(writer, n.foreground, record.foreground());
    writeExtensions(writer, record, 8, 12);
    writeValueMember(writer, n.radius, formatDouble(record.radius()));
    writeExtensions(writer, record, 9, 12);
    writeBooleanMember(writer, n.restrictToUrl, record.restrictToUrl());
    writeExtensions(writer, record, 10, 12);
    writeTextMember(writer, n.title, record.title());
    writeExtensions(writer, record, 11, 12);
}

void WriteColorToXml(Writer &writer, const Color &color)
{
    const Names &n = names();
    // The first letter not yet declared on the member element, which has no other declaration.
    writer.xml.writeNamespace(n.color, n.colorPrefix);
    writer.addItems(4);
    const std::pair<const QString *, quint8> components[]
        = { { &n.colorA, color.A }, { &n.colorB, color.B }, { &n.colorG, color.G }, { &n.colorR, color.R } };
    for (const auto &[name, value] : components) {
        writer.startElement(n.color, *name);
        writer.xml.writeCharacters(QString::number(value));
        writer.endElement();
    }
}

// ---------------------------------------------------------------------------------------------
// Value forms

bool parseBoolean(QStringView text)
{
    const QStringView value = trimmed(text);
    if (value == u"true" || value == u"1")
        return true;
    if (value == u"false" || value == u"0")
        return false;
    throw FormatException(QStringLiteral("The string '%1' is not a valid Boolean value.").arg(text));
}

double parseDouble(QStringView text)
{
    const QStringView value = trimmed(text);
    if (value == u"INF" || value == u"+INF")
        return std::numeric_limits<double>::infinity();
    if (value == u"-INF")
        return -std::numeric_limits<double>::infinity();
    if (value == u"NaN")
        return std::numeric_limits<double>::quiet_NaN();

    const auto invalid = [&]() {
        return FormatException(QStringLiteral("The string '%1' is not a valid Double value.").arg(text));
    };
    // The decimal form: [sign] digits [. digits] [(e|E) [sign] digits], at least one mantissa digit.
    std::string ascii;
    ascii.reserve(std::size_t(value.size()));
    qsizetype i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == u'+' || value[i] == u'-')) {
        negative = value[i] == u'-';
        ascii.push_back(negative ? '-' : '+');
        ++i;
    }
    int mantissaDigits = 0;
    // Decimal exponent of the first significant digit, to tell overflow from underflow.
    qint64 leadExponent = 0;
    bool seenSignificant = false;
    bool inFraction = false;
    qint64 integerDigits = 0;
    qint64 fractionZeros = 0;
    for (; i < value.size(); ++i) {
        const char16_t c = value[i].unicode();
        if (c >= u'0' && c <= u'9') {
            ++mantissaDigits;
            if (c != u'0')
                seenSignificant = true;
            if (!inFraction && (seenSignificant || c != u'0'))
                ++integerDigits;
            else if (inFraction && !seenSignificant && integerDigits == 0)
                ++fractionZeros;
        } else if (c == u'.' && !inFraction) {
            inFraction = true;
        } else {
            break;
        }
        ascii.push_back(char(c));
    }
    if (mantissaDigits == 0)
        throw invalid();
    qint64 exponent = 0;
    if (i < value.size() && (value[i] == u'e' || value[i] == u'E')) {
        ascii.push_back('e');
        ++i;
        bool negativeExponent = false;
        if (i < value.size() && (value[i] == u'+' || value[i] == u'-')) {
            negativeExponent = value[i] == u'-';
            ascii.push_back(char(value[i].unicode()));
            ++i;
        }
        int exponentDigits = 0;
        for (; i < value.size() && value[i] >= u'0' && value[i] <= u'9'; ++i) {
            ++exponentDigits;
            ascii.push_back(char(value[i].unicode()));
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (value[i].unicode() - u'0');
        }
        if (exponentDigits == 0)
            throw invalid();
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != value.size())
        throw invalid();

    const char *first = ascii.data();
    if (*first == '+')
        ++first;
    double result = 0;
    const auto [end, error]
        = std::from_chars(first, ascii.data() + ascii.size(), result, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        leadExponent = exponent + (integerDigits > 0 ? integerDigits - 1 : -(fractionZeros + 1));
        result = leadExponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -result : result;
    }
    if (error != std::errc() || end != ascii.data() + ascii.size())
        throw invalid();
    return result;
}

quint8 parseByte(QStringView text)
{
    const QStringView value = trimmed(text);
    qsizetype i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == u'+' || value[i] == u'-')) {
        negative = value[i] == u'-';
        ++i;
    }
    int number = 0;
    const qsizetype digitsStart = i;
    for (; i < value.size() && value[i] >= u'0' && value[i] <= u'9'; ++i) {
        number = number * 10 + (value[i].unicode() - u'0');
        if (number > 255)
            break;
    }
    if (i == digitsStart || i != value.size() || number > 255 || (negative && number != 0))
        throw FormatException(QStringLiteral("The string '%1' is not a byte value from 0 to 255.").arg(text));
    return quint8(number);
}

QString formatDouble(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace VantorelKiosk::DataModel::TreeXml

/*
 * Writes a tree of kiosk content as XML, from a list through its records down to colour
 * components. WriteArrayOfKioskContentToXml marks an entry with its kind and hands it to the
 * writer for that kind; a category calls it again for its children, which is where the tree
 * recursion comes from. Records go out in a fixed member order, with their extension elements
 * slotted between the members. One Writer is passed through all of this and carries the depth, the
 * item count, the category path and the default namespaces. A throw does not roll that state back
 * or remove output already written.
 */
#include "TreeFileXml.h"

#include "platform/Exceptions.h"

#include <algorithm>

namespace VantorelKiosk::DataModel::TreeXml {

using Platform::FormatException;

namespace {

// Keeps null and empty apart: null becomes a nil mark, while an empty text becomes an element with
// neither mark nor content.
void writeTextMember(Writer &writer, const QString &name, const QString &value)
{
    writer.startElement(names().dm, name);
    if (value.isNull())
        writer.writeNil();
    else if (!value.isEmpty())
        writer.writeText(value);
    writer.endElement();
}

// Skips the character check of writeText, so it suits only text made by this code, such as "true"
// or a formatted double, and not text from a record.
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

// The returned text has three cases for writeTextMember: a null address stays null and is written
// as nil, an absolute one gives its absolute form, and a relative one is written percent-encoded.
QString addressText(const Platform::Uri &address)
{
    if (address.isNull())
        return {};
    if (address.isAbsoluteUri())
        return address.absoluteUri();
    const QString escaped = address.toQUrl().toString(QUrl::FullyEncoded);
    // A null text here would be written as nil, which is the mark for no address at all.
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
    // With no extension element open, the data-model namespace is taken as the default in force,
    // so the caller's elements must already have it as their default.
    const QString outerDefault = writer.defaultNamespaces.empty() ? n.dm : writer.defaultNamespaces.back();
    const QString level = QString::number(writer.defaultNamespaces.size() + 1);
    QString innerDefault = outerDefault;
    QString prefix;
    bool declarePrefix = false;
    // Elements in no namespace or in the data-model namespace go unprefixed and redeclare the
    // default only where it changes. For example, a no-namespace element under a record gets an
    // empty xmlns, and a data-model child inside it sets the default back.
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
    // Pushed before the children are written, so they see this default and the next level number.
    // It must be popped on the way out, or later siblings would compare against the wrong default.
    writer.defaultNamespaces.push_back(innerDefault);
    if (!element.typeName.isEmpty()) {
        const QString &typeNs = element.typeNamespace;
        QString typePrefix;
        // The prefix i is used without a declaration, so an outer element must have bound it to
        // the schema-instance namespace.
        if (typeNs == n.xsi) {
            typePrefix = QStringLiteral("i");
        } else if (typeNs == xmlNamespace()) {
            typePrefix = QStringLiteral("xml");
        } else if (typeNs == innerDefault || typeNs.isEmpty()) {
            // An unqualified type name under another default namespace cannot be written as read.
        } else if (declarePrefix && typeNs == ns) {
            // Reuses the element's own prefix. At level 2, a type in the element's namespace is
            // written with x2, and one in a further namespace gets t2 with its own declaration.
            typePrefix = prefix;
        } else {
            typePrefix = u't' + level;
            xml.writeAttribute(QStringLiteral("xmlns:") + typePrefix, typeNs);
        }
        xml.writeAttribute(
            n.xsi, n.type, typePrefix.isEmpty() ? element.typeName : typePrefix + u':' + element.typeName);
    }
    // The nil mark is an attribute, so it has to come before text and children, which close the
    // start tag.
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
        // Position -1 means before the first member and n means after member n. With five members,
        // a position of 9 becomes 4 and is written after the last one. A record's writer must
        // therefore call this once for each position from -1 to memberCount - 1; a skipped
        // position drops its elements and a repeated one writes them twice. Elements sharing a
        // position keep their list order.
        const int at = std::clamp(element.position, -1, memberCount - 1);
        if (at == position)
            writeExtensionElement(writer, element);
    }
}

// Writes the five members that every kind shares, at positions 0 to 4. memberCount is the total
// for the concrete kind, not 5: for a site it is 12, so an element at position 7 waits for the
// site's own members. Passing 5 would clamp it to 4 and write it here as well.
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
// Writer state

void Writer::addItems(qint64 count)
{
    // The sum is 64-bit, so it can pass the limit without wrapping before it is compared. A total
    // of exactly MaxItems is still accepted.
    m_items += count;
    if (m_items > MaxItems)
        throw FormatException(QStringLiteral("The tree holds more than %1 items.").arg(MaxItems));
}

void Writer::startElement(const QString &namespaceUri, QStringView name)
{
    // MaxDepth is 1 + 2 * 1024 + 4 = 2053, so level 2053 is written and level 2054 throws before
    // its start tag goes out. This check also stops runaway recursion through nested extension
    // elements.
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

// Must match each startElement; a missed call would leave the depth too high and make later,
// shallower elements fail.
void Writer::endElement()
{
    --m_depth;
    xml.writeEndElement();
}

// Valid only straight after startElement, while the start tag can still take attributes.
void Writer::writeNil()
{
    xml.writeAttribute(names().xsi, names().nil, names().trueText);
}

void Writer::writeText(const QString &text)
{
    // A carriage return would come back as a line feed; it is written as a character reference.
    bool hasReturn = false;
    // The whole text is checked before any of it is written. Control characters such as U+0001,
    // lone surrogates, U+FFFE and U+FFFF throw.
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
            // Steps over the low half of the pair, which would be refused if it were looked at
            // alone.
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
    // Each gap between pieces stands for one carriage return. "a\r\nb" splits into "a" and "\nb"
    // and is written as a, the reference, then the line feed and b; a lone "\r" gives two empty
    // pieces and a single reference.
    const QStringList pieces = text.split(u'\r');
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            xml.writeEntityReference(QStringLiteral("#13"));
        if (!pieces[i].isEmpty())
            xml.writeCharacters(pieces[i]);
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
        // A null entry still takes an element, marked nil, so the entries after it keep their
        // places in the list.
        if (!entry) {
            writer.writeNil();
            writer.endElement();
            continue;
        }
        const ContentKind kind = entry->kind();
        // An entry without a type mark is a plain KioskContent. The kind name has no prefix and so
        // resolves through the default namespace in force.
        if (kind != ContentKind::KioskContent)
            writer.xml.writeAttribute(n.xsi, n.type, KioskContent::kindName(kind));
        // The casts rely on kind() matching the object's real class. There is no default case: a
        // new kind needs its own case here, or its element would be written without members.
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

// An image has no members beyond the shared ones; only the type mark set by the list writer tells
// it from a plain entry.
void WriteImageContentToXml(Writer &writer, const ImageContent &record)
{
    writeBaseMembers(writer, record, 5);
}

void WriteVideoContentToXml(Writer &writer, const VideoContent &record)
{
    writeBaseMembers(writer, record, 5);
}

// AuthorizePrint is the sixth member, at position 5, after the five shared ones.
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
    // Compares addresses, not names, and only against the categories now open. A category listed
    // under two siblings is written twice, while one found again below itself throws before the
    // recursion can go round.
    if (std::find(writer.path.begin(), writer.path.end(), &record) != writer.path.end())
        throw FormatException(QStringLiteral("The category '%1' contains itself.").arg(record.name()));
    writer.path.push_back(&record);
    writeBaseMembers(writer, record, 7);
    writer.addItems(2);
    writer.startElement(n.dm, n.children);
    // A missing list is written as nil and an empty list as an element without content, so the two
    // stay distinct.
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
    // Twelve members: the five shared ones and seven more at positions 5 to 11. Adding or moving a
    // member means renumbering the writeExtensions calls after it and changing the count in all of
    // them.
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
    // The pairs point at the strings held by names(), which outlive the loop, so no text is
    // copied. The components are written as decimal numbers in the order A, B, G, R.
    const std::pair<const QString *, quint8> components[]
        = { { &n.colorA, color.A }, { &n.colorB, color.B }, { &n.colorG, color.G }, { &n.colorR, color.R } };
    for (const auto &[name, value] : components) {
        writer.startElement(n.color, *name);
        writer.xml.writeCharacters(QString::number(value));
        writer.endElement();
    }
}

} // namespace VantorelKiosk::DataModel::TreeXml

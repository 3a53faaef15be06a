#include "TreeFile.h"

#include "TreeFileGuard.h"
#include "TreeFileXml.h"

#include "platform/Exceptions.h"

#include <QBuffer>
#include <QFileDevice>
#include <QLoggingCategory>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

Q_LOGGING_CATEGORY(lcTreeFile, "kiosk.treefile")

namespace VantorelKiosk::DataModel {

using namespace TreeXml;

namespace {

ContentListPtr readDocument(QXmlStreamReader &xml)
{
    Reader reader(xml);

    // Before the document element: an XML declaration, comments, processing instructions and
    // whitespace. A document type declaration is refused, so no entity is ever defined or expanded.
    for (bool inProlog = true; inProlog;) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartDocument:
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            break;
        case QXmlStreamReader::Characters:
            if (!xml.isWhitespace())
                reader.fail(QStringLiteral("Text stands before the document element."));
            break;
        case QXmlStreamReader::StartElement:
            inProlog = false;
            break;
        case QXmlStreamReader::DTD:
            reader.fail(QStringLiteral("The tree file may not carry a document type declaration."));
        case QXmlStreamReader::Invalid:
            reader.failXml();
        default:
            reader.fail(QStringLiteral("The tree file holds no document element."));
        }
    }

    if (xml.name() != u"ArrayOfKioskContent" || xml.namespaceUri() != dataModelNamespace())
        reader.fail(QStringLiteral("The document element is {%1}%2, not the category tree.")
                        .arg(xml.namespaceUri(), xml.name()));
    reader.enter();
    ContentListPtr root;
    const QStringView nil = xml.attributes().value(schemaInstanceNamespace(), QLatin1StringView("nil"));
    if (!nil.isNull() && parseBoolean(nil)) {
        xml.skipCurrentElement();
        if (xml.hasError())
            reader.failXml();
    } else {
        root = ReadArrayOfKioskContentFromXml(reader);
    }
    reader.leave();

    // The rest of the stream must still be a well-formed end of the document.
    for (;;) {
        switch (xml.readNext()) {
        case QXmlStreamReader::EndDocument:
            return root;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            break;
        case QXmlStreamReader::Characters:
            if (!xml.isWhitespace())
                reader.fail(QStringLiteral("Text stands after the document element."));
            break;
        case QXmlStreamReader::Invalid:
            reader.failXml();
        default:
            reader.fail(QStringLiteral("Content stands after the document element."));
        }
    }
}

} // namespace

ContentListPtr ReadTreeFile(QIODevice &stream)
{
    TreeFileGuard guard(stream);
    QXmlStreamReader xml(&guard);
    try {
        return readDocument(xml);
    } catch (const Platform::FormatException &error) {
        // The guard ends the stream early; its reason is the real fault. The message stays as the
        // reader words it (callers may compare it); where it stands goes to the console.
        const QString message = guard.refused() ? guard.refusal() : error.message();
        qCWarning(lcTreeFile).noquote() << QStringLiteral("tree file unreadable at line %1, column %2: %3")
                                               .arg(xml.lineNumber())
                                               .arg(xml.columnNumber())
                                               .arg(message);
        if (guard.refused())
            throw Platform::FormatException(message);
        throw;
    }
}

void WriteTreeFile(const ContentList *root, QIODevice &stream)
{
    // The whole document is made first: a tree that cannot be written (too deep, a category inside
    // itself, a character XML cannot carry) is refused before a byte reaches the file.
    const QByteArray bytes = WriteTreeFile(root);
    if (stream.write(bytes) != bytes.size())
        throw Platform::IOException(
            QStringLiteral("The tree file could not be written: %1").arg(stream.errorString()));
    if (auto *file = qobject_cast<QFileDevice *>(&stream)) {
        if (!file->flush())
            throw Platform::IOException(
                QStringLiteral("The tree file could not be written: %1").arg(file->errorString()));
    }
}

namespace {

void writeDocument(const ContentList *root, QIODevice &stream)
{
    QXmlStreamWriter xml(&stream);
    Writer writer(xml);
    // Declared before the root starts, so both land on it: the default namespace first, then `i`.
    xml.writeDefaultNamespace(dataModelNamespace());
    xml.writeNamespace(schemaInstanceNamespace(), QStringLiteral("i"));
    writer.startElement(dataModelNamespace(), u"ArrayOfKioskContent");
    if (root)
        WriteArrayOfKioskContentToXml(writer, *root);
    else
        writer.writeNil();
    writer.endElement();
    if (xml.hasError())
        throw Platform::IOException(QStringLiteral("The tree file could not be written."));
}

} // namespace

ContentListPtr ReadTreeFile(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadTreeFile(buffer);
}

QByteArray WriteTreeFile(const ContentList *root)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeDocument(root, buffer);
    return bytes;
}

} // namespace VantorelKiosk::DataModel

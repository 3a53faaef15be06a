/*
 * Writes kiosk records, lists, colours and numbers as compact JSON text and reads them back.
 * Writing builds a QJsonValue tree, with toObject and listArray calling each other for nested
 * categories, and compactText then serialises it with its own number and string rules. Reading
 * wraps the text in an array, checks the kind of the root and hands objects to fromObject, which
 * fills a default record member by member. Type tags are written on request but not consulted on
 * reading, where the caller's kind decides. Malformed input ends in a FormatException.
 */
#include "ContentJson.h"

#include "platform/Exceptions.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <limits>

namespace VantorelKiosk::DataModel::ContentJson {

using Platform::FormatException;

namespace {

// The text forms of the numbers that the kiosk's JSON shares with other readers and writers of the
// same settings: the non-finite values as the strings "NaN", "Infinity" and "-Infinity" (JSON has no
// literal for them; null would not read back as a number), and numbers from 1e15 up in the shortest
// round-trip form with an exponent ("1.2345678901234568E+20"), since readers that take a long
// integer literal as an integer lose its last bits.
const QLatin1String NaNText("NaN");
const QLatin1String InfinityText("Infinity");
const QLatin1String NegativeInfinityText("-Infinity");

// Appends the text as a quoted JSON string. Stretches that need no escape are collected and
// converted to UTF-8 in one go, and flushed whenever an escape interrupts them.
void appendString(QByteArray &out, const QString &text)
{
    out += '"';
    const QStringView view(text);
    qsizetype run = 0; // start of the characters not yet appended, which need no escape
    const auto flush = [&](qsizetype end) { out += view.mid(run, end - run).toUtf8(); };
    for (qsizetype i = 0; i < view.size(); ++i) {
        const char16_t c = view.at(i).unicode();
        const char *escape = nullptr;
        switch (c) {
        case u'"':
            escape = "\\\"";
            break;
        case u'\\':
            escape = "\\\\";
            break;
        case u'\b':
            escape = "\\b";
            break;
        case u'\f':
            escape = "\\f";
            break;
        case u'\n':
            escape = "\\n";
            break;
        case u'\r':
            escape = "\\r";
            break;
        case u'\t':
            escape = "\\t";
            break;
        default:
            break;
        }
        if (escape) {
            flush(i);
            out += escape;
            // The next stretch starts behind the escaped character; otherwise the following flush
            // would write that character a second time, unescaped.
            run = i + 1;
        } else if (QChar::isHighSurrogate(c) && i + 1 < view.size()
            && QChar::isLowSurrogate(view.at(i + 1).unicode())) {
            // Steps over the low half and leaves run alone, so both halves reach toUtf8 together
            // and become one character.
            ++i;
        } else if (c < 0x20 || QChar::isSurrogate(c)) {
            // Control characters, and a surrogate without its pair, which UTF-8 cannot carry.
            flush(i);
            out += "\\u" + QByteArray::number(uint(c), 16).rightJustified(4, '0');
            run = i + 1;
        }
    }
    // Appends the tail behind the last escape, or the whole text if there was none.
    flush(view.size());
    out += '"';
}

void appendNumber(QByteArray &out, double value)
{
    // NaN and the infinities must be sorted out first: an infinity would also pass the 1e15 test
    // below.
    if (std::isnan(value)) {
        appendString(out, NaNText);
    } else if (std::isinf(value)) {
        appendString(out, value > 0 ? InfinityText : NegativeInfinityText);
    } else if (std::fabs(value) >= 1e15) {
        // "1.2345678901234568e+20" becomes "1.2345678901234568E+20"; "1e+15" becomes "1E+15".
        QByteArray text = QByteArray::number(value, 'e', QLocale::FloatingPointShortest);
        const qsizetype e = text.indexOf('e');
        // Skips the "e" and its sign: in "1e+20" e is 1, the sign stands at 2 and the exponent
        // "20" starts at 3.
        QByteArray exponent = text.mid(e + 2);
        out += text.left(e) + 'E' + text.at(e + 1) + exponent.rightJustified(2, '0');
    } else if (value == 0) {
        // Negative zero compares equal to 0 too, so its sign is dropped and it is written as 0.
        out += '0';
    } else {
        // The shortest digits that still read back as the same double, so 0.1 stays 0.1.
        out += QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
    }
}

// Serialises one value into the shared buffer and calls itself for array elements and object
// members, so nesting needs no intermediate texts.
void appendValue(QByteArray &out, const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        out += value.toBool() ? "true" : "false";
        break;
    case QJsonValue::Double:
        appendNumber(out, value.toDouble());
        break;
    case QJsonValue::String:
        appendString(out, value.toString());
        break;
    case QJsonValue::Array: {
        out += '[';
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (i > 0)
                out += ',';
            appendValue(out, array.at(i));
        }
        out += ']';
        break;
    }
    case QJsonValue::Object: {
        out += '{';
        const QJsonObject object = value.toObject();
        bool first = true;
        // QJsonObject iterates in key order, so the output does not depend on the order in which
        // members were inserted.
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!first)
                out += ',';
            first = false;
            appendString(out, it.key());
            out += ':';
            appendValue(out, it.value());
        }
        out += '}';
        break;
    }
    default:
        // Null lands here, and so does an undefined value, which JSON cannot express.
        out += "null";
        break;
    }
}

// Compact JSON text, as QJsonDocument writes it but for the number forms above.
QString compactText(const QJsonValue &value)
{
    QByteArray out;
    appendValue(out, value);
    // The buffer is valid UTF-8 because appendString has already escaped unpaired surrogates, so
    // decoding loses nothing.
    return QString::fromUtf8(out);
}

// A null QString becomes JSON null and an empty one becomes "". readText makes the same
// distinction, so absence of text survives a round trip.
QJsonValue textValue(const QString &text)
{
    return text.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

QJsonValue colorValue(const Color &color, bool typeTags)
{
    QJsonObject object { { QStringLiteral("A"), int(color.A) }, { QStringLiteral("R"), int(color.R) },
        { QStringLiteral("G"), int(color.G) }, { QStringLiteral("B"), int(color.B) } };
    // QJsonObject keeps its members sorted, and "$" sorts before every letter: "$type" comes first.
    if (typeTags)
        object.insert(QStringLiteral("$type"), colorTypeTag());
    return object;
}

QString memberError(const QString &member, const char *expected)
{
    return QStringLiteral("JSON member \"%1\" is not %2").arg(member, QLatin1String(expected));
}

QString readText(const QJsonValue &value, const QString &member)
{
    // An undefined value is not null and would be refused below; callers here pass members that
    // are present.
    if (value.isNull())
        return {};
    if (!value.isString())
        throw FormatException(memberError(member, "a string or null"));
    // A present empty string stays the empty text, distinct from none.
    QString text = value.toString();
    if (text.isNull())
        text = QLatin1String("");
    return text;
}

bool readBool(const QJsonValue &value, const QString &member)
{
    if (!value.isBool())
        throw FormatException(memberError(member, "true or false"));
    return value.toBool();
}

double readDouble(const QJsonValue &value, const QString &member)
{
    if (value.isString()) {
        const QString text = value.toString();
        if (text == NaNText)
            return std::numeric_limits<double>::quiet_NaN();
        if (text == InfinityText)
            return std::numeric_limits<double>::infinity();
        if (text == NegativeInfinityText)
            return -std::numeric_limits<double>::infinity();
    }
    // Strings other than the three special ones fall through to this test, so "12" in quotes is
    // refused and not parsed as a number.
    if (!value.isDouble())
        throw FormatException(memberError(member, "a number"));
    return value.toDouble();
}

// Reads the four channels by name. A missing channel keeps its default 0, alpha included:
// {"R":255} is red but fully transparent. Other members, such as a type tag, are ignored.
Color readColorObject(const QJsonValue &value, const QString &member)
{
    if (!value.isObject())
        throw FormatException(memberError(member, "a colour object"));
    const QJsonObject object = value.toObject();
    Color color;
    const auto channel = [&](const char *name, quint8 &out) {
        const QJsonValue v = object.value(QLatin1String(name));
        // An absent channel is undefined and is skipped, whereas one that is present as null goes
        // on to the check below and throws.
        if (v.isUndefined())
            return;
        const double d = v.isDouble() ? v.toDouble() : -1;
        // The range and whole-number tests come before the narrowing to a byte, so 256, -1 and
        // 127.5 are errors and are neither wrapped nor cut off.
        if (!v.isDouble() || d < 0 || d > 255 || std::floor(d) != d)
            throw FormatException(
                QStringLiteral("colour channel \"%1\" of \"%2\" is not a whole number from 0 to 255")
                    .arg(QLatin1String(name), member));
        out = quint8(d);
    };
    channel("A", color.A);
    channel("R", color.R);
    channel("G", color.G);
    channel("B", color.B);
    return color;
}

QJsonDocument parse(const QString &text)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw FormatException(QStringLiteral("not JSON: %1").arg(error.errorString()));
    return document;
}

// A bare JSON value (number, string, null) as a whole text.
QJsonValue parseScalar(const QString &text)
{
    // The brackets make the document's root an array whatever the text holds: 5 is parsed as [5]
    // and element 0 is the value.
    const QJsonDocument document = parse(QLatin1Char('[') + text + QLatin1Char(']'));
    const QJsonArray array = document.array();
    // Empty text becomes [] with size 0 and "1,2" becomes [1,2] with size 2; both are refused.
    if (array.size() != 1)
        throw FormatException(QStringLiteral("not a single JSON value"));
    return array.at(0);
}

// A null list gives an empty array, the same as an empty list. Null records are written as null,
// so the positions of the others are kept.
QJsonArray listArray(const ContentList *list, bool typeTags)
{
    QJsonArray array;
    if (!list)
        return array;
    for (const KioskContentPtr &record : *list)
        array.append(record ? QJsonValue(toObject(*record, typeTags)) : QJsonValue(QJsonValue::Null));
    return array;
}

// The first record that is not null names the kind for the whole list's tag, whatever follows it.
// A null list, an empty one or one holding just nulls falls back to Site.
ContentKind listKindOf(const ContentList *list)
{
    if (list) {
        for (const KioskContentPtr &record : *list) {
            if (record)
                return record->kind();
        }
    }
    return ContentKind::Site;
}

} // namespace

QString typeTag(ContentKind kind)
{
    return QStringLiteral("VantorelKiosk::DataModel::%1, VantorelKiosk").arg(KioskContent::kindName(kind));
}

QString listTypeTag(ContentKind kind)
{
    return QStringLiteral(
        "VantorelKiosk::DataModel::ContentList<VantorelKiosk::DataModel::%1>, VantorelKiosk")
        .arg(KioskContent::kindName(kind));
}

QString colorTypeTag()
{
    return QStringLiteral("VantorelKiosk::DataModel::Color, VantorelKiosk");
}

// Writes the five members common to the records, then those of the concrete class found by
// qobject_cast. A record that is none of the three classes below keeps just the common ones. The
// typeTags flag is passed on to children and colours, so tags appear on every level or on none.
QJsonObject toObject(const KioskContent &record, bool typeTags)
{
    QJsonObject object;
    if (typeTags)
        object.insert(QStringLiteral("$type"), typeTag(record.kind()));
    object.insert(QStringLiteral("Path"), textValue(record.path()));
    object.insert(QStringLiteral("FileName"), textValue(record.fileName()));
    object.insert(QStringLiteral("DisplayName"), textValue(record.displayName()));
    object.insert(QStringLiteral("Type"), textValue(record.type()));
    object.insert(QStringLiteral("ThumbnailPath"), textValue(record.thumbnailPath()));
    if (const auto *pdf = qobject_cast<const PdfContent *>(&record)) {
        object.insert(QStringLiteral("AuthorizePrint"), pdf->authorizePrint());
    } else if (const auto *category = qobject_cast<const KioskCategory *>(&record)) {
        object.insert(QStringLiteral("Name"), textValue(category->name()));
        // A missing child list is written as null and an empty one as [], a difference that
        // fromObject restores.
        object.insert(QStringLiteral("Children"),
            category->Children ? QJsonValue(listArray(category->Children.get(), typeTags))
                               : QJsonValue(QJsonValue::Null));
    } else if (const auto *site = qobject_cast<const Site *>(&record)) {
        object.insert(QStringLiteral("Address"),
            site->address().isNull() ? QJsonValue(QJsonValue::Null)
                                     : QJsonValue(site->address().originalString()));
        object.insert(QStringLiteral("Title"), textValue(site->title()));
        object.insert(QStringLiteral("Background"), colorValue(site->background(), typeTags));
        object.insert(QStringLiteral("Foreground"), colorValue(site->foreground(), typeTags));
        object.insert(QStringLiteral("FontFamily"), textValue(site->fontFamily()));
        // Stays a double in the tree; if it is not finite, appendNumber writes it as text, which
        // readDouble accepts again.
        object.insert(QStringLiteral("Radius"), site->radius());
        object.insert(QStringLiteral("RestrictToUrl"), site->restrictToUrl());
    }
    return object;
}

// Creates a default record of the given kind and overwrites the members found in the object.
// Members missing from the JSON keep their defaults, and names the record's class does not know,
// "$type" among them, are skipped. A known member with a value of the wrong type throws, and the
// caller then gets no record at all.
KioskContentPtr fromObject(const QJsonObject &object, ContentKind kind)
{
    KioskContentPtr record = KioskContent::createDefault(kind);
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString member = it.key();
        const QJsonValue value = it.value();
        if (member == QLatin1String("Path"))
            record->setPath(readText(value, member));
        else if (member == QLatin1String("FileName"))
            record->setFileName(readText(value, member));
        else if (member == QLatin1String("DisplayName"))
            record->setDisplayName(readText(value, member));
        else if (member == QLatin1String("Type"))
            record->setType(readText(value, member));
        else if (member == QLatin1String("ThumbnailPath"))
            record->setThumbnailPath(readText(value, member));
        else if (auto *pdf = qobject_cast<PdfContent *>(record.get())) {
            if (member == QLatin1String("AuthorizePrint"))
                pdf->setAuthorizePrint(readBool(value, member));
        } else if (auto *category = qobject_cast<KioskCategory *>(record.get())) {
            if (member == QLatin1String("Name")) {
                category->setName(readText(value, member));
            } else if (member == QLatin1String("Children")) {
                if (value.isNull()) {
                    category->Children.reset();
                } else if (value.isArray()) {
                    auto children = std::make_shared<ContentList>();
                    // Children are created as ContentKind::KioskContent, whatever a "$type" in
                    // them says; null entries keep their place in the list.
                    for (const QJsonValue &child : value.toArray()) {
                        if (child.isNull())
                            children->append(nullptr);
                        else if (child.isObject())
                            children->append(fromObject(child.toObject(), ContentKind::KioskContent));
                        else
                            throw FormatException(memberError(member, "an array of records"));
                    }
                    category->Children = std::move(children);
                } else {
                    throw FormatException(memberError(member, "an array or null"));
                }
            }
        } else if (auto *site = qobject_cast<Site *>(record.get())) {
            if (member == QLatin1String("Address")) {
                const QString text = readText(value, member);
                // Null clears the address, while an empty string is present text and goes to
                // tryCreate like any other.
                if (text.isNull()) {
                    site->setAddress(Platform::Uri());
                } else {
                    // Relative addresses are accepted too, so text without a scheme does not fail
                    // for that reason alone.
                    const auto address
                        = Platform::Uri::tryCreate(text, Platform::UriKind::RelativeOrAbsolute);
                    if (!address)
                        throw FormatException(
                            QStringLiteral("\"Address\" is not a web address: %1").arg(text));
                    site->setAddress(*address);
                }
            } else if (member == QLatin1String("Title")) {
                site->setTitle(readText(value, member));
            } else if (member == QLatin1String("Background")) {
                site->setBackground(readColorObject(value, member));
            } else if (member == QLatin1String("Foreground")) {
                site->setForeground(readColorObject(value, member));
            } else if (member == QLatin1String("FontFamily")) {
                site->setFontFamily(readText(value, member));
            } else if (member == QLatin1String("Radius")) {
                site->setRadius(readDouble(value, member));
            } else if (member == QLatin1String("RestrictToUrl")) {
                site->setRestrictToUrl(readBool(value, member));
            }
        }
    }
    return record;
}

// Untagged form, a bare array. A null list is written as [], so reading it back gives an empty
// list and not a null pointer.
QString writeList(const ContentList *list)
{
    return compactText(listArray(list, false));
}

// Tagged form: an object whose "$type" names the list and whose "$values" holds the records, each
// with its own tag. readList unwraps it again.
QString writeTaggedList(const ContentList *list)
{
    const QJsonObject object { { QStringLiteral("$type"), listTypeTag(listKindOf(list)) },
        { QStringLiteral("$values"), listArray(list, true) } };
    return compactText(object);
}

// Accepts both written forms, the bare array and the object with "$values". The text null gives a
// null pointer, and kind applies to every record, since the tags are not looked at.
ContentListPtr readList(const QString &text, ContentKind kind)
{
    const QJsonValue root = parseScalar(text);
    if (root.isNull())
        return nullptr;
    QJsonArray array;
    if (root.isArray()) {
        array = root.toArray();
    } else if (root.isObject() && root.toObject().value(QStringLiteral("$values")).isArray()) {
        array = root.toObject().value(QStringLiteral("$values")).toArray();
    } else {
        throw FormatException(QStringLiteral("not a JSON list of records"));
    }
    auto list = std::make_shared<ContentList>();
    list->reserve(array.size());
    for (const QJsonValue &element : std::as_const(array)) {
        // Nulls stay in the result, so users of the list must expect empty entries.
        if (element.isNull())
            list->append(nullptr);
        else if (element.isObject())
            list->append(fromObject(element.toObject(), kind));
        else
            throw FormatException(QStringLiteral("a list entry is not a record object"));
    }
    return list;
}

QString writeRecord(const KioskContent &record)
{
    return compactText(toObject(record));
}

// Counterpart of writeRecord. The text null gives a null pointer, so the result must be tested
// before use; an array or scalar throws.
KioskContentPtr readRecord(const QString &text, ContentKind kind)
{
    const QJsonValue root = parseScalar(text);
    if (root.isNull())
        return nullptr;
    if (!root.isObject())
        throw FormatException(QStringLiteral("not a JSON record object"));
    return fromObject(root.toObject(), kind);
}

QString writeColor(const Color &color)
{
    // Members come out in key order, not in channel order: opaque black is
    // {"A":255,"B":0,"G":0,"R":0}.
    return compactText(colorValue(color, false));
}

Color readColor(const QString &text)
{
    // The name passed here serves error messages alone; it is not looked up in the text.
    return readColorObject(parseScalar(text), QStringLiteral("colour"));
}

QString writeNumber(double value)
{
    // The double converts implicitly to a JSON value: 0.5 gives 0.5, while infinity gives
    // "Infinity" with the quotes as part of the text.
    return compactText(value);
}

double readNumber(const QString &text)
{
    // Takes bare numbers as well as the quoted special values, so whatever writeNumber produces
    // can be read back.
    return readDouble(parseScalar(text), QStringLiteral("number"));
}

} // namespace VantorelKiosk::DataModel::ContentJson

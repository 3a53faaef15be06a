/*
 * Reduces a web address to the host a browser would go to and decides from it whether a page may
 * be shown. The text passes through webHost, which cuts out scheme, user information and port, and
 * then parseHost, which picks the IPv6, IPv4 or name rules. Each step answers an empty string for
 * a text it refuses, and IsPageAllowed treats an empty host as not allowed. Both the visited
 * address and the list entries go through the same reduction, so different spellings of one host
 * compare equal. The functions keep no state between calls.
 */
#include "SiteAllowance.h"

#include "DataModel/NumberText.h"

#include <QHostAddress>
#include <QUrl>

#include <optional>

namespace VantorelKiosk::SiteAllowance {

namespace {

// Expects the scheme in lower case, as webHost passes it; the comparison is case-sensitive.
bool isSpecialWithHost(const QString &scheme)
{
    static const QStringList schemes { QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("ws"),
        QStringLiteral("wss"), QStringLiteral("ftp") };
    return schemes.contains(scheme);
}

// Covers the controls, the space and the delimiters that would change how an address splits up if
// they stood inside a host.
bool isForbiddenDomainCodePoint(QChar c)
{
    const char16_t u = c.unicode();
    if (u <= 0x20 || u == 0x7f)
        return true;
    switch (u) {
    case '#':
    case '/':
    case ':':
    case '<':
    case '>':
    case '?':
    case '@':
    case '[':
    case '\\':
    case ']':
    case '^':
    case '|':
    case '%':
        return true;
    default:
        return false;
    }
}

// One part of an IPv4 address in decimal, octal ("0" prefix) or hexadecimal ("0x" prefix).
std::optional<quint64> parseIpv4Number(QStringView part)
{
    if (part.isEmpty())
        return std::nullopt;
    // The prefix decides the base: "0x1f" is read as 31 and "017" as 15. A lone "0" is too short
    // for the octal case and stays decimal.
    int base = 10;
    if (part.size() >= 2 && (part.startsWith(u"0x") || part.startsWith(u"0X"))) {
        part = part.sliced(2);
        base = 16;
    } else if (part.size() >= 2 && part.startsWith(u'0')) {
        part = part.sliced(1);
        base = 8;
    }
    // Only a bare "0x" gets here with nothing left, and it counts as zero.
    if (part.isEmpty())
        return 0;
    // Saturates: a value this large is refused whatever the notation.
    constexpr quint64 tooLarge = quint64(1) << 40;
    return DataModel::NumberText::digitsValue(part, base, tooLarge);
}

// Decides whether a host must be read as an IPv4 address. Once this is true the host is either a
// valid IPv4 address or refused; it never falls back to being a name.
bool endsInANumber(const QString &host)
{
    QStringList parts = host.split(QLatin1Char('.'));
    // One trailing dot is ignored, so "1.2.3.4." is judged by its "4".
    if (parts.last().isEmpty()) {
        if (parts.size() == 1)
            return false;
        parts.removeLast();
    }
    const QString &last = parts.last();
    return DataModel::NumberText::digitsValue(last).has_value() || parseIpv4Number(last).has_value();
}

// Empty when the text is no IPv4 address the browser accepts.
QString parseIpv4(const QString &host)
{
    QStringList parts = host.split(QLatin1Char('.'));
    if (parts.last().isEmpty() && parts.size() > 1)
        parts.removeLast();
    if (parts.size() > 4)
        return {};
    QList<quint64> numbers;
    for (const QString &part : std::as_const(parts)) {
        const auto number = parseIpv4Number(part);
        if (!number)
            return {};
        numbers.append(*number);
    }
    // Every number but the last stands for exactly one byte.
    for (qsizetype i = 0; i + 1 < numbers.size(); ++i) {
        if (numbers.at(i) > 255)
            return {};
    }
    // The last number fills all the bytes that the others leave. With three parts it has two
    // bytes, so its limit is 1 << 16; with a single part it has all four and the limit is 1 << 32.
    if (numbers.last() >= (quint64(1) << (8 * (5 - numbers.size()))))
        return {};
    // For "1.2.3" the sum is 3 + (2 << 16) + (1 << 24), which is written out as 1.2.0.3. The
    // checks above keep the sum below 1 << 32, so the top part needs no mask.
    quint64 address = numbers.last();
    for (qsizetype i = 0; i + 1 < numbers.size(); ++i)
        address += numbers.at(i) << (8 * (3 - i));
    return QStringLiteral("%1.%2.%3.%4")
        .arg(address >> 24)
        .arg((address >> 16) & 0xff)
        .arg((address >> 8) & 0xff)
        .arg(address & 0xff);
}

// "[...]" in the shortest form: lower-case hexadecimal, the first longest run of two or more zero
// pieces written "::".
QString parseIpv6(const QString &inside)
{
    // A percent sign would introduce a zone name, which is refused here.
    if (inside.isEmpty() || inside.contains(QLatin1Char('%')))
        return {};
    for (const QChar c : inside) {
        // isDigit also accepts digits of other scripts, so the test for ASCII is needed as well.
        if (!(c.isDigit() || c == QLatin1Char(':') || c == QLatin1Char('.')
                || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
            || c.unicode() >= 0x80)
            return {};
    }
    // Dotted quads inside an IPv6 address are strictly four decimal numbers.
    if (inside.contains(QLatin1Char('.'))) {
        const QString tail = inside.mid(inside.lastIndexOf(QLatin1Char(':')) + 1);
        const QStringList quads = tail.split(QLatin1Char('.'));
        if (quads.size() != 4)
            return {};
        for (const QString &quad : quads) {
            // The limit of 256 is just above the largest permitted value, so any larger number
            // still fails the test that follows. A leading zero is refused, because here it does
            // not mean octal.
            const auto value = DataModel::NumberText::digitsValue(quad, 10, 256);
            if (!value || *value > 255 || (quad.size() > 1 && quad.startsWith(QLatin1Char('0'))))
                return {};
        }
    }
    QHostAddress address;
    if (!address.setAddress(inside) || address.protocol() != QAbstractSocket::IPv6Protocol)
        return {};
    const Q_IPV6ADDR bytes = address.toIPv6Address();
    quint16 pieces[8];
    // The bytes come in network order, with the high byte of each piece first.
    for (int i = 0; i < 8; ++i)
        pieces[i] = quint16(bytes[2 * i] << 8 | bytes[2 * i + 1]);
    int runStart = -1;
    // Starting at 1 means a single zero piece is never shortened, and the strict comparison below
    // keeps the first of two runs of equal length.
    int runLength = 1;
    for (int i = 0; i < 8;) {
        if (pieces[i] != 0) {
            ++i;
            continue;
        }
        int j = i;
        while (j < 8 && pieces[j] == 0)
            ++j;
        if (j - i > runLength) {
            runStart = i;
            runLength = j - i;
        }
        i = j;
    }
    QString text = QStringLiteral("[");
    for (int i = 0; i < 8; ++i) {
        if (i == runStart) {
            // A piece before the run has already written its own colon, so one more completes the
            // "::"; at the very start both are needed. The pieces 1, 0, 0, 2, 0, 0, 0, 3 have
            // their longest run at index 4 and give "[1:0:0:2::3]".
            text += i == 0 ? QStringLiteral("::") : QStringLiteral(":");
            // Moves to the last piece of the run; the loop's own increment then steps past it.
            i += runLength - 1;
            continue;
        }
        text += QString::number(pieces[i], 16);
        if (i < 7)
            text += QLatin1Char(':');
    }
    return text + QLatin1Char(']');
}

// Brackets lead to the IPv6 rules alone. Anything else is decoded and mapped to ASCII first, and
// only the mapped form is tested for being a number, so an IPv4 address written with
// percent-encoding is recognised too.
QString parseHost(const QString &raw)
{
    if (raw.startsWith(QLatin1Char('['))) {
        if (!raw.endsWith(QLatin1Char(']')))
            return {};
        return parseIpv6(raw.mid(1, raw.size() - 2));
    }
    // Bytes that are not valid UTF-8 decode to the replacement character, which the next test
    // refuses.
    const QString domain = QString::fromUtf8(QByteArray::fromPercentEncoding(raw.toUtf8()));
    if (domain.contains(QChar::ReplacementCharacter))
        return {};
    // This engine maps names the transitional way ("ß" becomes "ss") and checks hyphens and label
    // lengths; the rule reads the names as it does.
    const QString ascii = QString::fromLatin1(
        QUrl::toAce(domain, QUrl::IgnoreIDNWhitelist | QUrl::AceTransitionalProcessing));
    // A label in punycode form holds nothing but ASCII.
    for (const QString &label : domain.toLower().split(QLatin1Char('.'))) {
        if (!label.startsWith(QLatin1String("xn--")))
            continue;
        for (const QChar c : label) {
            if (c.unicode() >= 0x80)
                return {};
        }
    }
    if (ascii.isEmpty())
        return {};
    // The test has to follow the decoding, which can bring a delimiter into the host: "a%2Fb"
    // becomes "a/b".
    for (const QChar c : std::as_const(ascii)) {
        if (isForbiddenDomainCodePoint(c))
            return {};
    }
    if (endsInANumber(ascii))
        return parseIpv4(ascii);
    // Names the engine cannot look up are not navigated to either: an empty label (a trailing dot
    // aside), a label of more than 63 characters or with a hyphen at either end.
    QStringList labels = ascii.split(QLatin1Char('.'));
    if (labels.size() > 1 && labels.last().isEmpty())
        labels.removeLast();
    for (const QString &label : std::as_const(labels)) {
        if (label.isEmpty() || label.size() > 63 || label.startsWith(QLatin1Char('-'))
            || label.endsWith(QLatin1Char('-')))
            return {};
    }
    // The trailing dot was removed from the label list only, so the returned name keeps it and
    // differs from the same name without the dot.
    return ascii;
}

} // namespace

QString webHost(const QString &address)
{
    QString text = address;
    // Leading and trailing controls and spaces are dropped, tabs and line breaks anywhere.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    text = text.mid(begin, end - begin);
    // This comes before the search for the colon, so a scheme broken by a line break is still
    // recognised.
    text.remove(QLatin1Char('\t')).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));

    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    // Without a colon, or with nothing before it, there is no scheme; past this point the scheme
    // has at least one character.
    if (colon <= 0)
        return {};
    const QString scheme = text.left(colon).toLower();
    if (!scheme.at(0).isLetter() || scheme.at(0).unicode() >= 0x80)
        return {};
    for (const QChar c : scheme) {
        if (c.unicode() >= 0x80
            || !(c.isLetterOrNumber() || c == QLatin1Char('+') || c == QLatin1Char('-')
                || c == QLatin1Char('.')))
            return {};
    }
    if (!isSpecialWithHost(scheme))
        return {};

    // Any number of slashes and backslashes, even none, may stand between the scheme and the host.
    qsizetype position = colon + 1;
    while (position < text.size()
        && (text.at(position) == QLatin1Char('/') || text.at(position) == QLatin1Char('\\')))
        ++position;
    qsizetype authorityEnd = position;
    while (authorityEnd < text.size()) {
        const QChar c = text.at(authorityEnd);
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('?') || c == QLatin1Char('#'))
            break;
        ++authorityEnd;
    }
    QString authority = text.mid(position, authorityEnd - position);
    // The last "@" counts: in "a@b@c" the host is "c". The authority was cut at the first slash,
    // backslash, "?" or "#" before, so an "@" in the path plays no part.
    if (const qsizetype at = authority.lastIndexOf(QLatin1Char('@')); at >= 0)
        authority = authority.mid(at + 1);

    // The host ends at the first colon outside brackets; what follows is the port.
    QString host = authority;
    QString port;
    // The colons of an IPv6 address lie inside the brackets and must not be taken for the start of
    // the port.
    bool inBrackets = false;
    for (qsizetype i = 0; i < authority.size(); ++i) {
        const QChar c = authority.at(i);
        if (c == QLatin1Char('['))
            inBrackets = true;
        else if (c == QLatin1Char(']'))
            inBrackets = false;
        else if (c == QLatin1Char(':') && !inBrackets) {
            host = authority.left(i);
            port = authority.mid(i + 1);
            break;
        }
    }
    if (host.isEmpty())
        return {};
    // An empty port, as in "host:", is accepted; the port is checked for validity and then
    // dropped.
    if (!port.isEmpty()) {
        const auto number = DataModel::NumberText::digitsValue(port, 10, 65536);
        if (!number || *number > 65535)
            return {};
    }
    return parseHost(host);
}

QString webHost(const Platform::Uri &address)
{
    if (address.isNull() || !address.isAbsoluteUri())
        return {};
    // The original text is used, so that the host comes from the rules above and not from the
    // address type's own parsing.
    return webHost(address.originalString());
}

Platform::Uri reportedAddress(const QUrl &url)
{
    return Platform::Uri::tryCreate(url.toString(QUrl::FullyEncoded), Platform::UriKind::Absolute)
        .value_or(Platform::Uri());
}

// An entry of the domain list allows its exact host under any scheme, port and path that webHost
// accepts; subdomains do not match.
bool IsPageAllowed(const Platform::Uri &address, const QList<Platform::Uri> &allowedDomains,
    const QList<Platform::Uri> &allowedUris)
{
    const QString host = webHost(address);
    if (host.isEmpty())
        return false;
    for (const Platform::Uri &entry : allowedDomains) {
        // An entry without a host gives an empty text, which cannot equal the non-empty host.
        if (webHost(entry) == host)
            return true;
    }
    for (const Platform::Uri &entry : allowedUris) {
        // Both tests must hold, so equality by the address type alone is not enough when the two
        // texts lead to different hosts.
        if (entry == address && webHost(entry) == host)
            return true;
    }
    return false;
}

} // namespace VantorelKiosk::SiteAllowance

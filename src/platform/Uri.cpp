/*
 * Turns text into an absolute address in canonical form or a relative address kept as given, and
 * answers questions about it. The constructors and tryCreate go through parse, which fills the
 * members; on a refusal the constructors throw and tryCreate returns nothing. The accessors and
 * the comparison then go by the valid and absolute flags, so the stored QUrl counts only after a
 * successful parse.
 */
#include "Uri.h"

#include "Exceptions.h"

#include <QRegularExpression>

namespace Platform {

namespace {

bool needsHost(const QString &scheme)
{
    static const QStringList schemes { QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("ftp"),
        QStringLiteral("ws"), QStringLiteral("wss") };
    return schemes.contains(scheme);
}

int defaultPort(const QString &scheme)
{
    if (scheme == QLatin1String("http") || scheme == QLatin1String("ws"))
        return 80;
    if (scheme == QLatin1String("https") || scheme == QLatin1String("wss"))
        return 443;
    if (scheme == QLatin1String("ftp"))
        return 21;
    // No default is known. QUrl::port() also gives -1 when no port is set, so canonical can
    // compare the two directly.
    return -1;
}

bool hasSchemePrefix(const QString &text)
{
    // At least two characters must stand before the colon: "c:/x" has no scheme here, while
    // "localhost:80" counts as having one.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]+:"));
    return scheme.match(text).hasMatch();
}

// RFC 3986, section 5.2.4: "." and ".." segments go, every other segment stays as it is, empty ones
// included ("//page" is another resource than "/page"). Works on the escaped path, so an escaped
// "/" inside a segment is never taken for a separator.
QString removeDotSegments(QString input)
{
    QString output;
    output.reserve(input.size());
    // Cuts the last segment together with its leading "/". With nothing left to cut the output
    // stays empty, so "/../x" ends as "/x" and never climbs above the root.
    auto removeLastSegment = [&output] {
        const qsizetype slash = output.lastIndexOf(QLatin1Char('/'));
        output.truncate(slash < 0 ? 0 : slash);
    };
    while (!input.isEmpty()) {
        if (input.startsWith(QLatin1String("../")))
            input.remove(0, 3);
        else if (input.startsWith(QLatin1String("./")))
            input.remove(0, 2);
        else if (input.startsWith(QLatin1String("/./")))
            input.remove(0, 2);
        else if (input == QLatin1String("/."))
            input = QStringLiteral("/");
        else if (input.startsWith(QLatin1String("/../"))) {
            // The second "/" stays, to open the next segment: for "/a/b/../c" the output goes from
            // "/a/b" to "/a", the input becomes "/c", and the result is "/a/c".
            input.remove(0, 3);
            removeLastSegment();
        } else if (input == QLatin1String("/..")) {
            // A closing ".." leaves a folder path with its slash: "/a/b/.." gives "/a/".
            input = QStringLiteral("/");
            removeLastSegment();
        } else if (input == QLatin1String(".") || input == QLatin1String(".."))
            input.clear();
        else {
            // The first segment, with its leading "/" if any, up to the next "/".
            const qsizetype end = input.indexOf(QLatin1Char('/'), input.startsWith(QLatin1Char('/')) ? 1 : 0);
            // At least one character long, so the loop always ends; for "//page" the first segment
            // is a lone "/".
            const qsizetype length = end < 0 ? input.size() : end;
            output.append(QStringView(input).left(length));
            input.remove(0, length);
        }
    }
    return output;
}

QUrl canonical(QUrl url)
{
    const QString scheme = url.scheme().toLower();
    url.setScheme(scheme);
    if (url.port() == defaultPort(scheme))
        url.setPort(-1);
    if ((needsHost(scheme) || scheme == QLatin1String("file")) && url.path().isEmpty())
        url.setPath(QStringLiteral("/"));
    // Not QUrl::NormalizePathSegments: it also merges empty segments.
    const QString path = url.path(QUrl::FullyEncoded);
    // Paths without a leading "/", as in "mailto:a@b", are left alone. The path is already
    // escaped, and setPath's default mode would escape its percent signs a second time.
    if (path.startsWith(QLatin1Char('/')))
        url.setPath(removeDotSegments(path), QUrl::TolerantMode);
    return url;
}

} // namespace

Uri::Uri(const QString &text)
    : Uri(text, UriKind::Absolute)
{ }

Uri::Uri(const QString &text, UriKind kind)
{
    if (!parse(text, kind))
        throw UriFormatException(
            QStringLiteral("Invalid URI: \"%1\" is not a valid %2 address.")
                .arg(text, kind == UriKind::Absolute ? QStringLiteral("absolute") : QStringLiteral("web")));
}

std::optional<Uri> Uri::tryCreate(const QString &text, UriKind kind)
{
    Uri uri;
    if (!uri.parse(text, kind))
        return std::nullopt;
    return uri;
}

Uri Uri::fromQUrl(const QUrl &url)
{
    // Goes through the text so that the result is canonical like any other; an absolute url that
    // parse refuses, such as one lacking a needed host, throws UriFormatException.
    return Uri(url.toString(QUrl::FullyEncoded), url.isRelative() ? UriKind::Relative : UriKind::Absolute);
}

bool Uri::parse(const QString &text, UriKind kind)
{
    // The text is kept even when parsing fails, while m_url and m_absolute are then left as they
    // were; m_valid alone tells whether they count.
    m_original = text;
    m_valid = false;
    const QString trimmed = text.trimmed();
    if (kind != UriKind::Relative) {
        QUrl url;
        // With RelativeOrAbsolute, "/page" therefore becomes a file address; only
        // UriKind::Relative keeps it relative. "//host/x" leaves the url empty and is handled as
        // relative below.
        if (trimmed.startsWith(QLatin1Char('/')) && !trimmed.startsWith(QLatin1String("//")))
            url = QUrl::fromLocalFile(trimmed);
        else if (hasSchemePrefix(trimmed))
            url = QUrl(trimmed, QUrl::TolerantMode);
        if (url.isValid() && !url.scheme().isEmpty()
            && !(needsHost(url.scheme().toLower()) && url.host().isEmpty())) {
            m_url = canonical(url);
            m_absolute = true;
            m_valid = true;
            return true;
        }
        if (kind == UriKind::Absolute)
            return false;
    }
    // A relative address: anything that does not itself claim a scheme, the empty text included.
    if (hasSchemePrefix(trimmed))
        return false;
    if (text.isEmpty()) {
        m_url = QUrl();
        m_absolute = false;
        m_valid = true;
        return true;
    }
    const QUrl relative(text, QUrl::TolerantMode);
    if (!relative.isValid())
        return false;
    m_url = relative;
    m_absolute = false;
    m_valid = true;
    return true;
}

QString Uri::absoluteUri() const
{
    if (!isAbsoluteUri())
        throw UriFormatException(QStringLiteral("This operation is not supported for a relative URI."));
    return m_url.toString(QUrl::FullyEncoded);
}

QString Uri::host() const
{
    if (!isAbsoluteUri())
        return {};
    return m_url.host(QUrl::FullyEncoded).toLower();
}

QString Uri::scheme() const
{
    return isAbsoluteUri() ? m_url.scheme() : QString();
}

QString Uri::toString() const
{
    if (!m_valid)
        return {};
    return m_absolute ? m_url.toString(QUrl::FullyEncoded) : m_original;
}

bool Uri::operator==(const Uri &other) const
{
    // Two invalid addresses are equal, whatever text they were made from.
    if (m_valid != other.m_valid)
        return false;
    if (!m_valid)
        return true;
    if (m_absolute != other.m_absolute)
        return false;
    if (!m_absolute)
        return m_original == other.m_original;
    const auto strip = QUrl::RemoveFragment | QUrl::RemoveUserInfo;
    return m_url.adjusted(strip).toString(QUrl::FullyEncoded)
        == other.m_url.adjusted(strip).toString(QUrl::FullyEncoded);
}

} // namespace Platform

#pragma once

#include <QMetaType>
#include <QString>
#include <QUrl>

#include <optional>

namespace Platform {

enum class UriKind
{
    Absolute,
    Relative,
    RelativeOrAbsolute
};

// A web address as the app's records hold it: the text it was made from is kept as given, and an
// absolute address also has a canonical form (scheme and host in lower case, host in its ASCII form,
// default port dropped, characters escaped, "/" as the empty path of hierarchical schemes).
class Uri
{
public:
    Uri() = default;
    // An absolute address; throws UriFormatException otherwise. An absolute local path ("/srv/a.mp4")
    // is taken as a file address.
    explicit Uri(const QString &text);
    // Throws UriFormatException when the text is not of the kind asked for.
    Uri(const QString &text, UriKind kind);

    static std::optional<Uri> tryCreate(const QString &text, UriKind kind);
    static Uri fromQUrl(const QUrl &url);

    [[nodiscard]] bool isNull() const { return !m_valid; }
    [[nodiscard]] bool isAbsoluteUri() const { return m_valid && m_absolute; }
    [[nodiscard]] QString originalString() const { return m_original; }
    // The canonical absolute text; throws UriFormatException for a relative address.
    [[nodiscard]] QString absoluteUri() const;
    // Lower-case ASCII host of an absolute address, empty otherwise.
    [[nodiscard]] QString host() const;
    [[nodiscard]] QString scheme() const;
    [[nodiscard]] QUrl toQUrl() const { return m_url; }
    // The canonical text for an absolute address, the original text for a relative one.
    [[nodiscard]] QString toString() const;

    // Equal when both canonical forms agree once fragment and user information are left out; relative
    // addresses compare their texts.
    bool operator==(const Uri &other) const;
    bool operator!=(const Uri &other) const { return !(*this == other); }

private:
    bool parse(const QString &text, UriKind kind);

    QString m_original;
    QUrl m_url;
    bool m_absolute = false;
    bool m_valid = false;
};

} // namespace Platform

Q_DECLARE_METATYPE(Platform::Uri)

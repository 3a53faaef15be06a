#include "TreeFileGuard.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace VantorelKiosk::DataModel::TreeXml {

TreeFileGuard::TreeFileGuard(QIODevice &source)
    : m_source(source)
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 TreeFileGuard::readData(char *data, qint64 maxSize)
{
    if (refused())
        return -1;
    const qint64 count = m_source.read(data, maxSize);
    if (count <= 0)
        return count;
    // The scan reads markup as ASCII bytes, which holds for UTF-8 (and Latin-1). UTF-16 and UTF-32
    // text always has zero bytes in its markup, and no XML text has a zero character.
    if (std::memchr(data, 0, std::size_t(count)))
        refuse(QStringLiteral("The tree file is not UTF-8 text."));
    if (m_offset == 0 && count >= 2
        && ((uchar(data[0]) == 0xFE && uchar(data[1]) == 0xFF)
            || (uchar(data[0]) == 0xFF && uchar(data[1]) == 0xFE)))
        refuse(QStringLiteral("The tree file is not UTF-8 text."));
    scan(data, count);
    m_offset += count;
    return refused() ? -1 : count;
}

void TreeFileGuard::refuse(const QString &reason)
{
    if (m_refusal.isEmpty())
        m_refusal = reason;
}

void TreeFileGuard::endOfTag()
{
    if (m_endTag) {
        if (!m_scopes.empty() && m_scopes.back().depth == m_depth) {
            m_declarationsInScope -= m_scopes.back().declarations;
            m_scopes.pop_back();
        }
        --m_depth;
        return;
    }
    if (m_lastInTag == '/') {
        m_declarationsInScope -= m_declarations; // an empty element's scope ends with it
        return;
    }
    ++m_depth;
    if (m_declarations > 0)
        m_scopes.push_back(Scope { m_depth, m_declarations });
}

// The scan runs over every byte the parser reads, so it jumps to the next byte that can change its
// state wherever it can (the next '<' in text, the closing quote of a value, the next '>' in a
// comment) and keeps the bytes of a tag in locals while it walks them.
void TreeFileGuard::scan(const char *data, qint64 size)
{
    const char *p = data;
    const char *const end = data + size;
    while (p < end && !refused()) {
        switch (m_state) {
        case State::Text:
            p = static_cast<const char *>(std::memchr(p, '<', std::size_t(end - p)));
            if (!p)
                return;
            ++p;
            m_state = State::Open;
            break;
        case State::Open: {
            const char c = *p++;
            m_attributes = 0;
            m_declarations = 0;
            m_nameLength = 0;
            m_betweenNames = true;
            m_lastInTag = 0;
            m_endTag = c == '/';
            if (c == '!') {
                m_state = State::Bang;
            } else if (c == '?') {
                m_state = State::Instruction;
                m_tail[0] = m_tail[1] = 0;
            } else {
                // The element's name is read like an attribute name that is never followed by '='.
                m_state = State::Tag;
                m_betweenNames = false;
            }
            break;
        }
        case State::Bang: {
            const char c = *p++;
            if (c == '-') {
                m_state = State::Comment;
            } else if (c == '[') {
                m_state = State::CData;
            } else {
                refuse(QStringLiteral("The tree file may not carry a document type declaration."));
            }
            m_tail[0] = m_tail[1] = 0;
            break;
        }
        case State::Comment:
        case State::CData:
        case State::Instruction: {
            // Only a '>' can end the construct; the two bytes before it tell whether it does.
            const auto *close = static_cast<const char *>(std::memchr(p, '>', std::size_t(end - p)));
            const char *const stop = close ? close : end;
            if (stop - p >= 2) {
                m_tail[0] = stop[-2];
                m_tail[1] = stop[-1];
            } else if (stop - p == 1) {
                m_tail[0] = m_tail[1];
                m_tail[1] = stop[-1];
            }
            if (!close)
                return;
            const char closer = m_state == State::Comment ? '-' : m_state == State::CData ? ']' : '?';
            const bool ends = m_state == State::Instruction ? m_tail[1] == '?'
                                                            : m_tail[0] == closer && m_tail[1] == closer;
            m_tail[0] = m_tail[1];
            m_tail[1] = '>';
            p = close + 1;
            if (ends)
                m_state = State::Text;
            break;
        }
        case State::Quote: {
            const auto *close = static_cast<const char *>(std::memchr(p, m_quote, std::size_t(end - p)));
            if (!close)
                return;
            p = close + 1;
            m_state = State::Tag;
            break;
        }
        case State::Tag:
            p = scanTag(p, end);
            break;
        }
    }
}

// The bytes that end a name inside a tag; every other byte is part of one.
constexpr auto tagSeparators = [] {
    std::array<bool, 256> separators {};
    for (const char c : { '"', '\'', '=', '>', ' ', '\t', '\n', '\r' })
        separators[uchar(c)] = true;
    return separators;
}();

// Walks a tag from `p` up to a quote, its end or the end of the bytes; returns where it stopped.
const char *TreeFileGuard::scanTag(const char *p, const char *end)
{
    while (p < end) {
        if (!tagSeparators[uchar(*p)]) {
            const char *const first = p;
            while (p < end && !tagSeparators[uchar(*p)])
                ++p;
            if (m_betweenNames) {
                m_nameLength = 0;
                m_betweenNames = false;
            }
            // Only the first bytes of a name are kept: enough to tell "xmlns" and "xmlns:".
            for (qsizetype i = m_nameLength; i < qsizetype(sizeof m_name) && first + (i - m_nameLength) < p;
                 ++i)
                m_name[i] = first[i - m_nameLength];
            m_nameLength
                = int(std::min<std::ptrdiff_t>(m_nameLength + (p - first), std::numeric_limits<int>::max()));
            m_lastInTag = p[-1];
            continue;
        }
        const char c = *p++;
        switch (c) {
        case '"':
        case '\'':
            m_quote = c;
            m_state = State::Quote;
            m_betweenNames = true;
            return p;
        case '=':
            if (++m_attributes > MaxAttributes)
                refuse(QStringLiteral("An element of the tree file has more than %1 attributes.")
                           .arg(MaxAttributes));
            if (m_nameLength >= 5 && std::memcmp(m_name, "xmlns", 5) == 0
                && (m_nameLength == 5 || m_name[5] == ':')) {
                ++m_declarations;
                if (++m_declarationsInScope > MaxNamespaceDeclarations)
                    refuse(QStringLiteral("The tree file declares more than %1 namespaces in one scope.")
                               .arg(MaxNamespaceDeclarations));
            }
            m_betweenNames = true;
            if (refused())
                return p;
            break;
        case '>':
            endOfTag();
            m_state = State::Text;
            return p;
        default: // white space
            m_betweenNames = true;
            break;
        }
    }
    return p;
}

} // namespace VantorelKiosk::DataModel::TreeXml

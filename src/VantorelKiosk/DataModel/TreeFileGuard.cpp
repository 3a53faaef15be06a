#include "TreeFileGuard.h"

#include <cstring>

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

void TreeFileGuard::scan(const char *data, qint64 size)
{
    for (qint64 i = 0; i < size && !refused(); ++i) {
        const char c = data[i];
        switch (m_state) {
        case State::Text: {
            const void *open = std::memchr(data + i, '<', std::size_t(size - i));
            if (!open)
                return;
            i = static_cast<const char *>(open) - data;
            m_state = State::Open;
            break;
        }
        case State::Open:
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
        case State::Bang:
            if (c == '-') {
                m_state = State::Comment;
            } else if (c == '[') {
                m_state = State::CData;
            } else {
                refuse(QStringLiteral("The tree file may not carry a document type declaration."));
            }
            m_tail[0] = m_tail[1] = 0;
            break;
        case State::Comment:
        case State::CData:
        case State::Instruction: {
            const char closer = m_state == State::Comment ? '-' : m_state == State::CData ? ']' : '?';
            const bool ends = c == '>'
                && (m_state == State::Instruction ? m_tail[1] == '?'
                                                  : m_tail[0] == closer && m_tail[1] == closer);
            m_tail[0] = m_tail[1];
            m_tail[1] = c;
            if (ends)
                m_state = State::Text;
            break;
        }
        case State::Quote:
            if (c == m_quote)
                m_state = State::Tag;
            break;
        case State::Tag:
            if (c == '"' || c == '\'') {
                m_quote = c;
                m_state = State::Quote;
                m_betweenNames = true;
            } else if (c == '=') {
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
            } else if (c == '>') {
                endOfTag();
                m_state = State::Text;
            } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                m_betweenNames = true;
            } else {
                if (m_betweenNames) {
                    m_nameLength = 0;
                    m_betweenNames = false;
                }
                if (m_nameLength < int(sizeof m_name))
                    m_name[m_nameLength] = c;
                ++m_nameLength;
                m_lastInTag = c;
            }
            break;
        }
    }
}

} // namespace VantorelKiosk::DataModel::TreeXml

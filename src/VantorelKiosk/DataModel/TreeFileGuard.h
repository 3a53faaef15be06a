#pragma once

#include <QIODevice>

#include <vector>

namespace VantorelKiosk::DataModel::TreeXml {

// A read-only view of the tree file's stream that watches the raw bytes before the XML parser sees
// them, and ends the stream (as a read error) at the first construct that the parser would spend
// quadratic time on or that the tree file never holds: many attributes on one element, many
// namespace declarations in scope, a document type declaration, a text encoding other than UTF-8.
// The stream parser resolves names by linear searches, so without this a few megabytes of crafted
// bytes keep it busy for minutes.
class TreeFileGuard : public QIODevice
{
public:
    static constexpr int MaxAttributes = 64;
    static constexpr int MaxNamespaceDeclarations = 64;

    explicit TreeFileGuard(QIODevice &source);

    [[nodiscard]] bool refused() const { return !m_refusal.isEmpty(); }
    [[nodiscard]] QString refusal() const { return m_refusal; }
    [[nodiscard]] bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    void scan(const char *data, qint64 size);
    const char *scanTag(const char *p, const char *end);
    void refuse(const QString &reason);
    void endOfTag();

    enum class State
    {
        Text,
        Open,
        Bang,
        Tag,
        Quote,
        Comment,
        CData,
        Instruction
    };
    QIODevice &m_source;
    QString m_refusal;
    qint64 m_offset = 0;
    State m_state = State::Text;
    char m_quote = 0;
    // The last characters of a comment, CDATA section or instruction, to find its end.
    char m_tail[2] = { 0, 0 };
    bool m_endTag = false;
    char m_lastInTag = 0;
    // The attribute name being read: its first bytes and its length.
    char m_name[6] = {};
    int m_nameLength = 0;
    bool m_betweenNames = true;
    int m_attributes = 0;
    int m_declarations = 0;
    qint64 m_depth = 0;
    int m_declarationsInScope = 0;
    struct Scope
    {
        qint64 depth;
        int declarations;
    };
    std::vector<Scope> m_scopes;
};

} // namespace VantorelKiosk::DataModel::TreeXml

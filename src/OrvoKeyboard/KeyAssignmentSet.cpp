/*
 * Builds the key objects of one keyboard layout from constant tables. The constructor makes the
 * five keys that are the same in each layout, picks the table for the requested one and passes its
 * cells through makeKey into m_keys. A cell's place in its table is its index there, and the
 * KeyVK_ accessors in the header rely on that index, so cells must not be moved or left out. The
 * set is the QObject parent of the keys it builds and so deletes them with itself.
 */
#include "KeyAssignmentSet.h"

#include <QMetaEnum>

namespace OrvoKeyboard {

namespace {

// K: a letter key (KeyModel with unshifted and shifted characters, letter flag always set);
// T: KeyModelWithTwoGlyphs; H: KeyModelWithThreeGlyphs.
enum class Kind
{
    // Being first, K has the value 0. A table with too few cells would still compile, and the
    // cells missing at its end would become K keys with null characters; one with too many does
    // not compile.
    K,
    T,
    H
};

// One table entry. The kind decides which fields makeKey reads: special counts for H alone, and
// letter for T and H. K and T cells therefore hold 0 as special, and changing letter in a K cell
// has no effect.
struct Cell
{
    Kind kind;
    char16_t unshifted;
    char16_t shifted;
    char16_t special;
    bool letter;
};

// Short values for the letter column of the tables; not to be confused with the characters u'y'
// and u'n' in the same rows.
constexpr bool y = true;
constexpr bool n = false;

// Rows in the order of KeyAssignments: number row (13), top row (13), home row (11), bottom row (10).
// The tables are not those of a physical keyboard in a few places (French digits also shifted, Enter
// is a line feed, German 3 shifts to ~); they are used as they stand.
// clang-format off
constexpr Cell englishKeys[KeyAssignmentSet::CharacterKeyCount] = {
    { Kind::T, u'\u00B4', u'~', 0, n }, { Kind::T, u'1', u'!', 0, n }, { Kind::T, u'2', u'@', 0, n },
    { Kind::T, u'3', u'#', 0, n },      { Kind::T, u'4', u'$', 0, n }, { Kind::T, u'5', u'%', 0, n },
    { Kind::T, u'6', u'^', 0, n },      { Kind::T, u'7', u'&', 0, n }, { Kind::T, u'8', u'*', 0, n },
    { Kind::T, u'9', u'(', 0, n },      { Kind::T, u'0', u')', 0, n }, { Kind::T, u'-', u'_', 0, n },
    { Kind::T, u'=', u'+', 0, n },

    { Kind::K, u'q', u'Q', 0, y },      { Kind::K, u'w', u'W', 0, y }, { Kind::K, u'e', u'E', 0, y },
    { Kind::K, u'r', u'R', 0, y },      { Kind::K, u't', u'T', 0, y }, { Kind::K, u'y', u'Y', 0, y },
    { Kind::K, u'u', u'U', 0, y },      { Kind::K, u'i', u'I', 0, y }, { Kind::K, u'o', u'O', 0, y },
    { Kind::K, u'p', u'P', 0, y },      { Kind::T, u'[', u'{', 0, n }, { Kind::T, u']', u'}', 0, n },
    { Kind::T, u'\\', u'|', 0, n },

    { Kind::K, u'a', u'A', 0, y },      { Kind::K, u's', u'S', 0, y }, { Kind::K, u'd', u'D', 0, y },
    { Kind::K, u'f', u'F', 0, y },      { Kind::K, u'g', u'G', 0, y }, { Kind::K, u'h', u'H', 0, y },
    { Kind::K, u'j', u'J', 0, y },      { Kind::K, u'k', u'K', 0, y }, { Kind::K, u'l', u'L', 0, y },
    { Kind::T, u';', u':', 0, n },      { Kind::T, u'\'', u'"', 0, n },

    { Kind::K, u'z', u'Z', 0, y },      { Kind::K, u'x', u'X', 0, y }, { Kind::K, u'c', u'C', 0, y },
    { Kind::K, u'v', u'V', 0, y },      { Kind::K, u'b', u'B', 0, y }, { Kind::K, u'n', u'N', 0, y },
    { Kind::K, u'm', u'M', 0, y },      { Kind::T, u',', u'<', 0, n }, { Kind::T, u'.', u'>', 0, n },
    { Kind::T, u'/', u'?', 0, n },
};

// Cells follow the place of a key, not its character: z stands sixth in the top row, at index 13 +
// 5 = 18, so KeyVK_Y returns the z key, and KeyVK_Z (index 37) returns the y key.
constexpr Cell germanKeys[KeyAssignmentSet::CharacterKeyCount] = {
    { Kind::T, u'@', u'^', 0, n },      { Kind::T, u'1', u'!', 0, n },      { Kind::T, u'2', u'"', 0, n },
    { Kind::T, u'3', u'~', 0, n },      { Kind::T, u'4', u'$', 0, n },      { Kind::T, u'5', u'%', 0, n },
    { Kind::T, u'6', u'&', 0, n },      { Kind::T, u'7', u'/', 0, n },      { Kind::T, u'8', u'(', 0, n },
    { Kind::T, u'9', u')', 0, n },      { Kind::T, u'0', u'=', 0, n },      { Kind::T, u'\u00DF', u'?', 0, n },
    { Kind::T, u'\u00B4', u'`', 0, n },

    { Kind::K, u'q', u'Q', 0, y },      { Kind::K, u'w', u'W', 0, y },      { Kind::K, u'e', u'E', 0, y },
    { Kind::K, u'r', u'R', 0, y },      { Kind::K, u't', u'T', 0, y },      { Kind::K, u'z', u'Z', 0, y },
    { Kind::K, u'u', u'U', 0, y },      { Kind::K, u'i', u'I', 0, y },      { Kind::K, u'o', u'O', 0, y },
    { Kind::K, u'p', u'P', 0, y },      { Kind::K, u'\u00FC', u'\u00DC', 0, y }, { Kind::T, u'+', u'*', 0, n },
    { Kind::T, u'#', u'\'', 0, n },

    { Kind::K, u'a', u'A', 0, y },      { Kind::K, u's', u'S', 0, y },      { Kind::K, u'd', u'D', 0, y },
    { Kind::K, u'f', u'F', 0, y },      { Kind::K, u'g', u'G', 0, y },      { Kind::K, u'h', u'H', 0, y },
    { Kind::K, u'j', u'J', 0, y },      { Kind::K, u'k', u'K', 0, y },      { Kind::K, u'l', u'L', 0, y },
    { Kind::K, u'\u00F6', u'\u00D6', 0, y }, { Kind::K, u'\u00E4', u'\u00C4', 0, y },

    { Kind::K, u'y', u'Y', 0, y },      { Kind::K, u'x', u'X', 0, y },      { Kind::K, u'c', u'C', 0, y },
    { Kind::K, u'v', u'V', 0, y },      { Kind::K, u'b', u'B', 0, y },      { Kind::K, u'n', u'N', 0, y },
    { Kind::K, u'm', u'M', 0, y },      { Kind::T, u',', u';', 0, n },      { Kind::T, u'.', u':', 0, n },
    { Kind::T, u'-', u'_', 0, n },
};

// The only table with H cells, and so with a third character. Its number row sets the letter flag,
// while the H keys in the other rows do not. Places matter here too: m ends the letters of the
// home row at index 26 + 9 = 35, which is KeyVK_Oem1, and KeyVK_M (index 43) returns the comma
// key.
constexpr Cell frenchKeys[KeyAssignmentSet::CharacterKeyCount] = {
    { Kind::H, u'@', u'#', u'\u00B2', y }, { Kind::H, u'1', u'1', u'&', y },
    { Kind::H, u'2', u'2', u'(', y },      { Kind::H, u'3', u'3', u'\u00F9', y },
    { Kind::H, u'4', u'4', u'{', y },      { Kind::H, u'5', u'5', u'[', y },
    { Kind::H, u'6', u'6', u'|', y },      { Kind::H, u'7', u'7', u')', y },
    { Kind::H, u'8', u'8', u'\u00B0', y }, { Kind::H, u'9', u'9', u'\u00E7', y },
    { Kind::H, u'0', u'0', u'\u00E0', y }, { Kind::H, u'+', u'*', u']', y },
    { Kind::H, u'-', u'_', u'}', y },

    { Kind::K, u'a', u'A', 0, y },         { Kind::K, u'z', u'Z', 0, y },
    { Kind::K, u'e', u'E', 0, y },         { Kind::K, u'r', u'R', 0, y },
    { Kind::K, u't', u'T', 0, y },         { Kind::K, u'y', u'Y', 0, y },
    { Kind::K, u'u', u'U', 0, y },         { Kind::K, u'i', u'I', 0, y },
    { Kind::K, u'o', u'O', 0, y },         { Kind::K, u'p', u'P', 0, y },
    { Kind::H, u'\u00E9', u'<', u'$', n }, { Kind::H, u'\u00E8', u'>', u'\u00A3', n },
    { Kind::H, u'=', u'\u00B5', u'\u20AC', n },

    { Kind::K, u'q', u'Q', 0, y },         { Kind::K, u's', u'S', 0, y },
    { Kind::K, u'd', u'D', 0, y },         { Kind::K, u'f', u'F', 0, y },
    { Kind::K, u'g', u'G', 0, y },         { Kind::K, u'h', u'H', 0, y },
    { Kind::K, u'j', u'J', 0, y },         { Kind::K, u'k', u'K', 0, y },
    { Kind::K, u'l', u'L', 0, y },         { Kind::K, u'm', u'M', 0, y },
    { Kind::H, u'\'', u'"', u'%', n },

    { Kind::K, u'w', u'W', 0, y },         { Kind::K, u'x', u'X', 0, y },
    { Kind::K, u'c', u'C', 0, y },         { Kind::K, u'v', u'V', 0, y },
    { Kind::K, u'b', u'B', 0, y },         { Kind::K, u'n', u'N', 0, y },
    { Kind::H, u',', u'?', u'\u00A7', n }, { Kind::H, u'.', u'/', u'\u00B0', n },
    { Kind::H, u':', u';', u'\u00A4', n }, { Kind::H, u'!', u'\\', u'\u2030', n },
};

// clang-format on

KeyModel *makeKey(KeyboardViewModel *model, const Cell &cell)
{
    // The new key is handed over without an owner set here; the caller has to give it a parent.
    switch (cell.kind) {
    case Kind::K:
        return new KeyModel(model, cell.unshifted, cell.shifted);
    case Kind::T:
        return new KeyModelWithTwoGlyphs(model, cell.unshifted, cell.shifted, cell.letter);
    case Kind::H:
        return new KeyModelWithThreeGlyphs(model, cell.unshifted, cell.shifted, cell.special, cell.letter);
    }
    // No table holds a kind that gets this far. The constructor uses the result at once, without a
    // null check, so a new Kind needs its own case above.
    return nullptr;
}

// Gives the enumerator's name for the exception text. valueToKey returns null for a number that
// has no enumerator, and the number itself is then used, for example "99".
QString layoutName(KeyboardLayouts layout)
{
    const QMetaEnum meta = QMetaEnum::fromType<KeyboardLayouts>();
    const char *name = meta.valueToKey(static_cast<int>(layout));
    return name ? QString::fromLatin1(name) : QString::number(static_cast<int>(layout));
}

} // namespace

KeyAssignmentSet::KeyAssignmentSet(KeyboardViewModel *keyboardViewModel, KeyboardLayouts layout)
{
    m_tabKey = new KeyModel(keyboardViewModel, u'\t', u'\t');
    // Enter must be a line feed: InternalInputService compares with that character to send virtual
    // key 13 to a web view or to break the line in a multi-line box. A carriage return would be
    // handled there as an ordinary character.
    m_enterKey = new KeyModel(keyboardViewModel, u'\n', u'\n');
    m_spaceKey = new KeyModel(keyboardViewModel, u' ', u' ');
    m_shiftKey = new ShiftKeyViewModel(keyboardViewModel);
    m_specialKey = new SpecialKeyViewModel(keyboardViewModel);
    // The casts give the braced list a single element type, which the loop needs because the key
    // classes differ.
    for (QObject *key : { static_cast<QObject *>(m_tabKey), static_cast<QObject *>(m_enterKey),
             static_cast<QObject *>(m_spaceKey), static_cast<QObject *>(m_shiftKey),
             static_cast<QObject *>(m_specialKey) })
        key->setParent(this);

    // Stays null for a layout without a case below, which is how an unsupported layout is
    // recognised.
    const Cell *table = nullptr;
    switch (layout) {
    case KeyboardLayouts::English:
        table = englishKeys;
        break;
    case KeyboardLayouts::German:
        table = germanKeys;
        break;
    case KeyboardLayouts::French:
        table = frenchKeys;
        break;
    }
    // The five keys above already have this set as their parent. When the exception leaves the
    // constructor, the QObject base is destroyed and deletes them, so the parenting has to come
    // before this check.
    if (!table) {
        throw NotSupportedException(
            QStringLiteral("%1 is not supported. Please modify the constructor.").arg(layoutName(layout)));
    }
    // The index is the same in the table, in m_keys and in the accessors: English cell 13 is q and
    // becomes KeyVK_Q.
    for (int i = 0; i < CharacterKeyCount; ++i) {
        m_keys[i] = makeKey(keyboardViewModel, table[i]);
        m_keys[i]->setParent(this);
    }
}

const QList<KeyModel *> &KeyAssignmentSet::KeyAssignments()
{
    // The optional is empty until the first call, which copies the pointers from m_keys in index
    // order. Later calls return the same list, so the reference stays valid as long as the set
    // lives. Tab, Enter, Space, Shift and Special are not in it.
    if (!_AllKeys)
        _AllKeys = QList<KeyModel *>(m_keys.begin(), m_keys.end());
    return *_AllKeys;
}

} // namespace OrvoKeyboard

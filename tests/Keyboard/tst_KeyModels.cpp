#include "TestMain.h"

#include "OrvoKeyboard/Converters.h"
#include "OrvoKeyboard/KeyAssignmentSet.h"
#include "OrvoKeyboard/KeyboardViewModel.h"

#include <QColor>

using namespace OrvoKeyboard;

namespace {

using Getter = KeyModel *(KeyAssignmentSet::*)() const;

struct Row
{
    const char *property;
    Getter getter;
    // class, unshifted, shifted, special, letter flag; "none" is code point 0
    const char *english;
    const char *german;
    const char *french;
};

// The key tables as the keyboard's layouts define them, position by position.
// clang-format off
const Row keyTable[] = {
    { "KeyVK_Oem3", &KeyAssignmentSet::KeyVK_Oem3, "2 U+00B4 ~ none n", "2 U+0040 ^ none n", "3 U+0040 # U+00B2 y" },
    { "KeyVK_1", &KeyAssignmentSet::KeyVK_1, "2 1 ! none n", "2 1 ! none n", "3 1 1 & y" },
    { "KeyVK_2", &KeyAssignmentSet::KeyVK_2, "2 2 U+0040 none n", "2 2 U+0022 none n", "3 2 2 ( y" },
    { "KeyVK_3", &KeyAssignmentSet::KeyVK_3, "2 3 # none n", "2 3 ~ none n", "3 3 3 U+00F9 y" },
    { "KeyVK_4", &KeyAssignmentSet::KeyVK_4, "2 4 $ none n", "2 4 $ none n", "3 4 4 { y" },
    { "KeyVK_5", &KeyAssignmentSet::KeyVK_5, "2 5 % none n", "2 5 % none n", "3 5 5 [ y" },
    { "KeyVK_6", &KeyAssignmentSet::KeyVK_6, "2 6 ^ none n", "2 6 & none n", "3 6 6 U+007C y" },
    { "KeyVK_7", &KeyAssignmentSet::KeyVK_7, "2 7 & none n", "2 7 / none n", "3 7 7 ) y" },
    { "KeyVK_8", &KeyAssignmentSet::KeyVK_8, "2 8 U+002A none n", "2 8 ( none n", "3 8 8 U+00B0 y" },
    { "KeyVK_9", &KeyAssignmentSet::KeyVK_9, "2 9 ( none n", "2 9 ) none n", "3 9 9 U+00E7 y" },
    { "KeyVK_0", &KeyAssignmentSet::KeyVK_0, "2 0 ) none n", "2 0 = none n", "3 0 0 U+00E0 y" },
    { "KeyVK_OemMinus", &KeyAssignmentSet::KeyVK_OemMinus, "2 - U+005F none n", "2 U+00DF ? none n", "3 + U+002A ] y" },
    { "KeyVK_OemPlus", &KeyAssignmentSet::KeyVK_OemPlus, "2 = + none n", "2 U+00B4 U+0060 none n", "3 - U+005F } y" },
    { "KeyVK_Q", &KeyAssignmentSet::KeyVK_Q, "K q Q none y", "K q Q none y", "K a A none y" },
    { "KeyVK_W", &KeyAssignmentSet::KeyVK_W, "K w W none y", "K w W none y", "K z Z none y" },
    { "KeyVK_E", &KeyAssignmentSet::KeyVK_E, "K e E none y", "K e E none y", "K e E none y" },
    { "KeyVK_R", &KeyAssignmentSet::KeyVK_R, "K r R none y", "K r R none y", "K r R none y" },
    { "KeyVK_T", &KeyAssignmentSet::KeyVK_T, "K t T none y", "K t T none y", "K t T none y" },
    { "KeyVK_Y", &KeyAssignmentSet::KeyVK_Y, "K y Y none y", "K z Z none y", "K y Y none y" },
    { "KeyVK_U", &KeyAssignmentSet::KeyVK_U, "K u U none y", "K u U none y", "K u U none y" },
    { "KeyVK_I", &KeyAssignmentSet::KeyVK_I, "K i I none y", "K i I none y", "K i I none y" },
    { "KeyVK_O", &KeyAssignmentSet::KeyVK_O, "K o O none y", "K o O none y", "K o O none y" },
    { "KeyVK_P", &KeyAssignmentSet::KeyVK_P, "K p P none y", "K p P none y", "K p P none y" },
    { "KeyVK_OemOpenBrackets", &KeyAssignmentSet::KeyVK_OemOpenBrackets, "2 [ { none n", "K U+00FC U+00DC none y", "3 U+00E9 U+003C $ n" },
    { "KeyVK_Oem6", &KeyAssignmentSet::KeyVK_Oem6, "2 ] } none n", "2 + U+002A none n", "3 U+00E8 U+003E U+00A3 n" },
    { "KeyVK_Oem5", &KeyAssignmentSet::KeyVK_Oem5, "2 U+005C U+007C none n", "2 # U+0027 none n", "3 = U+00B5 U+20AC n" },
    { "KeyVK_A", &KeyAssignmentSet::KeyVK_A, "K a A none y", "K a A none y", "K q Q none y" },
    { "KeyVK_S", &KeyAssignmentSet::KeyVK_S, "K s S none y", "K s S none y", "K s S none y" },
    { "KeyVK_D", &KeyAssignmentSet::KeyVK_D, "K d D none y", "K d D none y", "K d D none y" },
    { "KeyVK_F", &KeyAssignmentSet::KeyVK_F, "K f F none y", "K f F none y", "K f F none y" },
    { "KeyVK_G", &KeyAssignmentSet::KeyVK_G, "K g G none y", "K g G none y", "K g G none y" },
    { "KeyVK_H", &KeyAssignmentSet::KeyVK_H, "K h H none y", "K h H none y", "K h H none y" },
    { "KeyVK_J", &KeyAssignmentSet::KeyVK_J, "K j J none y", "K j J none y", "K j J none y" },
    { "KeyVK_K", &KeyAssignmentSet::KeyVK_K, "K k K none y", "K k K none y", "K k K none y" },
    { "KeyVK_L", &KeyAssignmentSet::KeyVK_L, "K l L none y", "K l L none y", "K l L none y" },
    { "KeyVK_Oem1", &KeyAssignmentSet::KeyVK_Oem1, "2 ; : none n", "K U+00F6 U+00D6 none y", "K m M none y" },
    { "KeyVK_Oem7", &KeyAssignmentSet::KeyVK_Oem7, "2 U+0027 U+0022 none n", "K U+00E4 U+00C4 none y", "3 U+0027 U+0022 % n" },
    { "KeyVK_Z", &KeyAssignmentSet::KeyVK_Z, "K z Z none y", "K y Y none y", "K w W none y" },
    { "KeyVK_X", &KeyAssignmentSet::KeyVK_X, "K x X none y", "K x X none y", "K x X none y" },
    { "KeyVK_C", &KeyAssignmentSet::KeyVK_C, "K c C none y", "K c C none y", "K c C none y" },
    { "KeyVK_V", &KeyAssignmentSet::KeyVK_V, "K v V none y", "K v V none y", "K v V none y" },
    { "KeyVK_B", &KeyAssignmentSet::KeyVK_B, "K b B none y", "K b B none y", "K b B none y" },
    { "KeyVK_N", &KeyAssignmentSet::KeyVK_N, "K n N none y", "K n N none y", "K n N none y" },
    { "KeyVK_M", &KeyAssignmentSet::KeyVK_M, "K m M none y", "K m M none y", "3 , ? U+00A7 n" },
    { "KeyVK_OemComma", &KeyAssignmentSet::KeyVK_OemComma, "2 , U+003C none n", "2 , ; none n", "3 . / U+00B0 n" },
    { "KeyVK_OemPeriod", &KeyAssignmentSet::KeyVK_OemPeriod, "2 . U+003E none n", "2 . : none n", "3 : ; U+00A4 n" },
    { "KeyVK_OemQuestion", &KeyAssignmentSet::KeyVK_OemQuestion, "2 / ? none n", "2 - U+005F none n", "3 ! U+005C U+2030 n" },
};
// clang-format on

char16_t parseCharacter(const QString &token)
{
    if (token == QLatin1String("none"))
        return 0;
    if (token.startsWith(QLatin1String("U+")))
        return char16_t(token.mid(2).toUShort(nullptr, 16));
    return token.at(0).unicode();
}

} // namespace

class tst_KeyModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyTables_data();
    void keyTables();
    void fixedKeys_data();
    void fixedKeys();
    void glyphRule_data();
    void glyphRule();
    void keyWithoutViewModel();
    void unsupportedLayout();
    void keyAssignmentsAreKept();
    void visibilityConverter_data();
    void visibilityConverter();
    void brushConverter();
};

void tst_KeyModels::keyTables_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("cell");
    for (int row = 0; row < int(std::size(keyTable)); ++row) {
        const Row &entry = keyTable[row];
        QTest::addRow("English %s", entry.property) << int(KeyboardLayouts::English) << row << entry.english;
        QTest::addRow("German %s", entry.property) << int(KeyboardLayouts::German) << row << entry.german;
        QTest::addRow("French %s", entry.property) << int(KeyboardLayouts::French) << row << entry.french;
    }
}

void tst_KeyModels::keyTables()
{
    QFETCH(int, layout);
    QFETCH(int, row);
    QFETCH(QString, cell);
    QCOMPARE(int(std::size(keyTable)), KeyAssignmentSet::CharacterKeyCount);

    KeyboardViewModel model(nullptr, nullptr);
    KeyAssignmentSet set(&model, KeyboardLayouts(layout));
    KeyModel *key = (set.*keyTable[row].getter)();
    QVERIFY(key);
    // The property and the row-order list agree.
    QCOMPARE(set.KeyAssignments().at(row), key);
    QCOMPARE(key->keyboardViewModel(), &model);

    const QStringList parts = cell.split(QLatin1Char(' '));
    QCOMPARE(parts.size(), 5);
    const QMetaObject *expectedClass = parts[0] == QLatin1String("K") ? &KeyModel::staticMetaObject
        : parts[0] == QLatin1String("2") ? &KeyModelWithTwoGlyphs::staticMetaObject
                                         : &KeyModelWithThreeGlyphs::staticMetaObject;
    QCOMPARE(key->metaObject()->className(), expectedClass->className());
    QCOMPARE(key->UnshiftedCodePoint(), parseCharacter(parts[1]));
    QCOMPARE(key->ShiftedCodePoint(), parseCharacter(parts[2]));
    QCOMPARE(key->SpecialCodePoint(), parseCharacter(parts[3]));
    QCOMPARE(key->IsLetter(), parts[4] == QLatin1String("y"));
    // With no state on, a key shows and sends its unshifted character.
    QCOMPARE(key->Text(), QString(QChar(key->UnshiftedCodePoint())));
}

void tst_KeyModels::fixedKeys_data()
{
    QTest::addColumn<int>("layout");
    QTest::newRow("English") << int(KeyboardLayouts::English);
    QTest::newRow("German") << int(KeyboardLayouts::German);
    QTest::newRow("French") << int(KeyboardLayouts::French);
}

void tst_KeyModels::fixedKeys()
{
    QFETCH(int, layout);
    KeyboardViewModel model(nullptr, nullptr);
    model.setLayout(KeyboardLayouts(layout));
    KeyAssignmentSet *set = model.KB();
    QCOMPARE(set->TabKey()->metaObject(), &KeyModel::staticMetaObject);
    QVERIFY(set->TabKey()->IsLetter());
    QVERIFY(set->EnterKey()->IsLetter());
    QCOMPARE(set->ShiftKey()->Text(), QStringLiteral("?"));
    QCOMPARE(set->SpecialKey()->Text(), QStringLiteral("?"));
    QVERIFY(!set->ShiftKey()->IsLetter());

    // Tab and Enter (a line feed) are the same in every state.
    const auto checkFixed = [&] {
        QCOMPARE(set->TabKey()->Text(), QStringLiteral("\t"));
        QCOMPARE(set->EnterKey()->Text(), QStringLiteral("\n"));
        QCOMPARE(set->ShiftKey()->Text(), QStringLiteral("?"));
        QCOMPARE(set->SpecialKey()->Text(), QStringLiteral("?"));
    };
    checkFixed();
    model.setIsCapsLock(true);
    model.setIsSpecialLock(true);
    model.setIsShiftLock(true);
    checkFixed();
}

void tst_KeyModels::glyphRule_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("property");
    QTest::addColumn<bool>("caps");
    QTest::addColumn<bool>("special");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("shown");

    const int en = int(KeyboardLayouts::English);
    const int de = int(KeyboardLayouts::German);
    const int fr = int(KeyboardLayouts::French);
    QTest::newRow("letter, shift") << en << "KeyVK_Q" << false << false << true << "Q";
    QTest::newRow("letter, caps") << en << "KeyVK_Q" << true << false << false << "Q";
    QTest::newRow("letter, special: no special character")
        << de << "KeyVK_Q" << false << true << false << "q";
    QTest::newRow("English digit, caps: not a letter") << en << "KeyVK_1" << true << false << false << "1";
    QTest::newRow("English digit, shift") << en << "KeyVK_1" << false << false << true << "!";
    QTest::newRow("English digit, special") << en << "KeyVK_1" << false << true << false << "1";
    QTest::newRow("German umlaut, caps")
        << de << "KeyVK_OemOpenBrackets" << true << false << false << QStringLiteral("\u00DC");
    QTest::newRow("German symbol, caps") << de << "KeyVK_Oem6" << true << false << false << "+";
    QTest::newRow("French digit, special") << fr << "KeyVK_1" << false << true << false << "&";
    QTest::newRow("French digit, caps and special: caps wins")
        << fr << "KeyVK_1" << true << true << false << "1";
    QTest::newRow("French digit, shift") << fr << "KeyVK_1" << false << false << true << "1";
    QTest::newRow("French three glyphs, special")
        << fr << "KeyVK_OemQuestion" << false << true << false << QStringLiteral("\u2030");
    QTest::newRow("French three glyphs, shift and special")
        << fr << "KeyVK_OemQuestion" << false << true << true << "\\";
    QTest::newRow("French unflagged, caps and special")
        << fr << "KeyVK_OemOpenBrackets" << true << true << false << "$";
    QTest::newRow("French unflagged, caps")
        << fr << "KeyVK_OemOpenBrackets" << true << false << false << QStringLiteral("\u00E9");
    QTest::newRow("French letter, shift and special") << fr << "KeyVK_Q" << false << true << true << "A";
}

void tst_KeyModels::glyphRule()
{
    QFETCH(int, layout);
    QFETCH(QString, property);
    QFETCH(bool, caps);
    QFETCH(bool, special);
    QFETCH(bool, shift);
    QFETCH(QString, shown);

    KeyboardViewModel model(nullptr, nullptr);
    model.setLayout(KeyboardLayouts(layout));
    // Caps lock ends shift, so it goes first.
    model.setIsCapsLock(caps);
    model.setIsSpecialLock(special);
    model.setIsShiftLock(shift);
    const Row *row = std::find_if(std::begin(keyTable), std::end(keyTable),
        [&](const Row &r) { return property == QLatin1String(r.property); });
    QVERIFY(row != std::end(keyTable));
    KeyModel *key = (model.KB()->*row->getter)();
    QCOMPARE(key->Text(), shown);
    QCOMPARE(key->CodePointString(), shown);
}

void tst_KeyModels::keyWithoutViewModel()
{
    KeyModel plain(nullptr);
    QCOMPARE(plain.Text(), QStringLiteral("-"));
    QCOMPARE(plain.UnshiftedCodePoint(), u'?');
    QVERIFY(!plain.IsLetter());
    QCOMPARE(plain.Name(), QStringLiteral("NA"));
    QCOMPARE(plain.KeyName(), QString());
    QVERIFY(!plain.KeyName().isNull());
    plain.setKeyName(QStringLiteral("Oem3"));
    QCOMPARE(plain.Name(), QStringLiteral("Oem3"));

    KeyModelWithTwoGlyphs two(nullptr, u'a', u'A', true);
    QCOMPARE(two.ToString(), QStringLiteral("-"));
    QCOMPARE(two.ShiftedCodePoint(), u'A');
}

void tst_KeyModels::unsupportedLayout()
{
    KeyboardViewModel model(nullptr, nullptr);
    try {
        KeyAssignmentSet set(&model, KeyboardLayouts(7));
        QFAIL("a set was built for a layout without a table");
    } catch (const NotSupportedException &error) {
        QCOMPARE(error.message(), QStringLiteral("7 is not supported. Please modify the constructor."));
    }
    // Through the view model the error reaches the caller and the keyboard keeps its layout.
    KeyAssignmentSet *before = model.KB();
    QVERIFY_THROWS_EXCEPTION(NotSupportedException, model.setLayout(KeyboardLayouts(-1)));
    QCOMPARE(model.Layout(), KeyboardLayouts::French);
    QCOMPARE(model.KB(), before);
}

void tst_KeyModels::keyAssignmentsAreKept()
{
    KeyboardViewModel model(nullptr, nullptr);
    KeyAssignmentSet set(&model, KeyboardLayouts::English);
    const QList<KeyModel *> &first = set.KeyAssignments();
    KeyModel *q = set.KeyVK_Q();
    KeyModel replacement(&model, u'x', u'X');
    set.setKeyVK_Q(&replacement);
    const QList<KeyModel *> &second = set.KeyAssignments();
    QCOMPARE(&second, &first);
    QCOMPARE(second.at(13), q);
    QCOMPARE(set.KeyVK_Q(), &replacement);
    QVERIFY(!second.contains(nullptr));
}

void tst_KeyModels::visibilityConverter_data()
{
    QTest::addColumn<bool>("value");
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<QVariant>("expected");
    const auto visible = QVariant::fromValue(BoolToVisibilityConverter::Visible);
    const auto collapsed = QVariant::fromValue(BoolToVisibilityConverter::Collapsed);
    QTest::newRow("VisibleIfTrue, true") << true << "VisibleIfTrue" << visible;
    QTest::newRow("VisibleIfTrue, false") << false << "VisibleIfTrue" << collapsed;
    QTest::newRow("CollapsedIfTrue, true") << true << "CollapsedIfTrue" << collapsed;
    QTest::newRow("CollapsedIfTrue, false") << false << "CollapsedIfTrue" << visible;
    QTest::newRow("empty parameter") << true << "" << QVariant();
    QTest::newRow("other case") << true << "visibleiftrue" << QVariant();
}

void tst_KeyModels::visibilityConverter()
{
    QFETCH(bool, value);
    QFETCH(QString, parameter);
    QFETCH(QVariant, expected);
    BoolToVisibilityConverter converter;
    QCOMPARE(converter.Convert(value, parameter), expected);
    QVERIFY(!converter.ConvertBack(expected, parameter).isValid());
}

void tst_KeyModels::brushConverter()
{
    BoolToSolidBrushConverter converter;
    const QColor on = converter.Convert(true).value<QColor>();
    QCOMPARE(on.rgba(), qRgba(0xFF, 0xFF, 0xFF, 0xB0));
    const QColor off = converter.Convert(false).value<QColor>();
    QCOMPARE(off.rgba(), qRgba(0, 0, 0, 0));
    QVERIFY(!converter.ConvertBack(on).isValid());
}

KIOSK_TEST_MAIN(tst_KeyModels)
#include "tst_KeyModels.moc"

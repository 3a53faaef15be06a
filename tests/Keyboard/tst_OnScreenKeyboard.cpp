#include "TestMain.h"

#include "OrvoKeyboard/InternalInputService.h"
#include "OrvoKeyboard/KeyboardViewModel.h"
#include "OrvoKeyboard/OnScreenKeyboard.h"

#include <QImage>
#include <QQuickItem>

using namespace OrvoKeyboard;

namespace {

const QByteArray keyboardPage = R"(
import QtQuick
import QtQuick.Controls
import OrvoKeyboard
Rectangle {
    width: 1280
    height: 800
    color: "#f4f5f7"
    TextField { objectName: "box"; x: 20; y: 20; width: 600; height: 56; font.pixelSize: 24 }
    OnScreenKeyboard { objectName: "kb"; x: 20; y: 100; width: implicitWidth; height: implicitHeight }
}
)";

// Walks the visual tree: the buttons that repeaters make are not QObject children of the keyboard.
void collectButtons(QQuickItem *item, QList<QQuickItem *> &buttons)
{
    const auto children = item->childItems();
    for (QQuickItem *child : children) {
        if (child->inherits("QQuickAbstractButton") && child->isVisible())
            buttons.append(child);
        collectButtons(child, buttons);
    }
}

QList<QQuickItem *> buttonsOf(QQuickItem *keyboard)
{
    QList<QQuickItem *> buttons;
    collectButtons(keyboard, buttons);
    return buttons;
}

// The character keys: the buttons bound to a key model.
QList<QQuickItem *> characterKeysOf(QQuickItem *keyboard)
{
    QList<QQuickItem *> keys;
    for (QQuickItem *button : buttonsOf(keyboard)) {
        if (button->property("key").isValid())
            keys.append(button);
    }
    return keys;
}

KeyModel *modelOf(QQuickItem *button)
{
    return qobject_cast<KeyModel *>(button->property("key").value<QObject *>());
}

QQuickItem *characterKey(QQuickItem *keyboard, KeyModel *model)
{
    for (QQuickItem *button : characterKeysOf(keyboard)) {
        if (modelOf(button) == model)
            return button;
    }
    return nullptr;
}

QPoint centreOf(const QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

} // namespace

class tst_OnScreenKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void keysShowTheirModels();
    void tappingTypes();
    void keysAreLargeEnough();
    void statesAreVisible();
    void loadedCopiesTheCloseButtonState_data();
    void loadedCopiesTheCloseButtonState();
    void dragsStayOnTheKeyboard();

private:
    void tap(QQuickItem *item);
    QQuickItem *named(const QString &name) const;

    std::unique_ptr<KioskTest::QuickHarness> m_harness;
    QQuickItem *m_page = nullptr;
    OnScreenKeyboard *m_kb = nullptr;
    QQuickItem *m_box = nullptr;
    KeyboardViewModel *m_model = nullptr;
};

void tst_OnScreenKeyboard::init()
{
    m_harness = std::make_unique<KioskTest::QuickHarness>();
    m_page = qobject_cast<QQuickItem *>(m_harness->create(keyboardPage));
    QVERIFY(m_page);
    m_kb = m_page->findChild<OnScreenKeyboard *>(QStringLiteral("kb"));
    m_box = m_page->findChild<QQuickItem *>(QStringLiteral("box"));
    QVERIFY(m_kb && m_box);
    // As a host does: a service of its own, a view model in the keyboard's data context, a target.
    auto *service = new InternalInputService(m_page);
    m_model = new KeyboardViewModel(m_kb, service);
    m_kb->setDataContext(m_model);
    QVERIFY(m_kb->SetTarget(m_box));
    QVERIFY(QTest::qWaitForWindowExposed(m_harness->window()));
}

void tst_OnScreenKeyboard::cleanup()
{
    m_harness.reset();
}

QQuickItem *tst_OnScreenKeyboard::named(const QString &name) const
{
    return m_kb->findChild<QQuickItem *>(name);
}

void tst_OnScreenKeyboard::tap(QQuickItem *item)
{
    QVERIFY(item);
    QTest::mouseClick(m_harness->window(), Qt::LeftButton, {}, centreOf(item));
}

void tst_OnScreenKeyboard::keysShowTheirModels()
{
    const auto check = [&] {
        const QList<QQuickItem *> keys = characterKeysOf(m_kb);
        QCOMPARE(keys.size(), KeyAssignmentSet::CharacterKeyCount);
        QSet<KeyModel *> shown;
        for (QQuickItem *button : keys) {
            KeyModel *model = modelOf(button);
            QVERIFY(model);
            QCOMPARE(button->property("caption").toString(), model->Text());
            shown.insert(model);
        }
        const QList<KeyModel *> models = m_model->TheKeyModels();
        QCOMPARE(shown, QSet<KeyModel *>(models.begin(), models.end()));
    };
    check();
    QCOMPARE(
        characterKey(m_kb, m_model->KB()->KeyVK_Q())->property("caption").toString(), QStringLiteral("a"));
    m_model->setIsShiftLock(true);
    check();
    QCOMPARE(
        characterKey(m_kb, m_model->KB()->KeyVK_Q())->property("caption").toString(), QStringLiteral("A"));

    // A new layout puts the new key set's models on the buttons.
    m_kb->setInitialLayout(KeyboardLayouts::German);
    QCOMPARE(m_model->Layout(), KeyboardLayouts::German);
    QCOMPARE(m_kb->InitialLayout(), KeyboardLayouts::German);
    check();
    QCOMPARE(
        characterKey(m_kb, m_model->KB()->KeyVK_Y())->property("caption").toString(), QStringLiteral("z"));
    QCOMPARE(named(QStringLiteral("layoutKey"))->property("caption").toString(), QStringLiteral("DE"));
}

void tst_OnScreenKeyboard::tappingTypes()
{
    KeyAssignmentSet *fr = m_model->KB();
    QQuickItem *shift = named(QStringLiteral("shiftKey"));
    tap(shift);
    QVERIFY(shift->property("active").toBool());
    QCOMPARE(characterKey(m_kb, fr->KeyVK_Q())->property("caption").toString(), QStringLiteral("A"));
    tap(characterKey(m_kb, fr->KeyVK_Q()));
    QVERIFY(!shift->property("active").toBool());
    tap(characterKey(m_kb, fr->KeyVK_W()));
    tap(characterKey(m_kb, fr->KeyVK_E()));
    tap(named(QStringLiteral("backspaceKey")));
    tap(named(QStringLiteral("enterKey")));
    QQuickItem *layout = named(QStringLiteral("layoutKey"));
    QCOMPARE(layout->property("caption").toString(), QStringLiteral("FR"));
    tap(layout);
    QCOMPARE(layout->property("caption").toString(), QStringLiteral("EN"));
    tap(characterKey(m_kb, m_model->KB()->KeyVK_Q()));
    tap(named(QStringLiteral("spaceKey")));
    tap(named(QStringLiteral("tabKey")));
    QTRY_COMPARE_WITH_TIMEOUT(m_box->property("text").toString(), QStringLiteral("Azq \t"), 5000);
}

void tst_OnScreenKeyboard::keysAreLargeEnough()
{
    const QList<QQuickItem *> buttons = buttonsOf(m_kb);
    // 47 character keys, Backspace, Tab, Caps lock, Enter, Shift, Special, the layout key, the space
    // bar and close.
    QCOMPARE(buttons.size(), 47 + 9);
    for (QQuickItem *button : buttons) {
        QVERIFY2(button->width() >= 48 && button->height() >= 48,
            qPrintable(QStringLiteral("%1: %2 x %3")
                           .arg(button->objectName())
                           .arg(button->width())
                           .arg(button->height())));
    }
}

void tst_OnScreenKeyboard::statesAreVisible()
{
    // A state key's look while its state is on must differ from its look while off, and a pressed key
    // from a resting one.
    QQuickWindow *window = m_harness->window();
    const auto colourAt = [&](QQuickItem *item) {
        const QImage image = window->grabWindow();
        const QPoint spot = item->mapToScene(QPointF(8, 8)).toPoint() * image.devicePixelRatio();
        return image.pixelColor(spot);
    };
    const QString folder = qEnvironmentVariable("KIOSK_SCREENSHOT_DIR");
    const auto save = [&](const QString &name) {
        if (!folder.isEmpty())
            window->grabWindow().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    };

    save(QStringLiteral("keyboard"));
    for (const QString &name :
        { QStringLiteral("shiftKey"), QStringLiteral("capsLockKey"), QStringLiteral("specialKey") }) {
        QQuickItem *key = named(name);
        QVERIFY(key);
        const QColor off = colourAt(key);
        QVERIFY(off.isValid());
        tap(key);
        QVERIFY(key->property("active").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(colourAt(key) != off, KioskTest::waitTimeoutMs);
        save(QStringLiteral("keyboard-") + name);
        tap(key);
        QTRY_COMPARE_WITH_TIMEOUT(colourAt(key), off, KioskTest::waitTimeoutMs);
    }

    QQuickItem *letter = characterKey(m_kb, m_model->KB()->KeyVK_R());
    const QColor resting = colourAt(letter);
    QTest::mousePress(window, Qt::LeftButton, {}, centreOf(letter));
    QTRY_VERIFY_WITH_TIMEOUT(colourAt(letter) != resting, KioskTest::waitTimeoutMs);
    save(QStringLiteral("keyboard-pressed"));
    QTest::mouseRelease(window, Qt::LeftButton, {}, centreOf(letter));
    QTRY_COMPARE_WITH_TIMEOUT(colourAt(letter), resting, KioskTest::waitTimeoutMs);
}

void tst_OnScreenKeyboard::loadedCopiesTheCloseButtonState_data()
{
    QTest::addColumn<bool>("collapsed");
    QTest::newRow("collapsed") << true;
    QTest::newRow("shown") << false;
}

void tst_OnScreenKeyboard::loadedCopiesTheCloseButtonState()
{
    QFETCH(bool, collapsed);
    auto *keyboard = qobject_cast<OnScreenKeyboard *>(
        m_harness->create("import OrvoKeyboard\nOnScreenKeyboard { isCloseBtnCollapsed: "
            + QByteArray(collapsed ? "true" : "false") + " }"));
    QVERIFY(keyboard);
    // Built outside the window, given its view model, then loaded into the window.
    keyboard->setParentItem(nullptr);
    auto *model = new KeyboardViewModel(keyboard, nullptr);
    keyboard->setDataContext(model);
    QVERIFY(!model->IsCloseBtnCollapsed());
    keyboard->setParentItem(m_harness->window()->contentItem());
    QCOMPARE(model->IsCloseBtnCollapsed(), collapsed);
    QQuickItem *close = keyboard->findChild<QQuickItem *>(QStringLiteral("closeBtn"));
    QVERIFY(close);
    QCOMPARE(close->isVisible(), !collapsed);
}

void tst_OnScreenKeyboard::dragsStayOnTheKeyboard()
{
    auto *flickable = qobject_cast<QQuickItem *>(m_harness->create(R"(
import QtQuick
import OrvoKeyboard
Flickable {
    width: 1280; height: 800; z: 10
    contentHeight: 3000
    Rectangle { width: 1280; height: 3000; color: "white" }
    OnScreenKeyboard { objectName: "inner"; y: 200; width: implicitWidth; height: implicitHeight }
}
)"));
    QVERIFY(flickable);
    auto *keyboard = flickable->findChild<OnScreenKeyboard *>(QStringLiteral("inner"));
    QQuickItem *tools = keyboard->findChild<QQuickItem *>(QStringLiteral("Tools"));
    QVERIFY(tools);
    QQuickWindow *window = m_harness->window();
    const auto drag = [&](QPoint from) {
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(window, from - QPoint(0, step * 20), 10);
        QTest::mouseRelease(window, Qt::LeftButton, {}, from - QPoint(0, 200), 10);
        QTest::qWait(50);
    };
    // On the keyboard (its tool bar, away from the close button) nothing pans.
    drag(tools->mapToScene(QPointF(300, tools->height() / 2)).toPoint());
    QCOMPARE(flickable->property("contentY").toReal(), 0.0);
    // Beside it the same drag pans the page: the gesture itself is one that pans.
    drag(QPoint(640, 700));
    QVERIFY(flickable->property("contentY").toReal() > 0.0);
}

KIOSK_TEST_MAIN(tst_OnScreenKeyboard)
#include "tst_OnScreenKeyboard.moc"

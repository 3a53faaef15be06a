#include "TestMain.h"

#include "OrvoKeyboard/InternalInputService.h"
#include "OrvoKeyboard/KeyboardViewModel.h"
#include "OrvoKeyboard/OnScreenKeyboard.h"

#include <functional>

using namespace OrvoKeyboard;

namespace {

// Records the notifications of a view model and of the keys of its current key set, in order. The 47
// character keys are written "keys:<name>" once per run of 47; a shorter run would show its length.
class NotificationLog : public QObject
{
public:
    explicit NotificationLog(KeyboardViewModel *model)
        : m_model(model)
    {
        connect(model, &ViewModel::PropertyChanged, this, [this](QObject *, const QString &name) {
            m_entries.append(name);
            // A new key set: follow its keys from the notifications that come next.
            if (name == QLatin1String("KB"))
                followKeys();
        });
        followKeys();
    }

    QStringList entries() const
    {
        QStringList out;
        for (qsizetype i = 0; i < m_entries.size();) {
            qsizetype run = 1;
            while (m_entries[i].startsWith(QLatin1String("key:")) && i + run < m_entries.size()
                && m_entries[i + run] == m_entries[i])
                ++run;
            if (m_entries[i].startsWith(QLatin1String("key:")))
                out.append(run == KeyAssignmentSet::CharacterKeyCount
                        ? QStringLiteral("keys:") + m_entries[i].mid(4)
                        : QStringLiteral("%1x%2").arg(run).arg(m_entries[i]));
            else
                out.append(m_entries[i]);
            i += run;
        }
        return out;
    }
    void clear() { m_entries.clear(); }

private:
    void followKeys()
    {
        KeyAssignmentSet *set = m_model->KB();
        for (KeyModel *key : set->KeyAssignments())
            connect(key, &ViewModel::PropertyChanged, this,
                [this](QObject *, const QString &name) { m_entries.append(QStringLiteral("key:") + name); });
        connect(set->ShiftKey(), &ViewModel::PropertyChanged, this,
            [this](QObject *, const QString &name) { m_entries.append(QStringLiteral("shift:") + name); });
        connect(set->SpecialKey(), &ViewModel::PropertyChanged, this,
            [this](QObject *, const QString &name) { m_entries.append(QStringLiteral("special:") + name); });
    }

    KeyboardViewModel *m_model;
    QStringList m_entries;
};

using Step = std::function<void(KeyboardViewModel &)>;

} // namespace

Q_DECLARE_METATYPE(Step)

class tst_KeyboardViewModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newViewModel();
    void notifications_data();
    void notifications();
    void layoutCycle();
    void stateInterplay();
    void pressWithoutTargetSendsNothing();
    void typingThroughTheCommands();
};

void tst_KeyboardViewModel::newViewModel()
{
    KeyboardViewModel model(nullptr, nullptr);
    QCOMPARE(model.Layout(), KeyboardLayouts::French);
    QVERIFY(!model.IsEnabled());
    QVERIFY(!model.IsCapsLock());
    QVERIFY(!model.IsShiftLock());
    QVERIFY(!model.IsSpecialLock());
    QCOMPARE(model.TheKeyModels(), model.KB()->KeyAssignments());
    // Each command is made once and kept.
    QCOMPARE(model.KeyPressedCommand(), model.KeyPressedCommand());
    QVERIFY(model.KeyPressedCommand()->CanExecute());
}

void tst_KeyboardViewModel::notifications_data()
{
    QTest::addColumn<Step>("setup");
    QTest::addColumn<Step>("action");
    QTest::addColumn<QStringList>("expected");

    const Step none = [](KeyboardViewModel &) {};
    const Step shiftOn = [](KeyboardViewModel &m) { m.setIsShiftLock(true); };
    const Step capsOn = [](KeyboardViewModel &m) { m.setIsCapsLock(true); };
    const Step specialOn = [](KeyboardViewModel &m) { m.setIsSpecialLock(true); };

    QTest::newRow("shift on") << none << shiftOn << QStringList { "shift:Text", "keys:Text", "IsShiftLock" };
    QTest::newRow("shift to the same value") << shiftOn << shiftOn << QStringList {};
    QTest::newRow("caps on") << none << capsOn << QStringList { "keys:Text", "IsCapsLock" };
    QTest::newRow("caps on ends shift")
        << shiftOn << capsOn << QStringList { "shift:Text", "keys:Text", "IsShiftLock", "IsCapsLock" };
    QTest::newRow("layout change") << none
                                   << Step([](KeyboardViewModel &m) { m.setLayout(KeyboardLayouts::German); })
                                   << QStringList { "KB", "IsShiftLock", "Layout" };
    QTest::newRow("layout change ends caps lock")
        << capsOn << Step([](KeyboardViewModel &m) { m.setLayout(KeyboardLayouts::German); })
        << QStringList { "KB", "keys:Text", "IsCapsLock", "IsShiftLock", "Layout" };
    QTest::newRow("layout change with special on")
        << specialOn << Step([](KeyboardViewModel &m) { m.InvertLayoutCommand()->Execute(); })
        << QStringList { "KB", "IsShiftLock", "Layout" };
    QTest::newRow("same layout again")
        << none << Step([](KeyboardViewModel &m) { m.setLayout(KeyboardLayouts::French); })
        << QStringList { "KB", "IsShiftLock", "Layout" };
    QTest::newRow("target, also the same one") << none << Step([](KeyboardViewModel &m) {
        m.setTargetBox(nullptr);
        m.setTargetBox(nullptr);
    }) << QStringList { "IsEnabled", "TargetBox", "IsEnabled", "TargetBox" };
    QTest::newRow("key press ends shift and special") << Step([](KeyboardViewModel &m) {
        m.setIsSpecialLock(true);
        m.setIsShiftLock(true);
    }) << Step([](KeyboardViewModel &m) { m.KeyPressedCommand()->Execute(QStringLiteral("A")); })
                                                      << QStringList { "shift:Text", "keys:Text",
                                                             "IsShiftLock", "special:Text", "keys:Text",
                                                             "IsSpecialLock" };
    QTest::newRow("backspace changes no state")
        << shiftOn << Step([](KeyboardViewModel &m) { m.BackspaceCommand()->Execute(); }) << QStringList {};
}

void tst_KeyboardViewModel::notifications()
{
    QFETCH(Step, setup);
    QFETCH(Step, action);
    QFETCH(QStringList, expected);

    KeyboardViewModel model(nullptr, nullptr);
    setup(model);
    NotificationLog log(&model);
    action(model);
    QCOMPARE(log.entries(), expected);
}

void tst_KeyboardViewModel::layoutCycle()
{
    KeyboardViewModel model(nullptr, nullptr);
    QList<KeyboardLayouts> seen;
    QPointer<KeyAssignmentSet> previous = model.KB();
    for (int i = 0; i < 3; ++i) {
        model.InvertLayoutCommand()->Execute();
        seen.append(model.Layout());
        QVERIFY(model.KB() != previous);
        previous = model.KB();
    }
    QCOMPARE(seen,
        (QList<KeyboardLayouts> {
            KeyboardLayouts::English, KeyboardLayouts::German, KeyboardLayouts::French }));
    // Replaced sets are released.
    QPointer<KeyAssignmentSet> old = model.KB();
    model.setLayout(KeyboardLayouts::French);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!old);
}

void tst_KeyboardViewModel::stateInterplay()
{
    KeyboardViewModel model(nullptr, nullptr);
    // Shift twice: off again.
    model.ShiftCommand()->Execute();
    model.ShiftCommand()->Execute();
    QVERIFY(!model.IsShiftLock());

    // Caps lock stays over key presses; shift and special last one press.
    model.CapsLockCommand()->Execute();
    model.ShiftCommand()->Execute();
    model.SpecialCommand()->Execute();
    model.KeyPressedCommand()->Execute(QStringLiteral("A"));
    QVERIFY(model.IsCapsLock());
    QVERIFY(!model.IsShiftLock());
    QVERIFY(!model.IsSpecialLock());

    // A layout change starts the new set with every state off.
    model.ShiftCommand()->Execute();
    model.SpecialCommand()->Execute();
    model.InvertLayoutCommand()->Execute();
    QVERIFY(!model.IsCapsLock());
    QVERIFY(!model.IsShiftLock());
    QVERIFY(!model.IsSpecialLock());
}

void tst_KeyboardViewModel::pressWithoutTargetSendsNothing()
{
    InternalInputService service;
    KeyboardViewModel model(nullptr, &service);
    model.setIsSpecialLock(true);
    model.setIsShiftLock(true);
    model.KeyPressedCommand()->Execute(model.KB()->KeyVK_Q()->Text());
    model.BackspaceCommand()->Execute();
    QCOMPARE(service.pendingPresses(), 0);
    QVERIFY(!model.IsShiftLock());
    QVERIFY(!model.IsSpecialLock());

    // A target that is not an item is refused and the keyboard stays without one.
    OnScreenKeyboard keyboard;
    auto *hosted = new KeyboardViewModel(&keyboard, &service);
    keyboard.setDataContext(hosted);
    QObject notAnItem;
    QVERIFY(!keyboard.SetTarget(&notAnItem));
    QVERIFY(!hosted->IsEnabled());
    QQuickItem item;
    QVERIFY(keyboard.SetTarget(&item));
    QCOMPARE(hosted->TargetBox(), &item);
    QVERIFY(!keyboard.SetTarget(&notAnItem));
    QCOMPARE(hosted->TargetBox(), &item);
}

void tst_KeyboardViewModel::typingThroughTheCommands()
{
    KioskTest::QuickHarness harness;
    auto *box = qobject_cast<QQuickItem *>(harness.create("import QtQuick.Controls\nTextField {}"));
    QVERIFY(box);
    InternalInputService service;
    KeyboardViewModel model(nullptr, &service);
    model.setTargetBox(box);
    KeyAssignmentSet *fr = model.KB();
    const auto press = [&](KeyModel *key) { model.KeyPressedCommand()->Execute(key->Text()); };

    model.ShiftCommand()->Execute();
    press(fr->KeyVK_Q()); // shifted once: "A"
    press(fr->KeyVK_W()); // "z"
    model.CapsLockCommand()->Execute();
    press(fr->KeyVK_E()); // "E"
    press(fr->KeyVK_1()); // a digit under caps lock: "1"
    model.BackspaceCommand()->Execute();
    model.CapsLockCommand()->Execute();
    model.SpecialCommand()->Execute();
    press(fr->KeyVK_Oem5()); // "€", then special is off again
    press(fr->KeyVK_Oem5()); // "="
    press(fr->TabKey());

    QTRY_COMPARE_WITH_TIMEOUT(box->property("text").toString(), QStringLiteral("AzE\u20AC=\t"), 5000);
}

KIOSK_TEST_MAIN(tst_KeyboardViewModel)
#include "tst_KeyboardViewModel.moc"

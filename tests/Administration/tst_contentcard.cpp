/*
 * Plays scripted mouse taps and text edits against a ContentCard in a window, then checks the
 * record behind it, the card's overlays and the signals it sent. Each data row lists action words
 * that card() runs in order, and the row's other columns give the state expected at the end. The
 * harness is rebuilt for each row, so no row sees another's clicks. A last test calls the card's
 * handlers directly, with no record set.
 */
#include "TestMain.h"

#include "Controls/ContentCard.h"
#include "DataModel/KioskContent.h"

#include <QSignalSpy>

using namespace VantorelKiosk;
using Controls::ContentCard;

namespace {

// Depth-first search through the visual children: a child is tested before its own descendants,
// and those before the next sibling. The root itself is never tested, and no match gives nullptr.
QQuickItem *findItem(QQuickItem *root, const std::function<bool(QQuickItem *)> &match)
{
    for (QQuickItem *child : root->childItems()) {
        if (match(child))
            return child;
        if (QQuickItem *found = findItem(child, match))
            return found;
    }
    return nullptr;
}

// Marks rows that expect a null string. QCOMPARE treats a null and an empty QString as equal, so
// card() checks isNull() itself when it meets this marker.
const QString Null = QStringLiteral("<null>");

} // namespace

class TestContentCard : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<KioskTest::QuickHarness> harness;

    // The point is in the item's own coordinates and is mapped to the scene for the click; a
    // negative x stands for the item's centre. The item must be visible, and a lookup that found
    // nothing fails here.
    void tap(QQuickItem *item, QPointF at = { -1, -1 })
    {
        QVERIFY(item && item->isVisible());
        if (at.x() < 0)
            at = QPointF(item->width() / 2, item->height() / 2);
        QTest::mouseClick(harness->window(), Qt::LeftButton, {}, item->mapToScene(at).toPoint());
    }

private slots:
    void init() { harness = std::make_unique<KioskTest::QuickHarness>(); }
    void cleanup() { harness.reset(); }

    // The selectedNotifications column counts reports for "Selected", not changes of value, so it
    // can rise while the flag stays false.
    void card_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<int>("selectedNotifications");
        QTest::addColumn<bool>("showOverlay");
        QTest::addColumn<bool>("editOverlay");
        QTest::addColumn<QString>("editedText");
        QTest::addColumn<int>("editClicks");
        QTest::addColumn<int>("deleteClicks");
        QTest::addColumn<int>("focusEvents");

        QTest::newRow("one tap selects")
            << QStringList { "tap" } << true << 1 << false << false << Null << 0 << 0 << 0;
        // Each tap flips the flag and reports it: false, true, false makes two notifications.
        QTest::newRow("two taps leave the flag as it was")
            << QStringList { "tap", "tap" } << false << 2 << false << false << Null << 0 << 0 << 0;
        QTest::newRow("edit then cancel")
            << QStringList { "edit", "cancel" } << false << 0 << true << false << Null << 0 << 0 << 0;
        // The tap gives the first notification and sets the flag; confirming clears it and gives
        // the second. The outer overlay stays shown while the edit overlay closes.
        QTest::newRow("edit, type, confirm")
            << QStringList { "tap", "edit", "type:Salle des fêtes", "confirm" } << false << 2 << true << false
            << "Salle des fêtes" << 1 << 0 << 0;
        // The second confirm finds an empty box, so "Hall" stays, yet EditClick is still sent: two
        // confirms, two clicks, two notifications.
        QTest::newRow("empty box keeps the name confirmed before")
            << QStringList { "edit", "type:Hall", "confirm", "edit", "type:", "confirm" } << false << 2
            << true << false << "Hall" << 2 << 0 << 0;
        // EditedText stays null rather than becoming empty. The flag was false all along, but
        // confirming still reports it once.
        QTest::newRow("empty box on a card never renamed")
            << QStringList { "edit", "type:", "confirm" } << false << 1 << true << false << Null << 1 << 0
            << 0;
        QTest::newRow("blanks are kept") << QStringList { "edit", "type:  Hall  ", "confirm" } << false << 1
                                         << true << false << "  Hall  " << 1 << 0 << 0;
        // The selection made by the tap survives, with one notification, so pressing the delete
        // button must not also count as a tap on the card.
        QTest::newRow("delete asks and changes nothing")
            << QStringList { "tap", "delete" } << true << 1 << false << false << Null << 0 << 1 << 0;
        QTest::newRow("rename box focus")
            << QStringList { "edit", "focus" } << false << 0 << true << true << Null << 0 << 0 << 1;
    }
    void card()
    {
        QFETCH(QStringList, actions);
        QFETCH(bool, selected);
        QFETCH(int, selectedNotifications);
        QFETCH(bool, showOverlay);
        QFETCH(bool, editOverlay);
        QFETCH(QString, editedText);
        QFETCH(int, editClicks);
        QFETCH(int, deleteClicks);
        QFETCH(int, focusEvents);

        auto *card = qobject_cast<ContentCard *>(harness->create(
            "import QtQuick\nimport VantorelKiosk\nContentCard { x: 20; y: 20; width: 184; height: 184 }"));
        QVERIFY(card);
        QVERIFY(QTest::qWaitForWindowExposed(harness->window()));
        // The card is handed the raw pointer; this shared_ptr keeps the record alive through the
        // actions and checks.
        auto record = std::make_shared<DataModel::ImageContent>(
            QStringLiteral("/p/a.jpg"), QStringLiteral("a.jpg"), QString());
        card->setDataContext(record.get());
        card->setText(QStringLiteral("a.jpg"));

        int notifications = 0;
        // Connected after setDataContext() and setText(), so changes made during setup are not
        // counted. Other property names may arrive and are let through uncounted.
        connect(record.get(), &DataModel::KioskContent::PropertyChanged, this,
            [&](QObject *sender, const QString &name) {
                QCOMPARE(sender, record.get());
                if (name == QLatin1String("Selected"))
                    ++notifications;
            });
        QSignalSpy edits(card, &ContentCard::EditClick);
        QSignalSpy deletes(card, &ContentCard::DeleteClick);
        QSignalSpy focuses(card, &ContentCard::renameBoxFocus);
        auto *overlay = card->findChild<QQuickItem *>(QStringLiteral("overlay"));
        auto *editOverlayItem = card->findChild<QQuickItem *>(QStringLiteral("editOverlay"));
        QVERIFY(overlay && editOverlayItem && card->renameBox);
        // The confirm button has no objectName, so it is found as the first unnamed button inside
        // the edit overlay. Naming it in the QML would break this search.
        QQuickItem *confirm = findItem(editOverlayItem, [](QQuickItem *item) {
            return item->inherits("QQuickAbstractButton") && item->objectName().isEmpty();
        });
        QVERIFY(confirm);

        // "type:" sets the box's text directly instead of sending keys, replacing what was there;
        // with nothing after the colon it empties the box.
        for (const QString &action : std::as_const(actions)) {
            if (action == QLatin1String("tap"))
                tap(card, QPointF(30, 120)); // away from the buttons
            else if (action == QLatin1String("edit"))
                tap(card->findChild<QQuickItem *>(QStringLiteral("editButton")));
            else if (action == QLatin1String("cancel"))
                tap(card->findChild<QQuickItem *>(QStringLiteral("cancelButton")));
            else if (action == QLatin1String("confirm"))
                tap(confirm);
            else if (action == QLatin1String("delete"))
                tap(card->findChild<QQuickItem *>(QStringLiteral("deleteButton")));
            else if (action == QLatin1String("focus"))
                card->renameBox->forceActiveFocus();
            else if (action.startsWith(QLatin1String("type:")))
                card->renameBox->setProperty("text", action.mid(5));
        }

        QCOMPARE(record->selected(), selected);
        QCOMPARE(notifications, selectedNotifications);
        QCOMPARE(card->ShowOverlay(), showOverlay);
        // isVisible() is the effective state, false also when a parent is hidden, so this checks
        // the item itself and not just the card's own flag.
        QCOMPARE(overlay->isVisible(), showOverlay);
        QCOMPARE(editOverlayItem->isVisible(), editOverlay);
        QCOMPARE(card->editOverlayVisible(), editOverlay);
        if (editedText == Null)
            QVERIFY(card->EditedText().isNull());
        else
            QCOMPARE(card->EditedText(), editedText);
        QCOMPARE(edits.count(), editClicks);
        QCOMPARE(deletes.count(), deleteClicks);
        QCOMPARE(focuses.count(), focusEvents);
        // Every event names the card as its sender, never a part of it.
        for (const QSignalSpy *spy : { &edits, &deletes, &focuses }) {
            for (const QList<QVariant> &arguments : *spy)
                QCOMPARE(arguments.at(0).value<ContentCard *>(), card);
        }
    }

    // With no data context set, both handlers must return without touching a record and leave the
    // edit overlay closed.
    void cardWithoutARecordIgnoresTaps()
    {
        auto *card = qobject_cast<ContentCard *>(
            harness->create("import QtQuick\nimport VantorelKiosk\nContentCard { }"));
        QVERIFY(card);
        card->UserControl_Tapped();
        card->validateEdit();
        QVERIFY(!card->editOverlayVisible());
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its generated .moc must be included after it
// for the meta-object code to be built.
KIOSK_TEST_MAIN(TestContentCard)
#include "tst_contentcard.moc"

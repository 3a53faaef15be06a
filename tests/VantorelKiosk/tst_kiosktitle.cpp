/*
 * Checks when a KioskTitle takes over its text: what is set by the end of loading appears in the
 * TitleText element, and a later setText() changes only the property. Each test builds the control
 * in a new QML harness and reads the element back.
 */
#include "TestMain.h"

#include "Controls/KioskTitle.h"

#include <QQmlComponent>

using VantorelKiosk::Controls::KioskTitle;

// The title shown is the one the control had when it loaded.
class tst_KioskTitle : public QObject
{
    Q_OBJECT

    std::unique_ptr<KioskTest::QuickHarness> harness;

    static QString shown(KioskTitle *title)
    {
        return title->findChild<QQuickItem *>(QStringLiteral("TitleText"))->property("text").toString();
    }

private Q_SLOTS:
    void init() { harness = std::make_unique<KioskTest::QuickHarness>(); }
    void cleanup() { harness.reset(); }

    void shownTitle_data()
    {
        QTest::addColumn<QByteArray>("markup");
        QTest::addColumn<QString>("title");
        // Without a text in the markup, the control's own initial text is shown.
        QTest::newRow("never set") << QByteArray("KioskTitle { }") << QStringLiteral("PlaceHolder");
        QTest::newRow("set in markup")
            << QByteArray("KioskTitle { text: \"Salle des cartes\" }") << QStringLiteral("Salle des cartes");
    }
    void shownTitle()
    {
        QFETCH(QByteArray, markup);
        QFETCH(QString, title);
        auto *control = qobject_cast<KioskTitle *>(harness->create("import VantorelKiosk\n" + markup));
        QVERIFY(control);
        QCOMPARE(shown(control), title);
    }

    void noneBeforeLoadingShowsAnEmptyTitle()
    {
        QQmlComponent component(harness->engine());
        component.setData(
            "import VantorelKiosk\nKioskTitle { }", QUrl(QStringLiteral("qrc:/kiosk-test/Title.qml")));
        // beginCreate() leaves the control built but not completed, so setText() still comes
        // before loading ends; after a plain create() it would be too late. The caller owns the
        // object, hence the unique_ptr.
        std::unique_ptr<QObject> object(component.beginCreate(harness->engine()->rootContext()));
        auto *control = qobject_cast<KioskTitle *>(object.get());
        QVERIFY(control);
        control->setText(QString());
        component.completeCreate();
        // An empty text set in time is kept and does not bring back "PlaceHolder".
        QCOMPARE(shown(control), QString());
    }

    void laterChangeKeepsTheShownTitle()
    {
        auto *control = qobject_cast<KioskTitle *>(
            harness->create("import VantorelKiosk\nKioskTitle { text: \"Accueil\" }"));
        QVERIFY(control);
        control->setText(QStringLiteral("Sortie"));
        QCOMPARE(control->Text(), QStringLiteral("Sortie"));
        QCOMPARE(shown(control), QStringLiteral("Accueil"));
    }
};

KIOSK_TEST_MAIN(tst_KioskTitle)
#include "tst_kiosktitle.moc"

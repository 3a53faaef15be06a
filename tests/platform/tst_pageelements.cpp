#include "TestMain.h"

#include "platform/Page.h"

#include "OrvoKeyboard/OnScreenKeyboard.h"

#include <QQmlComponent>

using namespace Platform;

// Built straight from its markup, as the root of its own document.
class ElementsPage : public Page
{
    Q_OBJECT
public:
    using Page::Page;
};

// Built inside another page's markup; its class names its own.
class NestedPage : public Page
{
    Q_OBJECT
    Q_CLASSINFO("Markup", "qrc:/kiosk-tests/qml/NestedPage.qml")
public:
    using Page::Page;
};

class TestPageElements : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<KioskTest::QuickHarness> harness;

    std::unique_ptr<Page> build(const QString &markup)
    {
        QQmlComponent component(
            harness->engine(), QUrl(QStringLiteral("qrc:/kiosk-tests/qml/%1.qml").arg(markup)));
        std::unique_ptr<Page> page(qobject_cast<Page *>(component.create()));
        if (!page)
            qWarning().noquote() << component.errorString();
        return page;
    }

private slots:
    void initTestCase()
    {
        qmlRegisterType<ElementsPage>("KioskTests", 1, 0, "ElementsPageBase");
        qmlRegisterType<NestedPage>("KioskTests", 1, 0, "NestedPageBase");
    }
    void init() { harness = std::make_unique<KioskTest::QuickHarness>(); }
    void cleanup() { harness.reset(); }

    // The same markup in two declaration orders: the page's own toolbar button, never the one of
    // the keyboard, of a control or of a page built inside it.
    void namedElementsAreThePagesOwn_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("name");
        // The text of the element found; empty when the page has no element of that name.
        QTest::addColumn<QString>("text");
        for (const QString &markup : { QStringLiteral("KeyboardFirst"), QStringLiteral("ButtonFirst") }) {
            const auto row = [&](const char *name, const char *text) {
                QTest::addRow("%s: %s", qPrintable(markup), name)
                    << markup << QString::fromLatin1(name) << QString::fromLatin1(text);
            };
            row("closeBtn", "page");
            row("partText", "part");
            row("loaded", "page");
            row("given", "page");
            row("hidden", "");
            row("nestedText", "");
            // The keyboard's own elements.
            row("Tools", "");
            row("LayoutRoot", "");
        }
    }
    void namedElementsAreThePagesOwn()
    {
        QFETCH(QString, markup);
        QFETCH(QString, name);
        QFETCH(QString, text);
        const auto page = build(markup);
        QVERIFY(page);
        // Every name is there in the tree: only the rule tells them apart.
        QVERIFY(!page->findChildren<QObject *>(name).isEmpty());
        QObject *found = page->element<QObject>(name);
        if (text.isEmpty()) {
            QCOMPARE(found, nullptr);
        } else {
            QVERIFY(found);
            QCOMPARE(found->property("text").toString(), text);
        }
    }

    void controlsAndPagesAreElementsThemselves()
    {
        for (const QString &markup : { QStringLiteral("KeyboardFirst"), QStringLiteral("ButtonFirst") }) {
            const auto page = build(markup);
            QVERIFY(page);
            auto *kb = page->element<OrvoKeyboard::OnScreenKeyboard>(QStringLiteral("kb"));
            QVERIFY(kb);
            QCOMPARE(kb->parent(), page.get());
            QVERIFY(page->element<QQuickItem>(QStringLiteral("control")));
            QVERIFY(page->element<QQuickItem>(QStringLiteral("partControl")));
            // A name matches only an element of the type asked for.
            QCOMPARE(page->element<OrvoKeyboard::OnScreenKeyboard>(QStringLiteral("closeBtn")), nullptr);

            // The page built inside finds its own button, not the one of the page around it.
            auto *nested = page->element<NestedPage>(QStringLiteral("nested"));
            QVERIFY(nested);
            QCOMPARE(nested->element<QObject>(QStringLiteral("closeBtn"))->property("text").toString(),
                QStringLiteral("nested"));
            QVERIFY(nested->element<QObject>(QStringLiteral("nestedText")));
            QCOMPARE(nested->element<QObject>(QStringLiteral("partText")), nullptr);
        }
    }
};

KIOSK_TEST_MAIN(TestPageElements)

#include "tst_pageelements.moc"

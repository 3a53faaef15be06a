#include "TestMain.h"

#include "Controls/ContentTreeModel.h"
#include "DataModel/ContentJson.h"
#include "Rules/ContentTreeEditing.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace VantorelKiosk;
using namespace VantorelKiosk::DataModel;
using Controls::ContentTreeModel;

namespace {

std::shared_ptr<ImageContent> image(const QString &fileName)
{
    return std::make_shared<ImageContent>(QStringLiteral("/data/imageFolder/") + fileName, fileName,
        QStringLiteral("/data/thumbs/") + fileName + QStringLiteral("_thumb.png"));
}

std::shared_ptr<KioskCategory> category(
    const QString &name, std::initializer_list<KioskContentPtr> children = {})
{
    auto c = std::make_shared<KioskCategory>();
    c->setName(name);
    for (const auto &child : children)
        c->Children->append(child);
    return c;
}

// The shown rows as "depth:label", for comparing whole trees at once.
QStringList rows(const ContentTreeModel &model)
{
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i) {
        const auto *record = qobject_cast<const KioskContent *>(model.recordAt(i));
        const auto *c = qobject_cast<const KioskCategory *>(record);
        out << QStringLiteral("%1:%2")
                   .arg(model.data(model.index(i), ContentTreeModel::DepthRole).toInt())
                   .arg(c ? c->name() : record->fileName());
    }
    return out;
}

QStringList names(const ContentList &list)
{
    QStringList out;
    for (const auto &r : list)
        out << (r->isCategory() ? static_cast<KioskCategory *>(r.get())->name() : r->fileName());
    return out;
}

} // namespace

class TestTreeEditing : public QObject
{
    Q_OBJECT
private slots:
    void dropMakesIndependentRecord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expectedType");
        QTest::addColumn<bool>("expectError");

        auto renamed = image(QStringLiteral("a.jpg"));
        renamed->setDisplayName(QStringLiteral("Affiche"));
        QTest::newRow("picture renamed before the drop")
            << ContentTreeEditing::dragText(*renamed) << "Image" << false;
        VideoContent video(
            QStringLiteral("/v/c.mp4"), QStringLiteral("c.mp4"), QStringLiteral("/t/c_thumb.png"));
        QTest::newRow("video") << ContentTreeEditing::dragText(video) << "Video" << false;
        PdfContent pdf(
            QStringLiteral("/p/d.pdf"), QStringLiteral("d.pdf"), QStringLiteral("/t/d_thumb.png"), true);
        QTest::newRow("pdf keeps print permission") << ContentTreeEditing::dragText(pdf) << "Pdf" << false;
        Site site(Platform::Uri(QStringLiteral("https://example.org/a")), QStringLiteral("Exemple"));
        site.setRadius(12);
        site.setFontFamily(QStringLiteral("Lato"));
        site.setBackground(Color::fromArgb(255, 1, 2, 3));
        site.setRestrictToUrl(true);
        QTest::newRow("site without its tile style") << ContentTreeEditing::dragText(site) << "Site" << false;
        QTest::newRow("type in lower case")
            << QStringLiteral(R"({"Type":"image","FileName":"a.jpg"})") << "" << false;
        QTest::newRow("no type") << QStringLiteral(R"({"FileName":"a.jpg"})") << "" << false;
        QTest::newRow("not JSON") << QStringLiteral("a.jpg") << "" << true;
        QTest::newRow("JSON of another shape") << QStringLiteral("[1,2]") << "" << true;
        QTest::newRow("member of the wrong type")
            << QStringLiteral(R"({"Type":"Pdf","AuthorizePrint":"yes"})") << "" << true;
    }
    void dropMakesIndependentRecord()
    {
        QFETCH(QString, text);
        QFETCH(QString, expectedType);
        QFETCH(bool, expectError);

        QString error = QStringLiteral("unset");
        const KioskContentPtr record = ContentTreeEditing::recordFromDrop(text, &error);
        QCOMPARE(record ? record->type() : QString(), expectedType);
        QCOMPARE(!error.isEmpty(), expectError);
        if (!record)
            return;
        const KioskContentPtr dropped = ContentJson::readRecord(text, ContentKind::KioskContent);
        QCOMPARE(record->fileName(), dropped->fileName());
        QCOMPARE(record->path(), dropped->path());
        QCOMPARE(record->thumbnailPath(), dropped->thumbnailPath());
        // The tree record shows its file name, whatever the grid record was called.
        QCOMPARE(record->storedDisplayName(), QString());
        QVERIFY(!record->selected());
        if (const auto pdf = std::dynamic_pointer_cast<PdfContent>(record))
            QVERIFY(pdf->authorizePrint());
        if (const auto site = std::dynamic_pointer_cast<Site>(record)) {
            QCOMPARE(site->addressText(), QStringLiteral("https://example.org/a"));
            QCOMPARE(site->title(), QStringLiteral("Exemple"));
            QCOMPARE(site->radius(), 0.0);
            QCOMPARE(site->fontFamily(), QString());
            QCOMPARE(site->background(), Color());
            QVERIFY(!site->restrictToUrl());
        }
    }

    void searchesFollowTheTreeOrder()
    {
        // root: [first, A: [x.jpg, same.jpg], B: [same.jpg, y.jpg], empty C]
        auto inA = image(QStringLiteral("same.jpg"));
        auto inB = image(QStringLiteral("same.jpg"));
        auto y = image(QStringLiteral("y.jpg"));
        auto a = category(QStringLiteral("A"), { image(QStringLiteral("x.jpg")), inA });
        auto b = category(QStringLiteral("B"), { inB, y });
        ContentList root { image(QStringLiteral("first.jpg")), a, b, category(QStringLiteral("C")) };

        // A rename reaches only the first record of that file name, in the first category holding one.
        auto renamed = image(QStringLiteral("same.jpg"));
        renamed->setDisplayName(QStringLiteral("Nouveau"));
        QVERIFY(ContentTreeEditing::UpdateText(&root, *renamed));
        QCOMPARE(inA->displayName(), QStringLiteral("Nouveau"));
        QCOMPARE(inB->displayName(), QStringLiteral("same.jpg"));

        // A rename reaches a later category when no earlier one holds the name.
        auto yRenamed = image(QStringLiteral("y.jpg"));
        yRenamed->setDisplayName(QStringLiteral("Why"));
        QVERIFY(ContentTreeEditing::UpdateText(&root, *yRenamed));
        QCOMPARE(y->displayName(), QStringLiteral("Why"));

        // An empty rename: the record reads back its file name, and the tree record gets that.
        auto emptied = image(QStringLiteral("first.jpg"));
        emptied->setDisplayName(QString());
        QVERIFY(ContentTreeEditing::UpdateText(&root, *emptied));
        QCOMPARE(root.at(0)->storedDisplayName(), QStringLiteral("first.jpg"));

        QVERIFY(!ContentTreeEditing::UpdateText(&root, *image(QStringLiteral("absent.jpg"))));

        // Removal is by identity: the equal record of the second category goes, the first stays.
        QVERIFY(ContentTreeEditing::RemoveContent(&root, inB.get()));
        QCOMPARE(names(*b->Children), QStringList { QStringLiteral("y.jpg") });
        QCOMPARE(a->Children->size(), 2);
        QVERIFY(!ContentTreeEditing::RemoveContent(&root, inB.get()));

        // A category goes with everything below it.
        QVERIFY(ContentTreeEditing::RemoveContent(&root, a.get()));
        QCOMPARE(names(root), (QStringList { "first.jpg", "B", "C" }));
    }

    void printPermissionReachesFirstPdf()
    {
        auto pdfA = std::make_shared<PdfContent>(
            QStringLiteral("/p/d.pdf"), QStringLiteral("d.pdf"), QString(), false);
        auto pdfB = std::make_shared<PdfContent>(
            QStringLiteral("/p/d.pdf"), QStringLiteral("d.pdf"), QString(), false);
        ContentList root { category(QStringLiteral("A"), { pdfA }), pdfB };
        PdfContent toggled(QStringLiteral("/p/d.pdf"), QStringLiteral("d.pdf"), QString(), true);
        QVERIFY(ContentTreeEditing::TogglePdfContent(&root, toggled));
        // The root's own items come before any category.
        QVERIFY(pdfB->authorizePrint());
        QVERIFY(!pdfA->authorizePrint());
    }

    void rowsFollowTheLists()
    {
        auto holidays = category(QStringLiteral("Vacances"), { image(QStringLiteral("plage.jpg")) });
        ContentList root { image(QStringLiteral("a.jpg")), holidays, image(QStringLiteral("z.jpg")) };
        ContentTreeModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setItemsSource(&root);
        QCOMPARE(rows(model), (QStringList { "0:a.jpg", "0:Vacances", "0:z.jpg" }));
        QVERIFY(model.data(model.index(1), ContentTreeModel::HasChildrenRole).toBool());

        model.setExpanded(1, true);
        QCOMPARE(rows(model), (QStringList { "0:a.jpg", "0:Vacances", "1:plage.jpg", "0:z.jpg" }));

        // A child added to a shown category appears at once, in place.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        holidays->Children->append(image(QStringLiteral("montagne.jpg")));
        QCOMPARE(rows(model),
            (QStringList { "0:a.jpg", "0:Vacances", "1:plage.jpg", "1:montagne.jpg", "0:z.jpg" }));
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 3);

        // A sub-category added while collapsed: its rows appear once it is expanded.
        auto sub = category(QStringLiteral("Sous"), { image(QStringLiteral("s.jpg")) });
        holidays->Children->append(sub);
        model.setExpanded(model.rowOf(sub.get()), true);
        QCOMPARE(rows(model).mid(4, 2), (QStringList { "1:Sous", "2:s.jpg" }));

        // Collapsing hides the whole branch; removing a category takes its shown rows along.
        model.setExpanded(1, false);
        QCOMPARE(rows(model), (QStringList { "0:a.jpg", "0:Vacances", "0:z.jpg" }));
        model.setExpanded(1, true);
        root.removeAt(1);
        QCOMPARE(rows(model), (QStringList { "0:a.jpg", "0:z.jpg" }));
        root.clear();
        QCOMPARE(model.rowCount(), 0);
    }

    void reorderingMovesRecords_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QStringList>("expected");

        const int before = ContentTreeModel::Before, into = ContentTreeModel::Into,
                  after = ContentTreeModel::After;
        // Start: a.jpg, A[x.jpg], B[], z.jpg with A expanded.
        QTest::newRow("into a category")
            << "a.jpg"
            << "B" << into << true << QStringList { "0:A", "1:x.jpg", "0:B", "1:a.jpg", "0:z.jpg" };
        QTest::newRow("out of a category, after a root record")
            << "x.jpg"
            << "z.jpg" << after << true << QStringList { "0:a.jpg", "0:A", "0:B", "0:z.jpg", "0:x.jpg" };
        QTest::newRow("before, in the same list")
            << "z.jpg"
            << "a.jpg" << before << true << QStringList { "0:z.jpg", "0:a.jpg", "0:A", "1:x.jpg", "0:B" };
        QTest::newRow("after, in the same list, downwards")
            << "a.jpg"
            << "B" << after << true << QStringList { "0:A", "1:x.jpg", "0:B", "0:a.jpg", "0:z.jpg" };
        QTest::newRow("category into another, with its content")
            << "A"
            << "B" << into << true << QStringList { "0:a.jpg", "0:B", "1:A", "2:x.jpg", "0:z.jpg" };
        QTest::newRow("next to its own child")
            << "x.jpg"
            << "A" << before << true << QStringList { "0:a.jpg", "0:x.jpg", "0:A", "0:B", "0:z.jpg" };
        QTest::newRow("into a record that is no category") << "a.jpg"
                                                           << "z.jpg" << into << false << QStringList {};
        QTest::newRow("category into itself") << "A"
                                              << "A" << into << false << QStringList {};
        QTest::newRow("category below its own child") << "A"
                                                      << "x.jpg" << after << false << QStringList {};
    }
    void reorderingMovesRecords()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, position);
        QFETCH(bool, moved);
        QFETCH(QStringList, expected);

        auto a = category(QStringLiteral("A"), { image(QStringLiteral("x.jpg")) });
        ContentList root { image(QStringLiteral("a.jpg")), a, category(QStringLiteral("B")),
            image(QStringLiteral("z.jpg")) };
        ContentTreeModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setItemsSource(&root);
        model.setExpanded(1, true);
        const QStringList start = rows(model);
        const auto rowNamed = [&](const QString &name) {
            for (int i = 0; i < start.size(); ++i) {
                if (start[i].section(QLatin1Char(':'), 1) == name)
                    return i;
            }
            return -1;
        };
        QCOMPARE(model.canMove(rowNamed(from), rowNamed(to), position), moved);
        QCOMPARE(model.moveRow(rowNamed(from), rowNamed(to), position), moved);
        QCOMPARE(rows(model), moved ? expected : start);
    }
};

KIOSK_TEST_MAIN(TestTreeEditing)
#include "tst_treeediting.moc"

#include "TestMain.h"

#include "platform/ApplicationDataContainer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>

using Platform::ApplicationDataContainer;

namespace {
// Mode of this same executable that writes the store in a loop until it is killed.
constexpr const char *WriterFlag = "--store-writer";

int runWriter(const QString &file)
{
    ApplicationDataContainer store(file);
    // Values large enough that a write takes a while, so kills land in the middle of writes.
    const QString filler(20000, QLatin1Char('x'));
    for (int i = 0;; ++i) {
        store.insert(QStringLiteral("counter"), double(i));
        store.insert(QStringLiteral("text"), QStringLiteral("%1-%2").arg(i).arg(filler));
    }
}
} // namespace

class TestSettingsStore : public QObject
{
    Q_OBJECT
private slots:
    void valuesKeepTheirTypesAcrossRestart()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.json"));
        {
            ApplicationDataContainer store(file);
            store.insert(QStringLiteral("timeout"), QStringLiteral("300"));
            store.insert(QStringLiteral("barSize"), 100.0);
            store.insert(QStringLiteral("empty"), QString());
            store.insert(QStringLiteral("whiteList"), QStringLiteral("[{\"Title\":\"é ü ß\"}]"));
        }
        ApplicationDataContainer reopened(file);
        QCOMPARE(reopened.size(), 4);
        QCOMPARE(reopened.value(QStringLiteral("timeout")).typeId(), QMetaType::QString);
        QCOMPARE(reopened.value(QStringLiteral("timeout")).toString(), QStringLiteral("300"));
        QCOMPARE(reopened.value(QStringLiteral("barSize")).typeId(), QMetaType::Double);
        QCOMPARE(reopened.value(QStringLiteral("barSize")).toDouble(), 100.0);
        QVERIFY(reopened.contains(QStringLiteral("empty")));
        QCOMPARE(reopened.value(QStringLiteral("empty")).toString(), QString());
        QCOMPARE(reopened.value(QStringLiteral("whiteList")).toString(), QStringLiteral("[{\"Title\":\"é ü ß\"}]"));
        QVERIFY(!reopened.contains(QStringLiteral("TimeOut")));
    }

    void unreadableFileIsKeptAsideAndTheStoreStartsEmpty_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("truncated") << QByteArray("{\"timeout\": \"3");
        QTest::newRow("not json") << QByteArray("\x00\x01garbage", 9);
        QTest::newRow("array") << QByteArray("[1,2]");
        QTest::newRow("nested value") << QByteArray("{\"a\":{\"b\":1}}");
    }
    void unreadableFileIsKeptAsideAndTheStoreStartsEmpty()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.json"));
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unreadable")));
        ApplicationDataContainer store(file);
        QCOMPARE(store.size(), 0);
        const QStringList kept = QDir(dir.path()).entryList({ QStringLiteral("settings.json.unreadable-*") });
        QCOMPARE(kept.size(), 1);
        QFile keptFile(dir.filePath(kept.first()));
        QVERIFY(keptFile.open(QIODevice::ReadOnly));
        QCOMPARE(keptFile.readAll(), bytes);
        // The store works on: a new value is written to a fresh file.
        store.insert(QStringLiteral("k"), QStringLiteral("v"));
        QCOMPARE(ApplicationDataContainer(file).value(QStringLiteral("k")).toString(), QStringLiteral("v"));
    }

    void killedWriterLeavesOldOrNewStore()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.json"));
        for (int round = 0; round < 12; ++round) {
            QProcess writer;
            writer.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(WriterFlag), file });
            QVERIFY(writer.waitForStarted());
            QTest::qWait(40 + 13 * round);
            writer.kill();
            QVERIFY(writer.waitForFinished());
            if (!QFile::exists(file))
                continue;
            QFile in(file);
            QVERIFY(in.open(QIODevice::ReadOnly));
            QJsonParseError error {};
            const QJsonDocument document = QJsonDocument::fromJson(in.readAll(), &error);
            QCOMPARE(error.error, QJsonParseError::NoError);
            const QJsonObject object = document.object();
            // Each write replaced the whole map: the text is whole and at most one write behind the counter.
            if (object.contains(QStringLiteral("text"))) {
                const int counter = object.value(QStringLiteral("counter")).toInt();
                const QString text = object.value(QStringLiteral("text")).toString();
                const QString number = text.section(QLatin1Char('-'), 0, 0);
                QVERIFY(number == QString::number(counter) || number == QString::number(counter - 1));
                QCOMPARE(text.size(), number.size() + 1 + 20000);
            }
        }
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], WriterFlag) == 0) {
        QCoreApplication app(argc, argv);
        return runWriter(QString::fromLocal8Bit(argv[2]));
    }
    KioskTest::prepareTestProcess();
    QGuiApplication app(argc, argv);
    TestSettingsStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingsstore.moc"

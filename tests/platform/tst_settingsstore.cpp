/*
 * Tests the settings store by the file it leaves on disk: value types across a reopen, damaged
 * files, values of a kind it does not take, writes that fail and a writer process killed while it
 * writes. A test makes a temporary folder, acts on a container, then opens another container on
 * the same path or reads the raw bytes, so that the file is judged and not only the memory of the
 * first container. The executable has two modes: main() runs the tests, or goes to runWriter()
 * when it is called with the writer flag, which is how the kill test starts a copy of itself.
 */
#include "TestMain.h"

#include "platform/ApplicationDataContainer.h"
#include "platform/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>

#include <csignal>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>

using Platform::ApplicationDataContainer;

namespace {
// Mode of this same executable that writes the store in a loop until it is killed.
constexpr const char *WriterFlag = "--store-writer";

// The loop has no exit, so this returns to no caller and the process has to be ended from outside.
// The counter starts at 0 in each new process, so a later writer may leave a lower number than the
// one before it; only the match of counter and text within one file means anything.
int runWriter(const QString &file)
{
    ApplicationDataContainer store(file);
    // Values large enough that a write takes a while, so kills land in the middle of writes. Both
    // keys go in one write, so every file that the store leaves pairs a counter with its own text.
    const QString filler(20000, QLatin1Char('x'));
    // With i = 7 the file holds the counter 7 and the text "7-" followed by 20000 times "x". A
    // file mixed from two writes would show a counter that its text does not repeat.
    for (int i = 0;; ++i)
        store.insertAll({ { QStringLiteral("counter"), double(i) },
            { QStringLiteral("text"), QStringLiteral("%1-%2").arg(i).arg(filler) } });
}

// A file that cannot be opened and an empty file both give an empty array. A caller that compares
// two results has to check that the first is not empty, or two failed reads would pass as equal.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The checks in here return from this helper only: a failure is recorded, but the calling test
// runs on. The file is closed when the helper returns, so the bytes are on disk before the caller
// opens a store on them.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(bytes), bytes.size());
}

// The store file's inode: every complete write replaces the file with a new one.
ino_t fileIdentity(const QString &path)
{
    // The word "struct" is needed, since stat is also the name of the function called below.
    struct stat info
    { };
    // A missing file gives 0. The first round of the kill test starts from that value, so the
    // first store file that appears counts as a change.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : ino_t(0);
}

// Returns bare file names, without the folder. An empty list means that no write has left its
// temporary file behind.
QStringList temporaries(const QString &folder)
{
    return QDir(folder).entryList({ QStringLiteral("settings.json.tmp-*") }, QDir::Files | QDir::Hidden);
}

// Makes every write of this process past `bytes` fail as on a full disk, while it lives.
class FileSizeLimit
{
public:
    // The limit holds for the whole process and for every file it writes, a log that the output is
    // redirected to included, so an instance should live only around the write under test.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // By default SIGXFSZ ends the process. Once it is ignored, a write past the limit returns
        // an error instead, which the store can report. This has to come before the limit is
        // lowered.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        // Only the soft limit goes down. The hard limit stays as it was, because a process without
        // privileges could not raise it again in the destructor.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor in the same order: the limit is lifted first, while the signal is
    // still ignored, so no write in between can end the process.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    // A copy would put the old limit and handler back when the first of the two dies, while the
    // other is still meant to hold them.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_saved {};
    void (*m_previousHandler)(int) = nullptr;
};

} // namespace

// Each test that touches a file makes its own temporary folder, so the tests share no state and
// can run alone or in any order.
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
            // A text that looks like a number has to come back as a text, and the whole number
            // 100.0 as a double, not as an integer. That is why the type ids are compared below as
            // well as the values.
            store.insert(QStringLiteral("timeout"), QStringLiteral("300"));
            store.insert(QStringLiteral("barSize"), 100.0);
            store.insert(QStringLiteral("empty"), QString());
            store.insert(QStringLiteral("whiteList"), QStringLiteral("[{\"Title\":\"é ü ß\"}]"));
        }
        // The block above has ended the first container, so these values can only come from the
        // file.
        ApplicationDataContainer reopened(file);
        QCOMPARE(reopened.size(), 4);
        QCOMPARE(reopened.value(QStringLiteral("timeout")).typeId(), QMetaType::QString);
        QCOMPARE(reopened.value(QStringLiteral("timeout")).toString(), QStringLiteral("300"));
        QCOMPARE(reopened.value(QStringLiteral("barSize")).typeId(), QMetaType::Double);
        QCOMPARE(reopened.value(QStringLiteral("barSize")).toDouble(), 100.0);
        // value() alone could not tell an empty text from a key that is not there, so the key is
        // asked for by itself.
        QVERIFY(reopened.contains(QStringLiteral("empty")));
        QCOMPARE(reopened.value(QStringLiteral("empty")).toString(), QString());
        QCOMPARE(reopened.value(QStringLiteral("whiteList")).toString(),
            QStringLiteral("[{\"Title\":\"é ü ß\"}]"));
        // Keys are case-sensitive: "TimeOut" does not find "timeout".
        QVERIFY(!reopened.contains(QStringLiteral("TimeOut")));
    }

    void unreadableFileIsKeptAsideAndTheStoreStartsEmpty_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("truncated") << QByteArray("{\"timeout\": \"3");
        // The length is given because the bytes begin with a zero, at which a plain C string would
        // end. Nine counts the two control bytes and the seven letters.
        QTest::newRow("not json") << QByteArray("\x00\x01garbage", 9);
        // This is valid JSON, but its root is no object and so has no keys to read.
        QTest::newRow("array") << QByteArray("[1,2]");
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
        // The warning comes from the constructor, so it has to be announced before the container
        // is built. The test also fails if the warning does not come.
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
        // The first container is still alive here, so the value is found only if insert() writes
        // it at once and not at destruction.
        QCOMPARE(ApplicationDataContainer(file).value(QStringLiteral("k")).toString(), QStringLiteral("v"));
    }

    void valueOfAnotherTypeCostsThatKeyAlone_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("kind");
        QTest::newRow("boolean") << QByteArray("true") << QStringLiteral("a boolean");
        QTest::newRow("null") << QByteArray("null") << QStringLiteral("null");
        QTest::newRow("object") << QByteArray("{\"b\":1}") << QStringLiteral("an object");
        QTest::newRow("array") << QByteArray("[\"x\"]") << QStringLiteral("an array");
    }
    // One value of a wrong kind must not cost the others: "extra" sits between good keys, and
    // these three have to survive it with their types.
    void valueOfAnotherTypeCostsThatKeyAlone()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.json"));
        // The value goes in as raw JSON, so the "null" row yields "extra":null and the "object"
        // row "extra":{"b":1}.
        const QByteArray original = "{\"password\":\"$argon2id$stored\",\"extra\":" + value
            + ",\"barSize\":42.5,\"timeout\":\"9\"}";
        writeFile(file, original);

        // The pattern is anchored at both ends, so the whole message has to fit, with the key and
        // the kind of value named. The kind is escaped to be taken literally.
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(
                QStringLiteral("^settings store: the value of \"extra\" is %1, not a text or a "
                               "number - dropped \\(the file as it was is kept as .*\\)$")
                    .arg(QRegularExpression::escape(kind))));
        {
            ApplicationDataContainer store(file);
            QCOMPARE(store.size(), 3);
            QVERIFY(!store.contains(QStringLiteral("extra")));
            QCOMPARE(store.value(QStringLiteral("password")).toString(), QStringLiteral("$argon2id$stored"));
            QCOMPARE(store.value(QStringLiteral("barSize")).typeId(), QMetaType::Double);
            QCOMPARE(store.value(QStringLiteral("barSize")).toDouble(), 42.5);
            QCOMPARE(store.value(QStringLiteral("timeout")).toString(), QStringLiteral("9"));
        }
        const QStringList kept = QDir(dir.path()).entryList({ QStringLiteral("settings.json.original-*") });
        QCOMPARE(kept.size(), 1);
        QCOMPARE(readAll(dir.filePath(kept.first())), original);

        // The next start finds the kept values and nothing more to drop or copy.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        // If "extra" were still in the file, this start would warn again, and the pattern "."
        // turns a warning with any text into a failure. The count below shows that no second copy
        // was made.
        ApplicationDataContainer again(file);
        QCOMPARE(again.size(), 3);
        QCOMPARE(QDir(dir.path()).entryList({ QStringLiteral("settings.json.original-*") }).size(), 1);
    }

    void failedWriteKeepsTheOldStore_data()
    {
        QTest::addColumn<bool>("batch");
        QTest::addColumn<int>("valueSize");
        // A write that cannot begin and one that breaks off in the middle of the file.
        QTest::newRow("single, nothing written") << false << 10;
        // 20000 characters lie above the 4096 bytes that the test then lets through, so the write
        // breaks off partway. The rows with 10 characters get a limit of 0.
        QTest::newRow("single, cut off") << false << 20000;
        QTest::newRow("batch, nothing written") << true << 10;
        QTest::newRow("batch, cut off") << true << 20000;
    }
    void failedWriteKeepsTheOldStore()
    {
        QFETCH(bool, batch);
        QFETCH(int, valueSize);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.json"));
        ApplicationDataContainer store(file);
        store.insert(QStringLiteral("password"), QStringLiteral("$argon2id$old"));
        store.insert(QStringLiteral("barSize"), 100.0);
        const QByteArray before = readAll(file);
        // Guards the comparison after the failed write, which two empty reads would satisfy.
        QVERIFY(!before.isEmpty());

        const QString big(valueSize, QLatin1Char('y'));
        bool threw = false;
        {
            // Up to 4 KiB goes through, as on a disk with one block left; 10 bytes fail at once
            // when no byte fits.
            FileSizeLimit limit(valueSize > 4096 ? 4096 : 0);
            try {
                // The batch changes an existing key and adds a new one, so the checks below cover
                // both: barSize has to be 100.0 again and whiteList must not appear.
                if (batch)
                    store.insertAll(
                        { { QStringLiteral("barSize"), 7.0 }, { QStringLiteral("whiteList"), big } });
                else
                    store.insert(QStringLiteral("whiteList"), big);
            } catch (const Platform::IOException &) {
                threw = true;
            }
        }
        // Checked after the block, when the limit is lifted, so that it cannot get in the way of
        // reporting a failure.
        QVERIFY2(threw, "a failed write must be reported");
        QCOMPARE(readAll(file), before);
        // The container's memory has to agree with the file: a value that was not written must not
        // be readable from it either.
        QVERIFY(!store.contains(QStringLiteral("whiteList")));
        QCOMPARE(store.value(QStringLiteral("barSize")).toDouble(), 100.0);
        QCOMPARE(temporaries(dir.path()), QStringList());
        QCOMPARE(ApplicationDataContainer(file).value(QStringLiteral("password")).toString(),
            QStringLiteral("$argon2id$old"));

        // With room again the same write goes through.
        store.insert(QStringLiteral("whiteList"), big);
        QCOMPARE(ApplicationDataContainer(file).value(QStringLiteral("whiteList")).toString(), big);
    }

    void nonFiniteNumbersAreRefused_data()
    {
        QTest::addColumn<double>("number");
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("+inf") << std::numeric_limits<double>::infinity();
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
    }
    // JSON has no notation for NaN or the infinities, so such a number could not be read back. It
    // has to be refused with nothing changed, in memory or in the file.
    void nonFiniteNumbersAreRefused()
    {
        QFETCH(double, number);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.json"));
        ApplicationDataContainer store(file);
        store.insert(QStringLiteral("barSize"), 100.0);
        const QByteArray before = readAll(file);
        QVERIFY_THROWS_EXCEPTION(
            Platform::ArgumentException, store.insert(QStringLiteral("barSize"), number));
        // The text for timeout would be fine by itself, but it shares the batch with a refused
        // number, so it must not be stored either.
        QVERIFY_THROWS_EXCEPTION(Platform::ArgumentException,
            store.insertAll({ { QStringLiteral("timeout"), QStringLiteral("5") },
                { QStringLiteral("barSize"), number } }));
        QCOMPARE(store.value(QStringLiteral("barSize")).toDouble(), 100.0);
        QVERIFY(!store.contains(QStringLiteral("timeout")));
        QCOMPARE(readAll(file), before);
    }

    void batchWriteKeepsTypesAndRefusesOtherValues()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.json"));
        ApplicationDataContainer store(file);
        store.insert(QStringLiteral("timeout"), QStringLiteral("300"));
        store.insertAll({ { QStringLiteral("timeout"), QStringLiteral("60") },
            { QStringLiteral("barSize"), 80.0 }, { QStringLiteral("logoFile"), QString() } });
        ApplicationDataContainer reopened(file);
        // The three keys are timeout, barSize and logoFile: the batch replaced the "300" of
        // timeout and added the other two.
        QCOMPARE(reopened.size(), 3);
        QCOMPARE(reopened.value(QStringLiteral("timeout")).toString(), QStringLiteral("60"));
        QCOMPARE(reopened.value(QStringLiteral("barSize")).typeId(), QMetaType::Double);
        QCOMPARE(reopened.value(QStringLiteral("barSize")).toDouble(), 80.0);
        QCOMPARE(reopened.value(QStringLiteral("logoFile")).typeId(), QMetaType::QString);

        // A boolean is refused, and the whole batch with it: timeout stays at "60" though its new
        // text was valid.
        QVERIFY_THROWS_EXCEPTION(Platform::ArgumentException,
            store.insertAll(
                { { QStringLiteral("timeout"), QStringLiteral("1") }, { QStringLiteral("mode"), true } }));
        QCOMPARE(store.value(QStringLiteral("timeout")).toString(), QStringLiteral("60"));
        QVERIFY(!store.contains(QStringLiteral("mode")));
    }

    void staleTemporaryFilesAreRemovedAtStart()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.json"));
        writeFile(file, "{\"timeout\":\"5\"}");
        // Holds another timeout than the store, cut off in the middle, so a start that took its
        // value from here would not give "5".
        writeFile(dir.filePath(QStringLiteral("settings.json.tmp-a1B2c3")), "{\"timeout\":\"4");
        writeFile(dir.filePath(QStringLiteral("settings.json.tmp-Zz9Yy8")), "");
        writeFile(dir.filePath(QStringLiteral("settings.json.unreadable-20260101-000000-000")), "x");
        ApplicationDataContainer store(file);
        QCOMPARE(store.value(QStringLiteral("timeout")).toString(), QStringLiteral("5"));
        QCOMPARE(temporaries(dir.path()), QStringList());
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("settings.json.unreadable-20260101-000000-000"))));
    }

    void killedWriterLeavesOldOrNewStore()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.json"));
        for (int round = 0; round < 12; ++round) {
            // The first write of this round's writer gives the store a new inode (later writes may
            // take an old one again).
            const ino_t before = fileIdentity(file);
            QProcess writer;
            // The flag and the path make argc 3 in the child, which main() checks before it enters
            // the writer mode.
            writer.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(WriterFlag), file });
            QVERIFY(writer.waitForStarted());
            // Each round kills a writer that is writing: once its first write has replaced the store,
            // a little later in every round.
            QVERIFY(QTest::qWaitFor([&] { return fileIdentity(file) != before; }, KioskTest::waitTimeoutMs));
            // The delay grows from 0 to 143 ms over the twelve rounds, so the kills fall at
            // different points of the writer's loop.
            QTest::qWait(13 * round);
            // On Unix this sends SIGKILL, which cannot be caught: no destructor runs and a
            // temporary file in use stays behind.
            writer.kill();
            QVERIFY(writer.waitForFinished());
            // The writer removed what the kill before left; its own kill leaves at most one.
            QVERIFY2(temporaries(dir.path()).size() <= 1, qPrintable(temporaries(dir.path()).join(u' ')));
            QJsonParseError error {};
            const QJsonDocument document = QJsonDocument::fromJson(readAll(file), &error);
            // Half a document would fail here, and so would a missing file, since readAll() then
            // gives no bytes and those are no valid JSON.
            QCOMPARE(error.error, QJsonParseError::NoError);
            const QJsonObject object = document.object();
            QCOMPARE(object.keys(), QStringList({ QStringLiteral("counter"), QStringLiteral("text") }));
            // Rebuilds the text that belongs to the counter found, by the same pattern as in
            // runWriter().
            const QString expected = QStringLiteral("%1-%2")
                                         .arg(object.value(QStringLiteral("counter")).toInt())
                                         .arg(QString(20000, QLatin1Char('x')));
            QCOMPARE(object.value(QStringLiteral("text")).toString(), expected);
        }
        // A start after the last kill leaves only the store itself in the folder.
        ApplicationDataContainer store(file);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList({ QStringLiteral("settings.json") }));
    }
};

// Stands in place of the usual test macro because of the second mode. The flag is looked for
// before any test set-up, so that the writer is a bare process that does nothing but write.
int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], WriterFlag) == 0) {
        QCoreApplication app(argc, argv);
        return runWriter(QString::fromLocal8Bit(argv[2]));
    }
    KioskTest::prepareTestProcess();
    KioskTest::TestApplication app(argc, argv);
    TestSettingsStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingsstore.moc"

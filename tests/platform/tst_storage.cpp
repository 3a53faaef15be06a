/*
 * Runs StorageFile and StorageFolder on real temporary folders: what reading refuses, how a name
 * already taken is settled, how a missing file shows and which names are turned down. The
 * asynchronous calls go through await, which hands back the result or lets the exception of the
 * task through, so errors are caught here as from a plain call. Files are mostly planted and
 * examined with Qt's own file classes, so the code under test is not checked by itself alone.
 */
#include "TestMain.h"

#include "platform/Exceptions.h"
#include "platform/StorageFolder.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

using namespace Platform;

namespace {
// A failed open ends only this helper, not the test that called it. The file is closed on return,
// so the bytes can be read by then.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

using KioskTest::await;
} // namespace

class TestStorage : public QObject
{
    Q_OBJECT
private slots:
    // Reading refuses what is not a regular file of a sane size, at once: a named pipe would block
    // the open until a writer comes, a device never ends.
    void onlyRegularFilesWithinTheLimitAreRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QString>("refusal");
        // An empty refusal means that the file has to be read. The limit is inclusive: the three
        // bytes of "abc" pass with a limit of 3 and are refused with 2, as in the last row.
        QTest::newRow("regular file") << "file" << qint64(3) << QString();
        QTest::newRow("named pipe") << "pipe" << qint64(1000) << "not a regular file";
        // The kind is itself the path here: the last branch of the test takes it over as it
        // stands.
        QTest::newRow("device") << "/dev/zero" << qint64(1000) << "not a regular file";
        QTest::newRow("folder") << "folder" << qint64(1000) << "not a regular file";
        QTest::newRow("larger than the limit") << "file" << qint64(2) << "3 bytes, more than the 2 allowed";
    }
    void onlyRegularFilesWithinTheLimitAreRead()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, limit);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        // Pipe and folder get the same name as the regular file, so only what is found at the path
        // can tell them apart.
        QString path = dir.filePath(QStringLiteral("treeData.xml"));
        if (kind == QLatin1String("file"))
            writeFile(path, "abc");
        else if (kind == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("treeData.xml")));
        else
            path = kind;
        QCOMPARE(refusedFileReason(path, limit), refusal);

        const StorageFile file(path);
        if (refusal.isEmpty()) {
            QCOMPARE(await(file.openReadAsync(limit))->readAll(), QByteArray("abc"));
            QCOMPARE(await(file.readBytesAsync(limit)), QByteArray("abc"));
            return;
        }
        // Both ways of reading have to refuse, each with an IOException. The first pass opens a
        // stream, the second asks for the bytes.
        for (int reading = 0; reading < 2; ++reading) {
            try {
                if (reading == 0)
                    await(file.openReadAsync(limit));
                else
                    await(file.readBytesAsync(limit));
                QFAIL("the file was read");
            } catch (const IOException &error) {
                // Only the end of the message is compared, so it may have other text before the
                // reason.
                QVERIFY2(error.message().endsWith(refusal), qPrintable(error.message()));
            }
        }
        // A missing file gives no reason to refuse, so an empty result does not mean that the file
        // exists.
        QCOMPARE(refusedFileReason(dir.filePath(QStringLiteral("missing")), limit), QString());
    }

    // The number goes before the extension and starts at 2, since the first copy keeps the plain
    // name. Without an extension it goes at the end, as in "README (2)".
    void copyGeneratesUniqueNames()
    {
        QTemporaryDir source;
        QTemporaryDir target;
        writeFile(source.filePath(QStringLiteral("photo.jpg")), "abc");
        writeFile(source.filePath(QStringLiteral("README")), "r");
        const StorageFolder folder(target.path());
        const StorageFile photo(source.filePath(QStringLiteral("photo.jpg")));

        QStringList names;
        for (int i = 0; i < 3; ++i)
            names << await(photo.copyAsync(folder, photo.name(), NameCollisionOption::GenerateUniqueName))
                         .name();
        QCOMPARE(names,
            (QStringList { QStringLiteral("photo.jpg"), QStringLiteral("photo (2).jpg"),
                QStringLiteral("photo (3).jpg") }));
        const StorageFile readme(source.filePath(QStringLiteral("README")));
        await(readme.copyAsync(folder, readme.name(), NameCollisionOption::GenerateUniqueName));
        QCOMPARE(
            await(readme.copyAsync(folder, readme.name(), NameCollisionOption::GenerateUniqueName)).name(),
            QStringLiteral("README (2)"));

        // The last copy is opened to show that a renamed copy has the full content, and no partial
        // file may remain beside the finished ones.
        QFile copied(target.filePath(QStringLiteral("photo (3).jpg")));
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), QByteArray("abc"));
        QVERIFY(!QFile::exists(target.filePath(QStringLiteral("photo.jpg.partial"))));
    }

    // The steps build on each other: "old" has to be read before ReplaceExisting empties the file,
    // and the last two need tree.xml to be there still.
    void collisionOptions()
    {
        QTemporaryDir dir;
        const StorageFolder folder(dir.path());
        writeFile(dir.filePath(QStringLiteral("tree.xml")), "old");

        const StorageFile opened = await(
            folder.createFileAsync(QStringLiteral("tree.xml"), CreationCollisionOption::OpenIfExists));
        QCOMPARE(await(opened.readBytesAsync()), QByteArray("old"));
        const StorageFile replaced = await(
            folder.createFileAsync(QStringLiteral("tree.xml"), CreationCollisionOption::ReplaceExisting));
        // Replacing gives an empty file under the same name, not the old content.
        QCOMPARE(await(replaced.readBytesAsync()), QByteArray());
        QCOMPARE(await(folder.createFileAsync(
                           QStringLiteral("tree.xml"), CreationCollisionOption::GenerateUniqueName))
                     .name(),
            QStringLiteral("tree (2).xml"));

        QVERIFY_THROWS_EXCEPTION(IOException,
            await(folder.createFileAsync(QStringLiteral("tree.xml"), CreationCollisionOption::FailIfExists)));
    }

    // The three calls answer absence differently: fileExistsAsync with false, tryGetFileAsync with
    // an empty optional, getFileAsync with an exception.
    void existenceAndMissingFiles()
    {
        QTemporaryDir dir;
        const StorageFolder folder(dir.path());
        QVERIFY(!await(folder.fileExistsAsync(QStringLiteral("treeData.xml"))));
        QVERIFY(!await(folder.tryGetFileAsync(QStringLiteral("treeData.xml"))).has_value());
        QVERIFY_THROWS_EXCEPTION(
            FileNotFoundException, await(folder.getFileAsync(QStringLiteral("treeData.xml"))));

        await(folder.createFolderAsync(QStringLiteral("thumbs"), CreationCollisionOption::OpenIfExists));
        // A folder is not a file.
        QVERIFY(!await(folder.fileExistsAsync(QStringLiteral("thumbs"))));
        // An empty file counts as existing; its size plays no part.
        writeFile(dir.filePath(QStringLiteral("treeData.xml")), "");
        QVERIFY(await(folder.fileExistsAsync(QStringLiteral("treeData.xml"))));
    }

    void namesCannotLeaveTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << QStringLiteral("..");
        QTest::newRow("self") << QStringLiteral(".");
        QTest::newRow("traversal") << QStringLiteral("../settings.json");
        QTest::newRow("absolute") << QStringLiteral("/etc/passwd");
        QTest::newRow("empty") << QString();
    }
    // The names are refused for creating and for getting alike. From LocalState,
    // "../settings.json" would reach a file beside that folder.
    void namesCannotLeaveTheFolder()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        // The test does not create LocalState itself. An ArgumentException is expected all the
        // same, so the refusal has to rest on the name and not on what the disk holds.
        const StorageFolder folder(dir.filePath(QStringLiteral("LocalState")));
        QVERIFY_THROWS_EXCEPTION(
            ArgumentException, await(folder.createFileAsync(name, CreationCollisionOption::ReplaceExisting)));
        QVERIFY_THROWS_EXCEPTION(ArgumentException, await(folder.getFileAsync(name)));
    }
};

KIOSK_TEST_MAIN(TestStorage)

#include "tst_storage.moc"

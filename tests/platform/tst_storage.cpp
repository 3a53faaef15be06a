#include "TestMain.h"

#include "platform/Exceptions.h"
#include "platform/StorageFolder.h"

#include <QFile>

using namespace Platform;

namespace {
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
            names << await(photo.copyAsync(folder, photo.name(), NameCollisionOption::GenerateUniqueName)).name();
        QCOMPARE(names, (QStringList { QStringLiteral("photo.jpg"), QStringLiteral("photo (2).jpg"),
                                       QStringLiteral("photo (3).jpg") }));
        const StorageFile readme(source.filePath(QStringLiteral("README")));
        await(readme.copyAsync(folder, readme.name(), NameCollisionOption::GenerateUniqueName));
        QCOMPARE(await(readme.copyAsync(folder, readme.name(), NameCollisionOption::GenerateUniqueName)).name(),
                 QStringLiteral("README (2)"));

        QFile copied(target.filePath(QStringLiteral("photo (3).jpg")));
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), QByteArray("abc"));
        QVERIFY(!QFile::exists(target.filePath(QStringLiteral("photo.jpg.partial"))));
    }

    void collisionOptions()
    {
        QTemporaryDir dir;
        const StorageFolder folder(dir.path());
        writeFile(dir.filePath(QStringLiteral("tree.xml")), "old");

        const StorageFile opened = await(folder.createFileAsync(QStringLiteral("tree.xml"), CreationCollisionOption::OpenIfExists));
        QCOMPARE(await(opened.readBytesAsync()), QByteArray("old"));
        const StorageFile replaced = await(folder.createFileAsync(QStringLiteral("tree.xml"), CreationCollisionOption::ReplaceExisting));
        QCOMPARE(await(replaced.readBytesAsync()), QByteArray());
        QCOMPARE(await(folder.createFileAsync(QStringLiteral("tree.xml"), CreationCollisionOption::GenerateUniqueName)).name(),
                 QStringLiteral("tree (2).xml"));

        QVERIFY_THROWS_EXCEPTION(IOException, await(folder.createFileAsync(QStringLiteral("tree.xml"), CreationCollisionOption::FailIfExists)));
    }

    void existenceAndMissingFiles()
    {
        QTemporaryDir dir;
        const StorageFolder folder(dir.path());
        QVERIFY(!await(folder.fileExistsAsync(QStringLiteral("treeData.xml"))));
        QVERIFY(!await(folder.tryGetFileAsync(QStringLiteral("treeData.xml"))).has_value());
        QVERIFY_THROWS_EXCEPTION(FileNotFoundException, await(folder.getFileAsync(QStringLiteral("treeData.xml"))));

        await(folder.createFolderAsync(QStringLiteral("thumbs"), CreationCollisionOption::OpenIfExists));
        // A folder is not a file.
        QVERIFY(!await(folder.fileExistsAsync(QStringLiteral("thumbs"))));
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
    void namesCannotLeaveTheFolder()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const StorageFolder folder(dir.filePath(QStringLiteral("LocalState")));
        QVERIFY_THROWS_EXCEPTION(ArgumentException, await(folder.createFileAsync(name, CreationCollisionOption::ReplaceExisting)));
        QVERIFY_THROWS_EXCEPTION(ArgumentException, await(folder.getFileAsync(name)));
    }
};

KIOSK_TEST_MAIN(TestStorage)

#include "tst_storage.moc"

#include "TestMain.h"

#include "Settings.h"

#include "DataModel/ContentJson.h"
#include "DataModel/TreeFile.h"

#include "platform/ApplicationDataContainer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace VantorelKiosk;
using namespace VantorelKiosk::DataModel;

// A save cut short by a power cut (here: the saving process killed at a random moment) leaves a tree
// file and a store that both read, each the old one or the new one.
class TestSaveKill : public QObject
{
    Q_OBJECT
private slots:
    void killedMidSaveLeavesReadableFiles()
    {
        const QString child = QCoreApplication::applicationDirPath() + QStringLiteral("/admin_save_child");
        QVERIFY2(QFileInfo(child).isExecutable(), qPrintable(child));
        QTemporaryDir folder;
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        qInfo() << "seed" << seed;
        int killsDuringRounds = 0;
        for (int round = 0; round < 12; ++round) {
            QProcess process;
            process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process.start(child, { folder.path() });
            QVERIFY(process.waitForStarted());
            // Let it save at least once, then cut it off somewhere in the following saves.
            QVERIFY2(process.waitForReadyRead(30000), "the saving process did not save");
            QTest::qWait(int(random.bounded(400u)));
            if (process.state() == QProcess::Running) {
                process.kill();
                ++killsDuringRounds;
            }
            process.waitForFinished();

            // The store reads, and holds one whole save: a timeout of k with a whitelist of k entries.
            const QString storePath = folder.path() + QStringLiteral("/settings.json");
            Platform::ApplicationDataContainer reopened(storePath);
            QVERIFY2(
                QDir(folder.path()).entryList({ QStringLiteral("settings.json.unreadable-*") }).isEmpty(),
                qPrintable(QStringLiteral("round %1, seed %2").arg(round).arg(seed)));
            bool ok = false;
            const int k = ReadSettings(reopened, SettingsKeys::Timeout, QString()).toInt(&ok);
            QVERIFY(ok && k >= 1);
            QCOMPARE(
                ContentJson::readList(ReadJsonSetting(reopened, SettingsKeys::WhiteList), ContentKind::Site)
                    ->count(),
                k);

            // The tree reads, and is that save's tree or the one before (the store is committed first).
            QFile tree(folder.path() + QStringLiteral("/LocalState/treeData.xml"));
            QVERIFY(tree.open(QIODevice::ReadOnly));
            ContentListPtr root;
            try {
                root = ReadTreeFile(tree);
            } catch (const std::exception &error) {
                QFAIL(qPrintable(QStringLiteral("round %1, seed %2: %3")
                                     .arg(round)
                                     .arg(seed)
                                     .arg(QString::fromLocal8Bit(error.what()))));
            }
            QVERIFY(root);
            QVERIFY2(root->count() == k || root->count() == k - 1,
                qPrintable(QStringLiteral("tree of %1 beside a store of %2").arg(root->count()).arg(k)));
            // Each round starts from an empty store, so that its counts start at one.
            QVERIFY(QFile::remove(storePath));
            QVERIFY(QFile::remove(tree.fileName()));
        }
        QVERIFY(killsDuringRounds > 0);
    }
};

KIOSK_TEST_MAIN(TestSaveKill)
#include "tst_savekill.moc"

#include "TestMain.h"

#include "Config/AppConfig.h"

#include "platform/Exceptions.h"

using namespace VantorelKiosk::Config;

class tst_AppConfig : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;

    // The texts are written with ' for " to keep them legible here.
    void write(const QString &name, QByteArray text)
    {
        text.replace('\'', '"');
        QFile file(folder->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(text), text.size());
    }

private Q_SLOTS:
    void init() { folder = std::make_unique<QTemporaryDir>(); }

    void onlyTheBaseFile()
    {
        write(QStringLiteral("appsettings.json"), "{'idleTime': {'IdleMinutes': '5'}}");
        const AppConfig config(folder->path());
        QVERIFY(config.idleTime());
        QCOMPARE(config.idleTime()->IdleMinutes, std::optional<QString>(QStringLiteral("5")));
        QVERIFY(!config.homepage());
        QVERIFY(!config.whitelist());
    }

    void productionKeysWin()
    {
        write(QStringLiteral("appsettings.json"),
            "{'homepage': {'HomeURL': 'https://base.test/'}, 'idleTime': {'IdleMinutes': 5}}");
        write(QStringLiteral("appsettings.production.json"),
            "{'Homepage': {'homeurl': 'https://musee.test/'}}");
        const AppConfig config(folder->path());
        QCOMPARE(config.homepage()->HomeURL, std::optional<QString>(QStringLiteral("https://musee.test/")));
        // Keys the production file does not hold come from the base file; a number is its text.
        QCOMPARE(config.idleTime()->IdleMinutes, std::optional<QString>(QStringLiteral("5")));
    }

    void sectionsAndMembersIgnoreLetterCase()
    {
        write(QStringLiteral("appsettings.json"),
            "{'WHITELIST': {'allowedurls': ['https://a.test/', 'https://b.test/', 'https://c.test/']},"
            "'IdleTime': {'IDLEMINUTES': true}, 'homepage': {'Other': 'x'}}");
        const AppConfig config(folder->path());
        QCOMPARE(config.whitelist()->AllowedURLs,
            std::optional<QStringList>(QStringList { QStringLiteral("https://a.test/"),
                QStringLiteral("https://b.test/"), QStringLiteral("https://c.test/") }));
        QCOMPARE(config.GetSection<Sections::Whitelist>(QStringLiteral("whiteList"))->AllowedURLs->size(), 3);
        QCOMPARE(config.idleTime()->IdleMinutes, std::optional<QString>(QStringLiteral("true")));
        // A section without the member gives a record whose member stays none.
        QVERIFY(config.homepage());
        QVERIFY(!config.homepage()->HomeURL);
    }

    void arraysKeepTheirNumberedOrder()
    {
        QStringList many;
        QByteArray json = "{'whitelist': {'AllowedURLs': [";
        for (int i = 0; i < 12; ++i) {
            many.append(QStringLiteral("https://site%1.test/").arg(i));
            json += (i ? "," : "") + QByteArray("'") + many.last().toUtf8() + "'";
        }
        write(QStringLiteral("appsettings.json"), json + "]}}");
        const AppConfig config(folder->path());
        QCOMPARE(config.whitelist()->AllowedURLs, std::optional<QStringList>(many));
    }

    void unreadableFiles_data()
    {
        QTest::addColumn<QByteArray>("base");
        QTest::addColumn<QByteArray>("production");
        QTest::addColumn<bool>("notFound");
        QTest::newRow("no base file") << QByteArray() << QByteArray("{'homepage': {}}") << true;
        QTest::newRow("base not JSON") << QByteArray("{'homepage': ") << QByteArray() << false;
        QTest::newRow("base not an object") << QByteArray("[1, 2]") << QByteArray() << false;
        QTest::newRow("production not JSON") << QByteArray("{}") << QByteArray("{,}") << false;
    }
    void unreadableFiles()
    {
        QFETCH(QByteArray, base);
        QFETCH(QByteArray, production);
        QFETCH(bool, notFound);
        if (!base.isNull())
            write(QStringLiteral("appsettings.json"), base);
        if (!production.isNull())
            write(QStringLiteral("appsettings.production.json"), production);
        try {
            const AppConfig config(folder->path());
            QFAIL("the configuration was read");
        } catch (const Platform::FileNotFoundException &error) {
            QVERIFY(notFound);
            QVERIFY(error.message().contains(QLatin1String("appsettings.json")));
        } catch (const Platform::FormatException &error) {
            QVERIFY(!notFound);
            QVERIFY(error.message().contains(QLatin1String("appsettings")));
        }
    }

    void missingProductionFileIsNoError()
    {
        write(QStringLiteral("appsettings.json"), "{}");
        const AppConfig config(folder->path());
        QVERIFY(!config.idleTime());
    }
};

KIOSK_TEST_MAIN(tst_AppConfig)
#include "tst_appconfig.moc"

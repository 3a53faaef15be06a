#include "TestMain.h"

#include "Settings.h"

#include "platform/Exceptions.h"

using namespace VantorelKiosk;

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void readSettings()
    {
        KioskTest::DataFolder data;
        auto &store = data.settings();
        // Absent keys give the reader's default.
        QCOMPARE(ReadSettings(store, SettingsKeys::Timeout, SettingsDefaults::SiteViewTimeout),
            QStringLiteral("2"));
        QCOMPARE(ReadSettings(store, SettingsKeys::BarSize, SettingsDefaults::BarSize), 100.0);
        QCOMPARE(ReadSettings(store, SettingsKeys::Password, defaultAdminPassword()), defaultAdminPassword());

        store.insert(SettingsKeys::Timeout, QStringLiteral(""));
        store.insert(SettingsKeys::BarSize, 64.5);
        // A present empty text is returned as it is, not replaced by the default.
        const QString empty = ReadSettings(store, SettingsKeys::Timeout, QStringLiteral("2"));
        QVERIFY(!empty.isNull());
        QVERIFY(empty.isEmpty());
        QCOMPARE(ReadSettings(store, SettingsKeys::BarSize, 100.0), 64.5);

        // A value of the other type is an invalid conversion.
        QVERIFY_THROWS_EXCEPTION(
            Platform::InvalidCastException, ReadSettings(store, SettingsKeys::BarSize, QString()));
        QVERIFY_THROWS_EXCEPTION(
            Platform::InvalidCastException, ReadSettings(store, SettingsKeys::Timeout, 2.0));

        // Keys are case-sensitive, and JSON keys hold texts only.
        store.insert(SettingsKeys::ConfigWhitelist, QStringLiteral("[\"example.com\"]"));
        QVERIFY(ReadJsonSetting(store, SettingsKeys::WhiteList).isNull());
        QCOMPARE(ReadJsonSetting(store, SettingsKeys::ConfigWhitelist), QStringLiteral("[\"example.com\"]"));
        QVERIFY(ReadJsonSetting(store, SettingsKeys::BarSize).isNull());
    }

    void buildValues()
    {
        const QString password = defaultAdminPassword();
        QCOMPARE(password.size(), 4);
        QVERIFY(std::all_of(password.begin(), password.end(), [](QChar c) { return c.isDigit(); }));
        QVERIFY(defaultStartAddress().isAbsoluteUri());
        QVERIFY(!defaultStartHost().isEmpty());
        QVERIFY(!defaultStartHost().contains(QLatin1Char('/')));
        QVERIFY(!defaultStartTitle().isEmpty());
    }

    void plainPasswords_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("matches");
        QTest::newRow("same") << "Secret1"
                              << "Secret1" << true;
        QTest::newRow("trailing blank") << "Secret1 "
                                        << "Secret1" << false;
        QTest::newRow("other case") << "secret1"
                                    << "Secret1" << false;
        QTest::newRow("prefix") << "Secret"
                                << "Secret1" << false;
        QTest::newRow("empty matches empty") << ""
                                             << "" << true;
        QTest::newRow("empty against text") << ""
                                            << "Secret1" << false;
        QTest::newRow("unicode") << "mot-de-passe-été"
                                 << "mot-de-passe-été" << true;
    }
    void plainPasswords()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, matches);
        QCOMPARE(IsAdminPassword(typed, stored), matches);
    }

    void hashedPasswords()
    {
        const QString first = HashAdminPassword(QStringLiteral("Tour Eiffel 1889"));
        const QString second = HashAdminPassword(QStringLiteral("Tour Eiffel 1889"));
        QVERIFY(first.startsWith(QLatin1String("$argon2id$")));
        QVERIFY(IsHashedPassword(first));
        QVERIFY(!first.contains(QLatin1String("Tour Eiffel")));
        // A fresh salt for every change: two texts, each accepting the password.
        QVERIFY(first != second);
        for (const QString &stored : { first, second }) {
            QVERIFY(IsAdminPassword(QStringLiteral("Tour Eiffel 1889"), stored));
            QVERIFY(!IsAdminPassword(QStringLiteral("tour eiffel 1889"), stored));
            QVERIFY(!IsAdminPassword(QStringLiteral("Tour Eiffel 1889 "), stored));
            QVERIFY(!IsAdminPassword(stored, stored));
        }
        // The empty password is a password like any other.
        const QString empty = HashAdminPassword(QString());
        QVERIFY(IsAdminPassword(QString(), empty));
        QVERIFY(!IsAdminPassword(QStringLiteral(" "), empty));
    }

    void defaultPasswordOnlyWhileNoneIsStored()
    {
        KioskTest::DataFolder data;
        auto &store = data.settings();
        QVERIFY(IsAdminPassword(
            defaultAdminPassword(), ReadSettings(store, SettingsKeys::Password, defaultAdminPassword())));
        store.insert(SettingsKeys::Password, HashAdminPassword(QStringLiteral("nouveau")));
        const QString stored = ReadSettings(store, SettingsKeys::Password, defaultAdminPassword());
        QVERIFY(!IsAdminPassword(defaultAdminPassword(), stored));
        QVERIFY(IsAdminPassword(QStringLiteral("nouveau"), stored));
    }
};

KIOSK_TEST_MAIN(TestSettings)

#include "tst_settings.moc"

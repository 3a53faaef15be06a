/*
 * Drives the configuration dialog through its QML elements and checks what ends up in the settings
 * store. Each test starts with a new store and a new QML harness, may seed the store, then opens
 * the dialog, edits elements by name and triggers button handlers directly. Seeding has to come
 * before opening, because the dialog takes its starting values at that point. Results are read
 * back from the same store or from the dialog's own accessors, without waiting on an event loop.
 */
#include "TestMain.h"

#include "Dialogs/ConfigDialog.h"
#include "Settings.h"

#include "OrvoKeyboard/KeyboardViewModel.h"
#include "OrvoKeyboard/OnScreenKeyboard.h"

#include "platform/ContentDialog.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace KioskTest;
using namespace VantorelKiosk;
using Platform::ContentDialog;
using Platform::ContentDialogResult;

class tst_ConfigDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataFolder> data;
    // The context item is created through the harness and never deleted here; init() replaces it
    // for each test.
    std::unique_ptr<QuickHarness> harness;
    QQuickItem *context = nullptr;
    // Keeps the task of showAsync() while the test runs. It is empty until open() succeeds, and no
    // test awaits it: they ask isOpen() instead.
    std::optional<QCoro::Task<ContentDialogResult>> shown;

    // Returns null when the dialog cannot be created, and then stores no task. A QCoro task starts
    // running at once, so the dialog is already showing when this returns.
    ConfigDialog *open()
    {
        auto *dialog = ContentDialog::create<ConfigDialog>(context);
        if (dialog)
            shown.emplace(dialog->showAsync());
        return dialog;
    }
    // Searches all descendants by objectName, so a name changed in the QML has to be changed here
    // too. The result is null when nothing matches.
    static QQuickItem *element(ConfigDialog *dialog, const char *name)
    {
        return dialog->findChild<QQuickItem *>(QString::fromLatin1(name));
    }
    // The click handler reads both boxes, so they are filled before it is called.
    static void changePassword(ConfigDialog *dialog, const QString &oldPassword, const QString &newPassword)
    {
        element(dialog, "oldPass")->setProperty("text", oldPassword);
        element(dialog, "newPass")->setProperty("text", newPassword);
        dialog->passChange_button_Click();
    }
    // The setting is a string that holds a JSON array. A missing key and unparsable text both come
    // back as an empty list, and an entry that is not a string comes back as an empty string.
    QStringList storedWhitelist() const
    {
        QStringList entries;
        const QJsonArray array = QJsonDocument::fromJson(
            data->settings().value(SettingsKeys::ConfigWhitelist).toString().toUtf8())
                                     .array();
        for (const QJsonValue &entry : array)
            entries.append(entry.toString());
        return entries;
    }

private Q_SLOTS:
    void init()
    {
        data = std::make_unique<DataFolder>();
        harness = std::make_unique<QuickHarness>();
        context = qobject_cast<QQuickItem *>(harness->create("import QtQuick\nItem {}"));
        // When a check fails in init(), Qt Test skips the test function, so tests can rely on
        // context being set.
        QVERIFY(context);
    }
    void cleanup()
    {
        // Torn down in the reverse order of setup: the task before the QML objects, and those
        // before the settings folder behind them.
        shown.reset();
        harness.reset();
        data.reset();
        // The default locale belongs to the whole process, so a test that changes it would
        // otherwise affect the ones after it.
        QLocale::setDefault(QLocale::c());
    }

    void emptyStoreShowsTheDefaultsAndSavesThem()
    {
        ConfigDialog *dialog = open();
        QVERIFY(dialog);
        QCOMPARE(element(dialog, "homepage")->property("text").toString(), defaultStartHost());
        QCOMPARE(dialog->WhiteList.stringList(), QStringList { defaultStartHost() });
        QCOMPARE(element(dialog, "whitelistView")->property("count").toInt(), 1);
        QCOMPARE(element(dialog, "inactivity")->property("text").toString(), QStringLiteral("3"));
        QCOMPARE(element(dialog, "slider1")->property("value").toDouble(), 100.0);
        QCOMPARE(element(dialog, "sliderValue")->property("text").toString(), QStringLiteral("100"));
        auto *kb = dialog->findChild<OrvoKeyboard::OnScreenKeyboard *>(QStringLiteral("kb"));
        QVERIFY(kb && kb->isVisible() && kb->viewModel());

        // Saving and closing both finish inside this call, so the store can be read right after
        // it.
        dialog->clickPrimaryButton();
        QVERIFY(!dialog->isOpen());
        Platform::ApplicationDataContainer &store = data->settings();
        QCOMPARE(store.value(SettingsKeys::HomePage), QVariant(defaultStartHost()));
        QCOMPARE(storedWhitelist(), QStringList { defaultStartHost() });
        // The timeout is stored as the text of its box, the bar size as a number. The types matter
        // on reading: unreadableStoredValues() shows that the opposite ones are not converted.
        QCOMPARE(store.value(SettingsKeys::Timeout), QVariant(QStringLiteral("3")));
        QCOMPARE(store.value(SettingsKeys::BarSize), QVariant(100.0));
        // The browser page reads the timeout it wrote, not its own default.
        QCOMPARE(ReadSettings(store, SettingsKeys::Timeout, SettingsDefaults::SiteViewTimeout),
            QStringLiteral("3"));
        // Saving without a password change leaves the key out, so readers keep falling back to the
        // default password.
        QVERIFY(!store.contains(SettingsKeys::Password));
        // "whitelist" is the dialog's own key: the pages' "whiteList" stays as it was.
        QVERIFY(!store.contains(SettingsKeys::WhiteList));
    }

    void savesWhatWasEdited()
    {
        // Gives the pages' key a value before opening, to show that saving does not overwrite an
        // existing one either.
        data->settings().insert(SettingsKeys::WhiteList, QStringLiteral("[]"));
        ConfigDialog *dialog = open();
        element(dialog, "homepage")->setProperty("text", QStringLiteral("https://musee.test/"));
        // The timeout is not checked for being a number: the word is stored as typed.
        element(dialog, "inactivity")->setProperty("text", QStringLiteral("soixante"));
        element(dialog, "slider1")->setProperty("value", 140.0);
        // A Qt Quick Slider emits moved() only when the user moves it, not when value is set from
        // code, so the test invokes the signal itself.
        QMetaObject::invokeMethod(element(dialog, "slider1"), "moved");
        dialog->clickPrimaryButton();
        Platform::ApplicationDataContainer &store = data->settings();
        QCOMPARE(store.value(SettingsKeys::HomePage), QVariant(QStringLiteral("https://musee.test/")));
        QCOMPARE(store.value(SettingsKeys::Timeout), QVariant(QStringLiteral("soixante")));
        QCOMPARE(store.value(SettingsKeys::BarSize), QVariant(140.0));
        QCOMPARE(store.value(SettingsKeys::WhiteList), QVariant(QStringLiteral("[]")));
    }

    void cancelWritesNothing()
    {
        ConfigDialog *dialog = open();
        element(dialog, "homepage")->setProperty("text", QStringLiteral("ailleurs.test"));
        dialog->clickSecondaryButton();
        QVERIFY(!dialog->isOpen());
        // A size of 0 covers more than the edit: opening the dialog must not write its defaults
        // either.
        QCOMPARE(data->settings().size(), 0);
    }

    void sliderValueTextFollowsTheSliderInTheCurrentLocale()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        ConfigDialog *dialog = open();
        QQuickItem *slider = element(dialog, "slider1");
        // This local hides the member of the same name, which still holds the dialog's task.
        QQuickItem *shown = element(dialog, "sliderValue");
        slider->setProperty("value", 37.5);
        // The French locale turns 37.5 into "37,5", while a whole value such as 180 gets no
        // decimals. Setting the value is enough here; the text does not wait for moved().
        QCOMPARE(shown->property("text").toString(), QStringLiteral("37,5"));
        slider->setProperty("value", 180.0);
        QCOMPARE(shown->property("text").toString(), QStringLiteral("180"));
    }

    void passwordPanelToggles()
    {
        ConfigDialog *dialog = open();
        QVERIFY(!element(dialog, "passChange")->isVisible());
        dialog->buttonChange_Click();
        QVERIFY(element(dialog, "passChange")->isVisible());
        // A refused change makes the error visible, so that closing the panel has something to
        // clear.
        changePassword(dialog, QStringLiteral("faux"), QStringLiteral("5678"));
        QVERIFY(element(dialog, "passError")->isVisible());
        dialog->buttonChange_Click();
        QVERIFY(!element(dialog, "passChange")->isVisible());
        // The dialog's flags are asked instead of the elements, because an item also reports
        // itself invisible when a parent is hidden, which would not prove that the messages were
        // reset.
        QVERIFY(!dialog->passErrorVisible());
        QVERIFY(!dialog->passSuccessVisible());
    }

    // Each change is checked against the password stored when the dialog opened; an empty new
    // password is refused like a wrong old one.
    void passwordChanges_data()
    {
        QTest::addColumn<QStringList>("changes"); // old, new, old, new, ...
        QTest::addColumn<QString>("enabled"); // primary button after each change, 1 for enabled
        QTest::addColumn<QString>("opens"); // the password the store accepts at the end
        const QString standard = defaultAdminPassword();
        QTest::newRow("wrong, then right") << QStringList { QStringLiteral("0000"), QStringLiteral("5678"),
            standard, QStringLiteral("5678") }
                                           << QStringLiteral("01") << QStringLiteral("5678");
        // After the first change the store holds the new password, but the dialog still compares
        // with the one it read at opening. Giving the new one as the old is refused, hence "10",
        // and the first change stands.
        QTest::newRow("second change needs the password stored at opening") << QStringList {
            standard, QStringLiteral("5678"), QStringLiteral("5678"), QStringLiteral("9999")
        } << QStringLiteral("10") << QStringLiteral("5678");
        // The opening password is accepted both times, and the later change wins.
        QTest::newRow("second change with the opening password")
            << QStringList { standard, QStringLiteral("5678"), standard, QStringLiteral("9999") }
            << QStringLiteral("11") << QStringLiteral("9999");
        // The old password is right here, yet nothing is stored and the default still opens.
        QTest::newRow("empty new password")
            << QStringList { standard, QString() } << QStringLiteral("0") << standard;
    }
    void passwordChanges()
    {
        QFETCH(QStringList, changes);
        QFETCH(QString, enabled);
        QFETCH(QString, opens);
        ConfigDialog *dialog = open();
        dialog->buttonChange_Click();
        // Each step takes one old and new pair, and i / 2 finds its flag: the pair at i = 2 is
        // judged by the second character of enabled.
        for (qsizetype i = 0; i + 1 < changes.size(); i += 2) {
            changePassword(dialog, changes.at(i), changes.at(i + 1));
            const bool accepted = enabled.at(i / 2) == QLatin1Char('1');
            // A refused change also blocks saving until a later one is accepted, as in the first
            // row.
            QCOMPARE(dialog->isPrimaryButtonEnabled(), accepted);
            QCOMPARE(element(dialog, "passSuccess")->isVisible(), accepted);
            QCOMPARE(element(dialog, "passError")->isVisible(), !accepted);
        }
        // The primary button was not clicked, so an accepted change has been written by its own
        // handler. After refusals alone the key is missing and the plain default comes back, which
        // IsAdminPassword() has to accept as well.
        const QString stored = ReadSettings(data->settings(), SettingsKeys::Password, defaultAdminPassword());
        QVERIFY(IsAdminPassword(opens, stored));
        QVERIFY(!IsAdminPassword(QString(), stored));
        // The key exists only after an accepted change, and then it has to hold a hash, not the
        // typed text.
        if (data->settings().contains(SettingsKeys::Password))
            QVERIFY(IsHashedPassword(stored));
    }

    void whitelistAddAndRemove()
    {
        ConfigDialog *dialog = open();
        QQuickItem *box = element(dialog, "whitelistBox");
        QQuickItem *view = element(dialog, "whitelistView");
        box->setProperty("text", QStringLiteral("musee.test"));
        dialog->whitelistAdd_Click();
        dialog->whitelistAdd_Click();
        box->setProperty("text", QString());
        dialog->whitelistAdd_Click();
        // Adding neither filters duplicates nor empty text, and the box keeps its text after a
        // click: one default plus three clicks gives four entries.
        QCOMPARE(dialog->WhiteList.stringList(),
            (QStringList {
                defaultStartHost(), QStringLiteral("musee.test"), QStringLiteral("musee.test"), QString() }));
        QCOMPARE(view->property("count").toInt(), 4);
        // No selection: nothing goes.
        dialog->whitelistRemove_Click();
        QCOMPARE(dialog->WhiteList.rowCount(), 4);
        // The second of the equal entries is selected; the first of them goes.
        view->setProperty("currentIndex", 2);
        dialog->whitelistRemove_Click();
        QCOMPARE(dialog->WhiteList.stringList(),
            (QStringList { defaultStartHost(), QStringLiteral("musee.test"), QString() }));
        dialog->clickPrimaryButton();
        QCOMPARE(
            storedWhitelist(), (QStringList { defaultStartHost(), QStringLiteral("musee.test"), QString() }));
    }

    // Stored values of another form are reported and taken as absent, so the dialog still opens.
    void unreadableStoredValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("whitelist null") << SettingsKeys::ConfigWhitelist << QVariant(QStringLiteral("null"));
        QTest::newRow("whitelist object")
            << SettingsKeys::ConfigWhitelist << QVariant(QStringLiteral("{\"a\":1}"));
        // Both values are readable in themselves but of the wrong type: the text "120" does not
        // become a bar size, nor the number 42 a timeout text.
        QTest::newRow("barSize as text") << SettingsKeys::BarSize << QVariant(QStringLiteral("120"));
        QTest::newRow("timeout as number") << SettingsKeys::Timeout << QVariant(42.0);
    }
    void unreadableStoredValues()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        if (stored.typeId() == QMetaType::Double)
            data->settings().insert(key, stored.toDouble());
        else
            data->settings().insert(key, stored.toString());
        // Has to be set before opening, where the warning is issued. Qt Test fails the row if the
        // message never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*cannot be read.*")));
        ConfigDialog *dialog = open();
        QVERIFY(dialog);
        // All three values are checked in each row, so one unreadable key must not disturb the
        // others.
        QCOMPARE(dialog->WhiteList.stringList(), QStringList { defaultStartHost() });
        QCOMPARE(dialog->barSize(), 100.0);
        QCOMPARE(dialog->inactivityText(), QStringLiteral("3"));
    }

    void keyboardFollowsTheFocusedBox()
    {
        ConfigDialog *dialog = open();
        auto *kb = dialog->findChild<OrvoKeyboard::OnScreenKeyboard *>(QStringLiteral("kb"));
        QQuickItem *homepage = element(dialog, "homepage");
        homepage->forceActiveFocus();
        QCOMPARE(kb->viewModel()->TargetBox(), homepage);
        QQuickItem *newPass = element(dialog, "newPass");
        // The password panel starts hidden, so it is opened before its box takes the focus.
        dialog->buttonChange_Click();
        newPass->forceActiveFocus();
        QCOMPARE(kb->viewModel()->TargetBox(), newPass);
    }
};

KIOSK_TEST_MAIN(tst_ConfigDialog)
#include "tst_configdialog.moc"

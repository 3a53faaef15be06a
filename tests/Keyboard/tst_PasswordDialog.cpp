#include "TestMain.h"

#include "Dialogs/ConfirmDialog.h"
#include "Dialogs/PasswordDialog.h"
#include "Pages/ConfigurationPage.h"
#include "Pages/LibraryPage.h"
#include "Pages/MainPage.h"
#include "Settings.h"

#include "OrvoKeyboard/InternalInputService.h"
#include "OrvoKeyboard/KeyboardViewModel.h"
#include "OrvoKeyboard/OnScreenKeyboard.h"

#include "platform/ContentDialog.h"
#include "platform/Frame.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <sodium.h>

using namespace KioskTest;
using Platform::ContentDialog;
using Platform::ContentDialogResult;
using VantorelKiosk::PasswordDialog;

namespace {

// Walks the visual tree, where the keyboard's repeated keys live.
QQuickItem *findItem(QQuickItem *root, const std::function<bool(QQuickItem *)> &match)
{
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (match(child))
            return child;
        if (QQuickItem *found = findItem(child, match))
            return found;
    }
    return nullptr;
}

// The on-screen key that shows `caption`.
QQuickItem *keyShowing(QQuickItem *keyboard, const QString &caption)
{
    return findItem(keyboard, [&](QQuickItem *item) {
        return item->inherits("QQuickAbstractButton") && item->isVisible()
            && item->property("caption").toString() == caption;
    });
}

void tapItem(QQuickWindow *window, QQuickItem *item)
{
    QVERIFY(item);
    QTest::mouseClick(window, Qt::LeftButton, {},
        item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

} // namespace

class tst_PasswordDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void confirmRule_data();
    void confirmRule();
    void storedHashIsNotThePassword();
    void checkedOffTheUiThread();
    void costlyStoredHashMatchesNothing_data();
    void costlyStoredHashMatchesNothing();
    void passwordStoredAsNumberOpensNothing();
    void secondaryButtonCloses();
    void shellOpensTheAdministrationPage();
    void keyboardLoopEndsWithTheDialog();
    void confirmDialog_data();
    void confirmDialog();

private:
    PasswordDialog *openPasswordDialog();

    std::unique_ptr<DataFolder> m_data;
    std::unique_ptr<QuickHarness> m_harness;
    QQuickItem *m_context = nullptr;
    std::optional<QCoro::Task<ContentDialogResult>> m_shown;
};

void tst_PasswordDialog::init()
{
    m_data = std::make_unique<DataFolder>();
    m_harness = std::make_unique<QuickHarness>();
    m_context = qobject_cast<QQuickItem *>(m_harness->create("import QtQuick\nItem {}"));
    QVERIFY(m_context);
}

void tst_PasswordDialog::cleanup()
{
    m_shown.reset();
    m_harness.reset();
    m_data.reset();
}

PasswordDialog *tst_PasswordDialog::openPasswordDialog()
{
    auto *dialog = ContentDialog::create<PasswordDialog>(m_context);
    if (dialog)
        m_shown.emplace(dialog->showAsync());
    return dialog;
}

void tst_PasswordDialog::confirmRule_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("hashed");
    QTest::addColumn<QString>("presses");
    // The confirm button's state after each press, 1 for enabled.
    QTest::addColumn<QString>("enabled");

    const QString standard = VantorelKiosk::defaultAdminPassword();
    QTest::newRow("nothing stored: the default, enabled at the last digit")
        << QString() << false << standard << QStringLiteral("0001");
    QTest::newRow("nothing stored: one more digit keeps it enabled")
        << QString() << false << standard + QLatin1Char('5') << QStringLiteral("00011");
    QTest::newRow("nothing stored: back to a prefix never enables")
        << QString() << false << standard.left(3) + QStringLiteral("9\b\b") << QStringLiteral("000000");
    QTest::newRow("plain stored text")
        << QStringLiteral("azer") << false << QStringLiteral("azer") << QStringLiteral("0001");
    QTest::newRow("plain stored text: the default no longer opens")
        << QStringLiteral("azer") << false << standard << QStringLiteral("0000");
    QTest::newRow("hash stored: the password opens")
        << QStringLiteral("4321") << true << QStringLiteral("4321") << QStringLiteral("0001");
    QTest::newRow("hash stored: case counts")
        << QStringLiteral("Azer") << true << QStringLiteral("azer") << QStringLiteral("0000");
}

void tst_PasswordDialog::confirmRule()
{
    QFETCH(QString, stored);
    QFETCH(bool, hashed);
    QFETCH(QString, presses);
    QFETCH(QString, enabled);

    if (!stored.isNull())
        m_data->settings().insert(VantorelKiosk::SettingsKeys::Password,
            hashed ? VantorelKiosk::HashAdminPassword(stored) : stored);
    PasswordDialog *dialog = openPasswordDialog();
    QVERIFY(dialog);
    QVERIFY(!dialog->isPrimaryButtonEnabled());
    auto *kb = dialog->findChild<OrvoKeyboard::OnScreenKeyboard *>(QStringLiteral("kb"));
    auto *pass = dialog->findChild<QQuickItem *>(QStringLiteral("pass"));
    QVERIFY(kb && pass);
    QVERIFY(kb->isVisible());
    OrvoKeyboard::KeyboardViewModel *model = kb->viewModel();
    QVERIFY(model);
    QCOMPARE(model->TargetBox(), pass);
    QCOMPARE(model->Layout(), OrvoKeyboard::KeyboardLayouts::French);

    QString typed;
    QString states;
    for (const QChar press : presses) {
        if (press == u'\b') {
            model->BackspaceCommand()->Execute();
            typed.chop(1);
        } else {
            model->KeyPressedCommand()->Execute(QString(press));
            typed.append(press);
        }
        QTRY_VERIFY_WITH_TIMEOUT(
            pass->property("text").toString() == typed && dialog->pendingChecks() == 0, waitTimeoutMs);
        states.append(dialog->isPrimaryButtonEnabled() ? u'1' : u'0');
    }
    QCOMPARE(states, enabled);
}

void tst_PasswordDialog::storedHashIsNotThePassword()
{
    const QString hash = VantorelKiosk::HashAdminPassword(QStringLiteral("4321"));
    m_data->settings().insert(VantorelKiosk::SettingsKeys::Password, hash);
    PasswordDialog *dialog = openPasswordDialog();
    QVERIFY(dialog);
    auto *kb = dialog->findChild<OrvoKeyboard::OnScreenKeyboard *>(QStringLiteral("kb"));
    auto *pass = dialog->findChild<QQuickItem *>(QStringLiteral("pass"));
    kb->viewModel()->KeyPressedCommand()->Execute(hash);
    // One check for each of the hash's characters.
    QTRY_VERIFY_WITH_TIMEOUT(
        pass->property("text").toString() == hash && dialog->pendingChecks() == 0, 60000);
    QVERIFY(!dialog->isPrimaryButtonEnabled());
}

// The key press returns at once; the answer comes when the worker has checked the text.
void tst_PasswordDialog::checkedOffTheUiThread()
{
    m_data->settings().insert(
        VantorelKiosk::SettingsKeys::Password, VantorelKiosk::HashAdminPassword(QStringLiteral("4321")));
    PasswordDialog *dialog = openPasswordDialog();
    QVERIFY(dialog);
    QSignalSpy checked(dialog, &PasswordDialog::passwordChecked);
    dialog->pass_PasswordChanged(QStringLiteral("432"));
    dialog->pass_PasswordChanged(QStringLiteral("4321"));
    QCOMPARE(dialog->pendingChecks(), 2);
    QVERIFY(!dialog->isPrimaryButtonEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(checked.size(), 2, waitTimeoutMs);
    // In the order typed.
    QCOMPARE(checked.at(0).at(0).toBool(), false);
    QCOMPARE(checked.at(1).at(0).toBool(), true);
    QVERIFY(dialog->isPrimaryButtonEnabled());
}

namespace {
// A real hash of `password` with the given cost (passes, memory in bytes).
QString hashWithCost(const QString &password, unsigned long long passes, size_t memory)
{
    const QByteArray bytes = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (sodium_init() < 0
        || crypto_pwhash_str_alg(
               out, bytes.constData(), quint64(bytes.size()), passes, memory, crypto_pwhash_ALG_ARGON2ID13)
            != 0)
        return {};
    return QString::fromLatin1(out);
}
} // namespace

void tst_PasswordDialog::costlyStoredHashMatchesNothing_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("matches");
    constexpr size_t MiB = 1024 * 1024;
    const QString own = VantorelKiosk::HashAdminPassword(QStringLiteral("4321"));
    QTest::newRow("the kiosk's own cost") << own << true;
    QTest::newRow("one more pass") << hashWithCost(QStringLiteral("4321"), 3, 19 * MiB) << false;
    QTest::newRow("more memory") << hashWithCost(QStringLiteral("4321"), 2, 38 * MiB) << false;
    // Never computed: 4 GiB and 50 passes would hold the kiosk for a minute.
    QString huge = own;
    huge.replace(QRegularExpression(QStringLiteral("m=\\d+,t=\\d+")), QStringLiteral("m=4194304,t=50"));
    QTest::newRow("4 GiB, 50 passes") << huge << false;
    QString lanes = own;
    lanes.replace(QStringLiteral(",p=1$"), QStringLiteral(",p=8$"));
    QTest::newRow("more lanes") << lanes << false;
    QTest::newRow("no cost parameters") << QStringLiteral("$argon2id$v=19$c2FsdA$aGFzaA") << false;
}

void tst_PasswordDialog::costlyStoredHashMatchesNothing()
{
    QFETCH(QString, stored);
    QFETCH(bool, matches);
    QVERIFY(!stored.isEmpty());
    QCOMPARE(VantorelKiosk::IsAdminPassword(QStringLiteral("4321"), stored), matches);
}

void tst_PasswordDialog::passwordStoredAsNumberOpensNothing()
{
    // The number is the build's default read as digits, so neither its text nor the default opens.
    const QString standard = VantorelKiosk::defaultAdminPassword();
    m_data->settings().insert(VantorelKiosk::SettingsKeys::Password, standard.toDouble());
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("stored administration password is not a text")));
    PasswordDialog *dialog = openPasswordDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isOpen());
    auto *kb = dialog->findChild<OrvoKeyboard::OnScreenKeyboard *>(QStringLiteral("kb"));
    auto *pass = dialog->findChild<QQuickItem *>(QStringLiteral("pass"));
    QVERIFY(kb && pass);
    for (const QString &typed : { standard, QString::number(standard.toDouble()), QString() }) {
        kb->viewModel()->KeyPressedCommand()->Execute(typed);
        QTRY_VERIFY_WITH_TIMEOUT(pass->property("text").toString().endsWith(typed), waitTimeoutMs);
        QVERIFY(!dialog->isPrimaryButtonEnabled());
        QMetaObject::invokeMethod(pass, "clear");
        QTRY_VERIFY_WITH_TIMEOUT(pass->property("text").toString().isEmpty(), waitTimeoutMs);
    }
    QVERIFY(!dialog->isPrimaryButtonEnabled());
}

void tst_PasswordDialog::secondaryButtonCloses()
{
    PasswordDialog *dialog = openPasswordDialog();
    QVERIFY(dialog && dialog->isOpen());
    dialog->clickSecondaryButton();
    QVERIFY(!dialog->isOpen());
    QVERIFY(KioskTest::waitFor(*m_shown));
    QVERIFY(!ContentDialog::openDialog());
}

void tst_PasswordDialog::shellOpensTheAdministrationPage()
{
    auto *root = qobject_cast<Platform::Frame *>(
        m_harness->create("import KioskPlatform\nNavigationFrame { width: 1280; height: 800 }"));
    QVERIFY(root);
    QVERIFY(root->navigate<VantorelKiosk::MainPage>());
    Platform::Frame *shellFrame = VantorelKiosk::MainPage::MainPageFrame();
    QVERIFY(shellFrame);
    QCOMPARE(shellFrame->sourcePageType(), &VantorelKiosk::LibraryPage::staticMetaObject);
    QQuickWindow *window = m_harness->window();
    auto *configButton = root->content()->findChild<QQuickItem *>(QStringLiteral("configButton"));

    // Cancelled: the page behind stays.
    tapItem(window, configButton);
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<PasswordDialog *>(ContentDialog::openDialog()), waitTimeoutMs);
    ContentDialog::openDialog()->clickSecondaryButton();
    QTRY_VERIFY_WITH_TIMEOUT(!ContentDialog::openDialog(), waitTimeoutMs);
    QCOMPARE(shellFrame->sourcePageType(), &VantorelKiosk::LibraryPage::staticMetaObject);

    // The password tapped on the dialog's own keyboard, then confirmed.
    tapItem(window, configButton);
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<PasswordDialog *>(ContentDialog::openDialog()), waitTimeoutMs);
    auto *dialog = static_cast<PasswordDialog *>(ContentDialog::openDialog());
    auto *kb = dialog->findChild<OrvoKeyboard::OnScreenKeyboard *>(QStringLiteral("kb"));
    QVERIFY(kb);
    QVERIFY(QTest::qWaitFor([&] { return kb->isVisible() && kb->width() > 0; }));
    for (const QChar digit : VantorelKiosk::defaultAdminPassword())
        tapItem(window, keyShowing(kb, QString(digit)));
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isPrimaryButtonEnabled(), waitTimeoutMs);
    if (const QString folder = qEnvironmentVariable("KIOSK_SCREENSHOT_DIR"); !folder.isEmpty())
        window->grabWindow().save(folder + QStringLiteral("/password-dialog.png"));
    tapItem(window, dialog->findChild<QQuickItem *>(QStringLiteral("primaryButton")));
    QTRY_VERIFY_WITH_TIMEOUT(
        shellFrame->sourcePageType() == &VantorelKiosk::ConfigurationPage::staticMetaObject, waitTimeoutMs);
    QVERIFY(!ContentDialog::openDialog());
}

void tst_PasswordDialog::keyboardLoopEndsWithTheDialog()
{
    QTRY_VERIFY_WITH_TIMEOUT(OrvoKeyboard::InternalInputService::runningLoops() == 0, waitTimeoutMs);
    QPointer<PasswordDialog> dialog = openPasswordDialog();
    QVERIFY(dialog);
    QCOMPARE(OrvoKeyboard::InternalInputService::runningLoops(), 1);
    dialog->clickSecondaryButton();
    delete dialog.data();
    QTRY_VERIFY_WITH_TIMEOUT(OrvoKeyboard::InternalInputService::runningLoops() == 0, waitTimeoutMs);
}

void tst_PasswordDialog::confirmDialog_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("primary");
    QTest::newRow("a message, yes") << QStringLiteral("Voulez-vous enregistrer les modifications ?") << true;
    QTest::newRow("a message, no") << QStringLiteral("Voulez-vous quitter sans enregistrer ?") << false;
    QTest::newRow("no message") << QString() << true;
}

void tst_PasswordDialog::confirmDialog()
{
    QFETCH(QString, text);
    QFETCH(bool, primary);
    auto *dialog = VantorelKiosk::ConfirmDialog::create(m_context, text);
    QVERIFY(dialog);
    auto *dialogText = dialog->findChild<QQuickItem *>(QStringLiteral("dialogText"));
    QVERIFY(dialogText);
    QCOMPARE(dialogText->property("text").toString(), text);

    // The opener's handler is the only one that acts; the dialog just closes.
    int handled = 0;
    connect(dialog, primary ? &ContentDialog::primaryButtonClick : &ContentDialog::secondaryButtonClick, this,
        [&handled] { ++handled; });
    std::optional<ContentDialogResult> result;
    connect(dialog, &ContentDialog::closed, this,
        [&result](ContentDialogResult closedWith) { result = closedWith; });
    auto shown = dialog->showAsync();
    QVERIFY(dialog->isOpen());
    QCOMPARE(dialogText->isVisible(), !text.isEmpty());
    primary ? dialog->clickPrimaryButton() : dialog->clickSecondaryButton();
    QVERIFY(KioskTest::waitFor(shown));
    QCOMPARE(result, primary ? ContentDialogResult::Primary : ContentDialogResult::Secondary);
    QCOMPARE(handled, 1);
    QVERIFY(!dialog->isOpen());
}

KIOSK_TEST_MAIN(tst_PasswordDialog)
#include "tst_PasswordDialog.moc"

#include "PasswordDialog.h"

#include "Settings.h"

#include "OrvoKeyboard/InternalInputService.h"
#include "OrvoKeyboard/KeyboardViewModel.h"
#include "OrvoKeyboard/OnScreenKeyboard.h"

#include "platform/ApplicationData.h"

#include <QFutureWatcher>
#include <QLoggingCategory>
#include <QtConcurrent/QtConcurrentRun>

Q_LOGGING_CATEGORY(lcPasswordDialog, "kiosk.password")

namespace VantorelKiosk {

PasswordDialog::PasswordDialog(QQuickItem *parent)
    : Platform::ContentDialog(parent)
    , localSettings(Platform::ApplicationData::current().localSettings())
{
    m_checks.setMaxThreadCount(1);
}

PasswordDialog::~PasswordDialog()
{
    // Checks not started are dropped; the one running ends within its bounded cost.
    m_checks.clear();
    m_checks.waitForDone();
}

void PasswordDialog::componentComplete()
{
    Platform::ContentDialog::componentComplete();
    pass = findChild<QQuickItem *>(QStringLiteral("pass"));
    kb = findChild<OrvoKeyboard::OnScreenKeyboard *>(QStringLiteral("kb"));
    // A stored value of the wrong type must not throw out of QML, and it must not let the build's
    // default in either: a password is stored, only it is unreadable, so nothing opens the dialog.
    try {
        password = ReadSettings(localSettings, SettingsKeys::Password, defaultAdminPassword());
    } catch (const Platform::InvalidCastException &) {
        passwordReadable = false;
        qCWarning(lcPasswordDialog)
            << "the stored administration password is not a text: refused, no password opens";
    }
    setIsPrimaryButtonEnabled(false);
    InitKeyboard();
}

void PasswordDialog::InitKeyboard()
{
    if (!kb)
        return;
    kb->setVisible(true);
    // The service belongs to this dialog, so its delivery loop ends when the dialog is destroyed.
    auto *inputService = new OrvoKeyboard::InternalInputService(this);
    auto *viewModel = new OrvoKeyboard::KeyboardViewModel(kb, inputService);
    kb->setDataContext(viewModel);
    kb->SetTarget(pass);
}

void PasswordDialog::pass_PasswordChanged(const QString &typed)
{
    if (!passwordReadable)
        return;
    ++m_pendingChecks;
    auto *watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher] {
        --m_pendingChecks;
        const bool matches = watcher->future().isValid() && watcher->result();
        watcher->deleteLater();
        if (matches)
            setIsPrimaryButtonEnabled(true);
        Q_EMIT passwordChecked(matches);
    });
    watcher->setFuture(QtConcurrent::run(&m_checks, [typed, stored = password] {
        try {
            return IsAdminPassword(typed, stored);
        } catch (const Platform::PlatformException &) {
            return false;
        }
    }));
}

} // namespace VantorelKiosk

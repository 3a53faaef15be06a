#include "AdministrationOpener.h"

#include "PasswordDialog.h"

#include "Pages/MainPage.h"
#include "Pages/ViewerPages.h"

#include "platform/Frame.h"

#include <QPointer>

namespace VantorelKiosk {

namespace {
QPointer<PasswordDialog> &currentDialog()
{
    static QPointer<PasswordDialog> dialog;
    return dialog;
}
} // namespace

QCoro::Task<> AdministrationOpener::open(QQuickItem *owner)
{
    if (currentDialog())
        currentDialog()->deleteLater();
    QPointer<PasswordDialog> dialog = Platform::ContentDialog::create<PasswordDialog>(owner);
    currentDialog() = dialog;
    if (!dialog)
        co_return;
    // The password dialog enables its confirm button only for the right password.
    QObject::connect(dialog, &Platform::ContentDialog::primaryButtonClick, dialog,
        [dialog = dialog.data()](Platform::ContentDialog *, Platform::ContentDialogButtonClickEventArgs *) {
            dialog->hide();
            if (Platform::Frame *frame = MainPage::MainPageFrame())
                frame->navigate(ViewerPages::ConfigurationPage);
        });
    co_await dialog->showAsync();
    // A closed dialog goes at once, with its keyboard's input loop.
    if (dialog)
        dialog->deleteLater();
}

} // namespace VantorelKiosk

/*
 * Shows modal-style dialogs one at a time and hands their result to whoever awaits showAsync().
 * create() builds a dialog from the markup named in its class info, and componentComplete() wraps
 * the markup's items in a common chrome. showAsync() waits until no other dialog is shown, covers
 * the window and then waits for the close notifier. Buttons, hide() and the destructor all close
 * through finish(), which frees the shared slot and wakes the waiting coroutines.
 */
#include "ContentDialog.h"

#include <QCoroSignal>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

Q_LOGGING_CATEGORY(lcDialog, "kiosk.dialog")

namespace Platform {

namespace {
// The dialog that holds the screen, or null. As a QPointer it turns null by itself when that
// dialog is destroyed.
QPointer<ContentDialog> &shownDialog()
{
    static QPointer<ContentDialog> dialog;
    return dialog;
}

// Dialogs waiting for the one shown to close, in the order they asked.
QList<QPointer<ContentDialog>> &waitingDialogs()
{
    static QList<QPointer<ContentDialog>> waiting;
    return waiting;
}
} // namespace

ContentDialog::ContentDialog(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
    setVisible(false);
    setZ(1000);
}

ContentDialog::~ContentDialog()
{
    // Whoever awaits this dialog, or waits for it to close, must not wait forever.
    finish(ContentDialogResult::None);
}

ContentDialog *ContentDialog::openDialog()
{
    return shownDialog();
}

// Returns null when the context has no QML engine, the type has no "Markup" class info, or the
// markup's root is not of the requested type. On success the context object becomes the parent and
// so deletes the dialog.
ContentDialog *ContentDialog::create(const QMetaObject *type, QObject *context, const QVariantMap &properties)
{
    QQmlEngine *engine = qmlEngine(context);
    const int markupIndex = type->indexOfClassInfo("Markup");
    if (!engine || markupIndex < 0) {
        qCWarning(lcDialog) << "cannot build" << type->className() << "- no QML engine or no markup";
        return nullptr;
    }
    QQmlComponent component(engine, QUrl(QString::fromUtf8(type->classInfo(markupIndex).value())));
    QQmlContext *parentContext = qmlContext(context) ? qmlContext(context) : engine->rootContext();
    // beginCreate/completeCreate rather than createWithInitialProperties: the dialog builds its chrome
    // while it completes, and Qt does not allow that nested inside createWithInitialProperties.
    QObject *object = component.beginCreate(parentContext);
    auto *dialog = qobject_cast<ContentDialog *>(object);
    if (!dialog || !object->metaObject()->inherits(type)) {
        qCWarning(lcDialog).noquote()
            << "cannot build" << type->className() << "-" << component.errorString();
        // A begun creation has to be completed even for an object that is about to be deleted.
        if (object)
            component.completeCreate();
        delete object;
        return nullptr;
    }
    // Set between beginCreate and completeCreate, so componentComplete() already finds the
    // caller's values.
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        dialog->setProperty(it.key().toUtf8().constData(), it.value());
    component.completeCreate();
    // Keeps the QML garbage collector from deleting a dialog that C++ still holds.
    QQmlEngine::setObjectOwnership(dialog, QQmlEngine::CppOwnership);
    dialog->setParent(context);
    // attachToWindow() takes the window from this item; a context that is no item leaves it to
    // search the top-level windows.
    if (auto *item = qobject_cast<QQuickItem *>(context))
        dialog->m_host = item;
    return dialog;
}

void ContentDialog::componentComplete()
{
    QQuickItem::componentComplete();
    // The markup's own items are the dialog's content; they move into the chrome's content area.
    m_content = childItems();
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return;
    QQmlComponent chrome(engine, QUrl(QStringLiteral("qrc:/qt/qml/KioskPlatform/ContentDialogChrome.qml")));
    if (!chrome.isReady()) {
        qCWarning(lcDialog).noquote() << "dialog chrome:" << chrome.errorString();
        return;
    }
    QObject *object = chrome.beginCreate(qmlContext(this));
    // Assigned before the chrome completes, so its bindings have a dialog to refer to when they
    // are first evaluated.
    if (object)
        object->setProperty("dialog", QVariant::fromValue(this));
    chrome.completeCreate();
    m_chrome = qobject_cast<QQuickItem *>(object);
    if (!m_chrome) {
        qCWarning(lcDialog).noquote() << "dialog chrome:" << chrome.errorString();
        delete object;
        return;
    }
    m_chrome->setParent(this);
    m_chrome->setParentItem(this);
    // The area arrives through setContentArea(). Without one the items stay direct children of the
    // dialog.
    if (m_contentArea) {
        for (QQuickItem *item : std::as_const(m_content))
            item->setParentItem(m_contentArea);
    }
}

void ContentDialog::setContentArea(QQuickItem *area)
{
    if (m_contentArea == area)
        return;
    m_contentArea = area;
    Q_EMIT contentAreaChanged();
}

void ContentDialog::attachToWindow()
{
    QQuickItem *host = m_host;
    QQuickWindow *window = host ? host->window() : nullptr;
    if (!window) {
        const auto windows = QGuiApplication::topLevelWindows();
        for (QWindow *candidate : windows) {
            if ((window = qobject_cast<QQuickWindow *>(candidate)))
                break;
        }
    }
    if (!window)
        return;
    // The dialog covers the window whatever size it has now or gets later: a dialog raised while the
    // first page is still being built, before the window has its full size, is centred all the same.
    QQuickItem *root = window->contentItem();
    // A dialog can be shown repeatedly; dropping the earlier connections keeps them from piling up
    // or following a former window.
    for (const QMetaObject::Connection &connection : std::as_const(m_fitToWindow))
        disconnect(connection);
    m_fitToWindow.clear();
    setParentItem(root);
    setPosition({ 0, 0 });
    setSize(root->size());
    const auto fit = [this, root] { setSize(root->size()); };
    m_fitToWindow.append(connect(root, &QQuickItem::widthChanged, this, fit));
    m_fitToWindow.append(connect(root, &QQuickItem::heightChanged, this, fit));
}

QCoro::Task<ContentDialogResult> ContentDialog::showAsync()
{
    QPointer<ContentDialog> self = this;
    // The coroutine's own share keeps the notifier alive if the dialog is destroyed during the
    // wait; the destructor's finish() then still delivers None through it.
    std::shared_ptr<DialogCloseNotifier> notifier = m_notifier;
    // A loop, because one close can wake several waiters. With A shown and B and C waiting, A's
    // close lets one of them, say B, take the slot; C finds it taken and waits for B.
    while (shownDialog() && shownDialog() != this) {
        std::shared_ptr<DialogCloseNotifier> other = shownDialog()->m_notifier;
        waitingDialogs().append(self);
        co_await qCoro(other.get(), &DialogCloseNotifier::closed);
        // The dialog was destroyed while it queued, so no member may be touched any more.
        if (!self)
            co_return ContentDialogResult::None;
        waitingDialogs().removeAll(self);
    }
    // A second call on a dialog that is already open returns None at once and leaves the first
    // call waiting.
    if (m_open)
        co_return ContentDialogResult::None;
    // Claimed before any signal goes out, so a handler that shows another dialog makes that one
    // queue.
    shownDialog() = this;
    attachToWindow();
    m_open = true;
    setVisible(true);
    forceActiveFocus();
    Q_EMIT isOpenChanged();
    Q_EMIT opened();
    const auto result = co_await qCoro(notifier.get(), &DialogCloseNotifier::closed);
    // Uses only the local result, since the dialog may be gone by now.
    co_return result;
}

void ContentDialog::finish(ContentDialogResult result)
{
    if (!m_open)
        return;
    // Cleared before the signals, so a handler that closes the dialog again returns at the check
    // above and no second result is sent.
    m_open = false;
    setVisible(false);
    // Freed before the signals, so a handler or a woken waiter finds the slot empty.
    if (shownDialog() == this)
        shownDialog() = nullptr;
    Q_EMIT isOpenChanged();
    Q_EMIT closed(result);
    Q_EMIT m_notifier->closed(result);
}

void ContentDialog::hide()
{
    finish(ContentDialogResult::None);
}

// The handlers run before the dialog closes and can keep it open by setting cancel. If a handler
// calls hide(), the result is None: the later finish(Primary) finds the dialog closed and does
// nothing.
void ContentDialog::clickPrimaryButton()
{
    if (!m_open || !m_primaryEnabled)
        return;
    QPointer<ContentDialog> self = this;
    ContentDialogButtonClickEventArgs args;
    Q_EMIT primaryButtonClick(this, &args);
    // A handler may have deleted the dialog, so self is tested before any member is used.
    if (self && !args.cancel)
        finish(ContentDialogResult::Primary);
}

void ContentDialog::clickSecondaryButton()
{
    if (!m_open)
        return;
    QPointer<ContentDialog> self = this;
    ContentDialogButtonClickEventArgs args;
    Q_EMIT secondaryButtonClick(this, &args);
    if (self && !args.cancel)
        finish(ContentDialogResult::Secondary);
}

void ContentDialog::clickCloseButton()
{
    if (!m_open)
        return;
    QPointer<ContentDialog> self = this;
    ContentDialogButtonClickEventArgs args;
    Q_EMIT closeButtonClick(this, &args);
    // Gives the same result as hide(), so an awaiting caller cannot tell the two apart; only
    // closeButtonClick does.
    if (self && !args.cancel)
        finish(ContentDialogResult::None);
}

void ContentDialog::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    Q_EMIT titleChanged();
}

// The three button texts share buttonsChanged, so a change to one makes bindings on all three
// evaluate again.
void ContentDialog::setPrimaryButtonText(const QString &text)
{
    if (m_primaryButtonText == text)
        return;
    m_primaryButtonText = text;
    Q_EMIT buttonsChanged();
}

void ContentDialog::setSecondaryButtonText(const QString &text)
{
    if (m_secondaryButtonText == text)
        return;
    m_secondaryButtonText = text;
    Q_EMIT buttonsChanged();
}

void ContentDialog::setCloseButtonText(const QString &text)
{
    if (m_closeButtonText == text)
        return;
    m_closeButtonText = text;
    Q_EMIT buttonsChanged();
}

// Governs the primary button alone, and clickPrimaryButton() checks it as well, so a click from
// code is ignored too while it is off.
void ContentDialog::setIsPrimaryButtonEnabled(bool enabled)
{
    if (m_primaryEnabled == enabled)
        return;
    m_primaryEnabled = enabled;
    Q_EMIT isPrimaryButtonEnabledChanged();
}

} // namespace Platform

#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>

#include <QtQml/qqmlregistration.h>
#include <memory>

namespace Platform {

enum class ContentDialogResult
{
    None,
    Primary,
    Secondary
};
}
Q_DECLARE_METATYPE(Platform::ContentDialogResult)
namespace Platform {

// Passed to the button signals; a handler sets `cancel` to keep the dialog open.
class ContentDialogButtonClickEventArgs : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool cancel MEMBER cancel)
public:
    bool cancel = false;
};

// Tells awaiting coroutines that a dialog closed. It is shared with them, so they are resumed even
// when the dialog itself is destroyed while they wait.
class DialogCloseNotifier : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void closed(Platform::ContentDialogResult result);
};

// A modal dialog over the whole window: a title, the content of its markup, and up to three buttons.
// Dialogs are built for each use from their markup (Q_CLASSINFO "Markup", like pages) with create();
// showAsync() is awaited until the dialog closes. Only one dialog is shown at a time: a dialog shown
// while another is open waits for it to close first.
class ContentDialog : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(
        QString primaryButtonText READ primaryButtonText WRITE setPrimaryButtonText NOTIFY buttonsChanged)
    Q_PROPERTY(QString secondaryButtonText READ secondaryButtonText WRITE setSecondaryButtonText NOTIFY
            buttonsChanged)
    Q_PROPERTY(QString closeButtonText READ closeButtonText WRITE setCloseButtonText NOTIFY buttonsChanged)
    Q_PROPERTY(bool isPrimaryButtonEnabled READ isPrimaryButtonEnabled WRITE setIsPrimaryButtonEnabled NOTIFY
            isPrimaryButtonEnabledChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
    // Where the dialog's own content goes inside the chrome; set by the chrome.
    Q_PROPERTY(QQuickItem *contentArea READ contentArea WRITE setContentArea NOTIFY contentAreaChanged)
public:
    explicit ContentDialog(QQuickItem *parent = nullptr);
    ~ContentDialog() override;

    // Builds a dialog of `type` from its markup in the QML engine of `context`, owned by `context`.
    static ContentDialog *create(
        const QMetaObject *type, QObject *context, const QVariantMap &properties = {});
    template<class T> static T *create(QObject *context, const QVariantMap &properties = {})
    {
        return static_cast<T *>(create(&T::staticMetaObject, context, properties));
    }

    // Opens the dialog and completes with the button that closed it (None after hide()).
    QCoro::Task<ContentDialogResult> showAsync();
    Q_INVOKABLE void hide();

    [[nodiscard]] QString title() const { return m_title; }
    void setTitle(const QString &title);
    [[nodiscard]] QString primaryButtonText() const { return m_primaryButtonText; }
    void setPrimaryButtonText(const QString &text);
    [[nodiscard]] QString secondaryButtonText() const { return m_secondaryButtonText; }
    void setSecondaryButtonText(const QString &text);
    [[nodiscard]] QString closeButtonText() const { return m_closeButtonText; }
    void setCloseButtonText(const QString &text);
    [[nodiscard]] bool isPrimaryButtonEnabled() const { return m_primaryEnabled; }
    void setIsPrimaryButtonEnabled(bool enabled);
    [[nodiscard]] bool isOpen() const { return m_open; }
    [[nodiscard]] QQuickItem *contentArea() const { return m_contentArea; }
    void setContentArea(QQuickItem *area);

    // The dialog shown at the moment, if any.
    static ContentDialog *openDialog();

    // Called by the chrome's buttons (and by tests standing in for a finger).
    Q_INVOKABLE void clickPrimaryButton();
    Q_INVOKABLE void clickSecondaryButton();
    Q_INVOKABLE void clickCloseButton();

Q_SIGNALS:
    void primaryButtonClick(
        Platform::ContentDialog *sender, Platform::ContentDialogButtonClickEventArgs *args);
    void secondaryButtonClick(
        Platform::ContentDialog *sender, Platform::ContentDialogButtonClickEventArgs *args);
    void closeButtonClick(Platform::ContentDialog *sender, Platform::ContentDialogButtonClickEventArgs *args);
    void opened();
    void closed(Platform::ContentDialogResult result);
    void titleChanged();
    void buttonsChanged();
    void isPrimaryButtonEnabledChanged();
    void isOpenChanged();
    void contentAreaChanged();

protected:
    void componentComplete() override;

private:
    void finish(ContentDialogResult result);
    void attachToWindow();

    QString m_title;
    QString m_primaryButtonText;
    QString m_secondaryButtonText;
    QString m_closeButtonText;
    bool m_primaryEnabled = true;
    bool m_open = false;
    QPointer<QQuickItem> m_contentArea;
    QPointer<QQuickItem> m_chrome;
    QList<QQuickItem *> m_content;
    QPointer<QQuickItem> m_host;
    QList<QMetaObject::Connection> m_fitToWindow;
    std::shared_ptr<DialogCloseNotifier> m_notifier = std::make_shared<DialogCloseNotifier>();
};

} // namespace Platform

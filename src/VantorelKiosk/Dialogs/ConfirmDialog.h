#pragma once

#include "platform/ContentDialog.h"

namespace VantorelKiosk {

// Asks the administrator to confirm: one message and two buttons. The dialog adds nothing to either
// button; whoever shows it subscribes its own handlers.
class ConfirmDialog : public Platform::ContentDialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ConfirmDialogBase)
    Q_CLASSINFO("Markup", "qrc:/qt/qml/VantorelKiosk/Dialogs/ConfirmDialog.qml")
    // The message; given when the dialog is built.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
public:
    explicit ConfirmDialog(QQuickItem *parent = nullptr);

    // A new dialog in `context`'s QML engine showing `text`.
    static ConfirmDialog *create(QObject *context, const QString &text);

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString &text);

    Q_INVOKABLE void ContentDialog_PrimaryButtonClick() { }
    Q_INVOKABLE void ContentDialog_SecondaryButtonClick() { }

Q_SIGNALS:
    void textChanged();

private:
    QString m_text;
};

} // namespace VantorelKiosk

#include "ConfirmDialog.h"

namespace VantorelKiosk {

ConfirmDialog::ConfirmDialog(QQuickItem *parent)
    : Platform::ContentDialog(parent)
{ }

ConfirmDialog *ConfirmDialog::create(QObject *context, const QString &text)
{
    return Platform::ContentDialog::create<ConfirmDialog>(context, { { QStringLiteral("text"), text } });
}

void ConfirmDialog::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    if (isComponentComplete()) {
        if (QObject *dialogText = findChild<QObject *>(QStringLiteral("dialogText")))
            dialogText->setProperty("text", m_text);
    }
    Q_EMIT textChanged();
}

void ConfirmDialog::componentComplete()
{
    Platform::ContentDialog::componentComplete();
    if (QObject *dialogText = findChild<QObject *>(QStringLiteral("dialogText")))
        dialogText->setProperty("text", m_text);
}

} // namespace VantorelKiosk

#pragma once

#include "ContentDialog.h"

namespace Platform {

// A message with one button: a title, a text and "OK".
class MessageDialog : public ContentDialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MessageDialogBase)
    Q_CLASSINFO("Markup", "qrc:/qt/qml/KioskPlatform/MessageDialog.qml")
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY contentChanged)
public:
    explicit MessageDialog(QQuickItem *parent = nullptr);
    [[nodiscard]] QString content() const { return m_content; }
    void setContent(const QString &content);

Q_SIGNALS:
    void contentChanged();

private:
    QString m_content;
};

} // namespace Platform

#pragma once

#include "platform/ContentDialog.h"

namespace VantorelKiosk {

// A message with one button, as the browser page shows it for blocked navigations and configuration
// errors.
class SiteViewAlert : public Platform::ContentDialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SiteViewAlertBase)
    Q_CLASSINFO("Markup", "qrc:/qt/qml/VantorelKiosk/Dialogs/SiteViewAlert.qml")
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY contentChanged)
public:
    explicit SiteViewAlert(QQuickItem *parent = nullptr);
    [[nodiscard]] QString content() const { return m_content; }
    void setContent(const QString &content);

Q_SIGNALS:
    void contentChanged();

private:
    QString m_content;
};

} // namespace VantorelKiosk

#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace VantorelKiosk::Controls {

// One line of title text. The title shown is `Text` as it stands when the control loads: a later
// assignment changes the property, not the line on screen.
class KioskTitle : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(KioskTitleBase)
    Q_CLASSINFO("Markup", "qrc:/qt/qml/VantorelKiosk/Controls/KioskTitle.qml")
    Q_PROPERTY(QString text READ Text WRITE setText)
    // What `TitleText` shows; set once, when the control loads.
    Q_PROPERTY(QString shownTitle READ shownTitle NOTIFY shownTitleChanged)
public:
    explicit KioskTitle(QQuickItem *parent = nullptr);

    [[nodiscard]] QString Text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    [[nodiscard]] QString shownTitle() const { return m_shownTitle; }

Q_SIGNALS:
    void shownTitleChanged();

protected:
    void componentComplete() override;

private:
    QString m_text;
    QString m_shownTitle;
};

} // namespace VantorelKiosk::Controls

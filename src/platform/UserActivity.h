#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace Platform {

// Tells when someone uses an item: a touch, a pointer or a wheel event over it, or a key pressed
// while the keyboard focus is inside it. It watches the item's window, so events that the item's
// children take (a web page, a button) count as well.
class UserActivity : public QObject
{
    Q_OBJECT
public:
    explicit UserActivity(QQuickItem *watched);

Q_SIGNALS:
    void activity();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attach(QQuickWindow *window);
    [[nodiscard]] bool isOverItem(const QEvent *event) const;
    [[nodiscard]] bool hasFocusInside() const;

    QPointer<QQuickItem> m_item;
    QPointer<QQuickWindow> m_window;
};

} // namespace Platform

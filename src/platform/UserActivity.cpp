/*
 * Watches the window that holds an item and emits activity() for input that concerns the item. The
 * event filter moves along whenever the item changes windows, and it tests pointer events by
 * position and key events by focus.
 */
#include "UserActivity.h"

#include <QEvent>
#include <QPointerEvent>

namespace Platform {

UserActivity::UserActivity(QQuickItem *watched)
    : QObject(watched)
    , m_item(watched)
{
    if (!watched)
        return;
    connect(watched, &QQuickItem::windowChanged, this, &UserActivity::attach);
    // windowChanged reports only later changes, so the present window, which may be null, is
    // attached here.
    attach(watched->window());
}

void UserActivity::attach(QQuickWindow *window)
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

bool UserActivity::isOverItem(const QEvent *event) const
{
    // The cast holds only because eventFilter passes pointer event types; adding another type to
    // that group would break it.
    const auto *pointerEvent = static_cast<const QPointerEvent *>(event);
    for (const QEventPoint &point : pointerEvent->points()) {
        // One point inside is enough, so a two-finger touch counts with one finger outside.
        if (m_item->contains(m_item->mapFromScene(point.scenePosition())))
            return true;
    }
    return false;
}

bool UserActivity::hasFocusInside() const
{
    const QQuickItem *focus = m_window ? m_window->activeFocusItem() : nullptr;
    return focus && (focus == m_item || m_item->isAncestorOf(focus));
}

bool UserActivity::eventFilter(QObject *watched, QEvent *event)
{
    // Also protects isOverItem, which uses m_item unchecked.
    if (watched != m_window || !m_item || !m_item->isVisible())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Wheel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
        if (isOverItem(event))
            Q_EMIT activity();
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (hasFocusInside())
            Q_EMIT activity();
        break;
    default:
        break;
    }
    // Only watched: every event goes on to its item.
    return false;
}

} // namespace Platform

/*
 * Lays out the visible header items from the left in child order, at the panel's height. Changes
 * to the children only request a polish, so several of them in one frame cost a single pass of
 * updatePolish.
 */
#include "Pivot.h"

namespace VantorelKiosk::Controls {

PivotHeaderPanel::PivotHeaderPanel(QQuickItem *parent)
    : QQuickItem(parent)
{ }

void PivotHeaderPanel::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemChildAddedChange && value.item) {
        connect(value.item, &QQuickItem::widthChanged, this, &QQuickItem::polish);
        connect(value.item, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
        polish();
    } else if (change == ItemChildRemovedChange && value.item) {
        disconnect(value.item, nullptr, this, nullptr);
        polish();
    }
}

void PivotHeaderPanel::updatePolish()
{
    qreal x = 0;
    const auto children = childItems();
    for (QQuickItem *child : children) {
        if (!qobject_cast<PivotHeaderItem *>(child) || !child->isVisible())
            continue;
        child->setPosition({ x, 0 });
        child->setHeight(height());
        // Visible widths of 100 and 80 give positions 0 and 100; a hidden header takes no room.
        x += child->width();
    }
}

PivotHeaderItem::PivotHeaderItem(QQuickItem *parent)
    : QQuickItem(parent)
{ }

} // namespace VantorelKiosk::Controls

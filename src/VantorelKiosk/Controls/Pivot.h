#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace VantorelKiosk::Controls {

// The row that holds a pivot's header items, side by side at their own widths.
class PivotHeaderPanel : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PivotHeaderPanel(QQuickItem *parent = nullptr);

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void updatePolish() override;
};

// One header of a pivot (its markup is PivotHeaderItem.qml).
class PivotHeaderItem : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PivotHeaderItemBase)
public:
    explicit PivotHeaderItem(QQuickItem *parent = nullptr);
};

} // namespace VantorelKiosk::Controls

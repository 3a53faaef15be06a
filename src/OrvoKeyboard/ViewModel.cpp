#include "ViewModel.h"

#include <QMetaProperty>

namespace OrvoKeyboard {

ViewModel::ViewModel(QObject *parent)
    : QObject(parent)
{ }

void ViewModel::Notify(const QString &propertyName)
{
    Q_EMIT PropertyChanged(this, propertyName);
    const QMetaObject *meta = metaObject();
    const int index = meta->indexOfProperty(propertyName.toLatin1().constData());
    if (index < 0)
        return;
    const QMetaProperty property = meta->property(index);
    if (property.hasNotifySignal())
        property.notifySignal().invoke(this, Qt::DirectConnection);
}

} // namespace OrvoKeyboard

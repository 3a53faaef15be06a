#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace OrvoKeyboard {

// Base of the keyboard's observable objects. Notify(name) raises PropertyChanged with this object and
// the name and, when the object has a Qt property of that name with a change signal, emits that signal
// too, so markup bindings follow the same notifications in the same order.
class ViewModel : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit ViewModel(QObject *parent = nullptr);

    void Notify(const QString &propertyName);

Q_SIGNALS:
    void PropertyChanged(QObject *sender, const QString &propertyName);
};

} // namespace OrvoKeyboard

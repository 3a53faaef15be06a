#pragma once

#include <QCoroTask>
#include <QObject>
#include <QQuickItem>
#include <QString>

namespace OrvoKeyboard {

// Where the keyboard sends its key presses. SendKeys only queues: it returns an operation that has
// already completed and never fails.
class IInputService : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QCoro::Task<> SendKeys(QQuickItem *control, QString value) = 0;
};

} // namespace OrvoKeyboard

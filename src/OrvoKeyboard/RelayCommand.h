#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace OrvoKeyboard {

// A command that runs an action on its parameter. It can always run, so CanExecuteChanged is never
// raised.
class RelayCommand : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit RelayCommand(std::function<void(const QVariant &)> executionAction, QObject *parent = nullptr);

    Q_INVOKABLE void Execute(const QVariant &parameter = {});
    Q_INVOKABLE bool CanExecute(const QVariant &parameter = {}) const;

Q_SIGNALS:
    void CanExecuteChanged();

private:
    std::function<void(const QVariant &)> _executionAction;
};

} // namespace OrvoKeyboard

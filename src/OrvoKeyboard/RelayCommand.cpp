#include "RelayCommand.h"

namespace OrvoKeyboard {

RelayCommand::RelayCommand(std::function<void(const QVariant &)> executionAction, QObject *parent)
    : QObject(parent)
    , _executionAction(std::move(executionAction))
{ }

void RelayCommand::Execute(const QVariant &parameter)
{
    if (_executionAction)
        _executionAction(parameter);
}

bool RelayCommand::CanExecute(const QVariant &) const
{
    return true;
}

} // namespace OrvoKeyboard

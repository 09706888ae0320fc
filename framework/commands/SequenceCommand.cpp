#include "framework/commands/SequenceCommand.h"

#include "engine/core/Log.h"

namespace Orvik::Core::Platform::Commands {

void SequenceCommand::Add(std::shared_ptr<ICommand> command) {
    if (!command) {
        engine::Log::Error("SequenceCommand: a null command was not added");
        return;
    }
    _commands.push_back(std::move(command));
}

void SequenceCommand::Execute() { RunNext(); }

void SequenceCommand::RunNext() {
    if (_commands.empty()) {
        OnCompleted(true);
        return;
    }
    current_ = _commands.front();
    _commands.pop_front();
    ICommand* child = current_.get();
    currentSubscription_ = child->Completed().Subscribe([this](ICommand&, bool success) { OnChildCompleted(success); });
    child->Execute();
}

void SequenceCommand::OnChildCompleted(bool success) {
    auto keepAlive = weak_from_this().lock();
    std::shared_ptr<ICommand> child = std::move(current_);
    currentSubscription_.Unsubscribe();
    if (success) {
        RunNext();
        return;
    }
    engine::Log::Error("Error on execute command {}. Sequence command failed.", child->ToString());
    failed_ = child;
    OnCompleted(false);
}

}  // namespace Orvik::Core::Platform::Commands

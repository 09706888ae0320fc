#include "framework/commands/ParallelCommand.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Orvik::Core::Platform::Commands {

void ParallelCommand::Add(std::shared_ptr<ICommand> command) {
    if (!command) {
        engine::Log::Error("ParallelCommand: a null command was not added");
        return;
    }
    _commands.push_back(std::move(command));
}

void ParallelCommand::Execute() {
    if (_commands.empty()) {
        OnCompleted(true);
        return;
    }
    auto keepAlive = weak_from_this().lock();
    const auto children = _commands;
    running_.reserve(children.size());
    for (const auto& child : children) {
        running_.push_back({child, child->Completed().Subscribe([this](ICommand& c, bool success) {
                                OnChildCompleted(c, success);
                            })});
    }
    for (const auto& child : children) child->Execute();
}

void ParallelCommand::OnChildCompleted(ICommand& child, bool success) {
    auto keepAlive = weak_from_this().lock();
    std::shared_ptr<ICommand> hold;
    for (auto it = running_.begin(); it != running_.end(); ++it) {
        if (it->command.get() == &child) {
            hold = it->command;
            it->subscription.Unsubscribe();
            running_.erase(it);
            break;
        }
    }
    if (IsCompleted()) return;
    if (!success) {
        engine::Log::Error("Error on execute command {}. Parallel command failed.", child.ToString());
        OnCompleted(false);
        return;
    }
    std::erase_if(_commands, [&child](const std::shared_ptr<ICommand>& c) { return c.get() == &child; });
    if (_commands.empty()) OnCompleted(true);
}

}  // namespace Orvik::Core::Platform::Commands

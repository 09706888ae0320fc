#pragma once

#include "framework/commands/MacroCommand.h"

#include "engine/core/Subscription.h"

#include <deque>
#include <memory>

namespace Orvik::Core::Platform::Commands {

// Runs its children one after another in insertion order and stops at the first failure.
class SequenceCommand : public MacroCommand {
public:
    class Factory;

    void Add(std::shared_ptr<ICommand> command) override;
    void Execute() override;
    // The child that ended the sequence with a failure; null otherwise.
    const std::shared_ptr<ICommand>& FailedCommand() const { return failed_; }

private:
    void RunNext();
    void OnChildCompleted(bool success);

    std::deque<std::shared_ptr<ICommand>> _commands;
    std::shared_ptr<ICommand> current_;
    engine::Subscription currentSubscription_;
    std::shared_ptr<ICommand> failed_;
};

}  // namespace Orvik::Core::Platform::Commands

#pragma once

#include "framework/commands/MacroCommand.h"

#include "engine/core/Subscription.h"

#include <memory>
#include <vector>

namespace Orvik::Core::Platform::Commands {

// Starts all its children at once; completes true when all have succeeded, false at the
// first failure (the others go on running, their ends are ignored).
class ParallelCommand : public MacroCommand {
public:
    class Factory;

    void Add(std::shared_ptr<ICommand> command) override;
    void Execute() override;

private:
    struct Running {
        std::shared_ptr<ICommand> command;
        engine::Subscription subscription;
    };
    void OnChildCompleted(ICommand& child, bool success);

    std::vector<std::shared_ptr<ICommand>> _commands;
    std::vector<Running> running_;
};

}  // namespace Orvik::Core::Platform::Commands

#pragma once

#include "framework/commands/ActionCommand.h"

#include <memory>

namespace Orvik::Core::Platform::Commands {

// Makes action commands.
class ActionCommand::Factory {
public:
    virtual ~Factory() = default;
    virtual std::shared_ptr<ActionCommand> Create(Action action);
};

}  // namespace Orvik::Core::Platform::Commands

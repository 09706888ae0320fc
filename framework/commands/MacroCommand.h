#pragma once

#include "framework/commands/AbstractCommand.h"

#include <memory>

namespace Orvik::Core::Platform::Commands {

// A command made of child commands; children are added before it is executed.
class MacroCommand : public AbstractCommand {
public:
    virtual void Add(std::shared_ptr<ICommand> command) = 0;
};

}  // namespace Orvik::Core::Platform::Commands

#pragma once

#include "framework/commands/MacroCommand.h"
#include "framework/commands/MacroCommandType.h"

#include <memory>

namespace Orvik::Core::Platform::Commands {

// Makes a new, empty macro command of the given type.
class MacroCommandsFactory {
public:
    virtual ~MacroCommandsFactory() = default;
    virtual std::shared_ptr<MacroCommand> Create(MacroCommandType type) = 0;
};

}  // namespace Orvik::Core::Platform::Commands

#pragma once

#include "framework/commands/AbstractCommand.h"

#include <memory>

namespace Orvik::Core::Platform::Interfaces {

// One loading step: gives a command that runs it.
class IWaiter {
public:
    virtual ~IWaiter() = default;
    virtual std::shared_ptr<Platform::Commands::AbstractCommand> GetWaiter() = 0;
};

}  // namespace Orvik::Core::Platform::Interfaces

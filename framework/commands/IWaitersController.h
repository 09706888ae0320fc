#pragma once

#include "framework/commands/AbstractCommand.h"

#include <memory>

namespace Orvik::Core::Platform::Interfaces {

class IWaitersController {
public:
    virtual ~IWaitersController() = default;
    // The one sequence command of all loading steps (built on the first call).
    virtual std::shared_ptr<Platform::Commands::AbstractCommand> GetWaitersLoader() = 0;
};

}  // namespace Orvik::Core::Platform::Interfaces

#pragma once

#include "framework/commands/ParallelCommand.h"

#include <memory>

namespace Orvik::Core::Platform::Commands {

class ParallelCommand::Factory {
public:
    virtual ~Factory() = default;
    virtual std::shared_ptr<ParallelCommand> Create();
};

}  // namespace Orvik::Core::Platform::Commands

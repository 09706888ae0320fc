#pragma once

#include "framework/commands/SequenceCommand.h"

#include <memory>

namespace Orvik::Core::Platform::Commands {

class SequenceCommand::Factory {
public:
    virtual ~Factory() = default;
    virtual std::shared_ptr<SequenceCommand> Create();
};

}  // namespace Orvik::Core::Platform::Commands

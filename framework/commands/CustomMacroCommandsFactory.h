#pragma once

#include "framework/commands/MacroCommandsFactory.h"
#include "framework/commands/ParallelCommandFactory.h"
#include "framework/commands/SequenceCommandFactory.h"

#include <memory>

namespace Orvik::Core::Platform::Commands {

// Serves MacroCommandsFactory from the sequence and parallel factories; null for any other type.
class CustomMacroCommandsFactory : public MacroCommandsFactory {
public:
    CustomMacroCommandsFactory(std::shared_ptr<SequenceCommand::Factory> sequenceCommandFactory,
                               std::shared_ptr<ParallelCommand::Factory> parallelCommandFactory);

    std::shared_ptr<MacroCommand> Create(MacroCommandType type) override;

private:
    std::shared_ptr<SequenceCommand::Factory> _sequenceCommandFactory;
    std::shared_ptr<ParallelCommand::Factory> _parallelCommandFactory;
};

}  // namespace Orvik::Core::Platform::Commands

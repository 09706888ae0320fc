#pragma once

#include "framework/commands/MacroCommand.h"
#include "framework/commands/MacroCommandType.h"
#include "framework/commands/ParallelCommandFactory.h"
#include "framework/commands/SequenceCommandFactory.h"

#include "engine/di/IFactory.h"

#include <memory>

namespace engine {
class Container;
}

namespace Orvik::Core::Platform::Commands {

// Serves MacroCommandsFactory from the sequence and parallel factories; null for any other type.
class CustomMacroCommandsFactory : public engine::IFactory<MacroCommand, MacroCommandType> {
public:
    // Takes both factories from the container.
    explicit CustomMacroCommandsFactory(engine::Container& container);
    CustomMacroCommandsFactory(std::shared_ptr<SequenceCommand::Factory> sequenceCommandFactory,
                               std::shared_ptr<ParallelCommand::Factory> parallelCommandFactory);

    std::shared_ptr<MacroCommand> Create(MacroCommandType type) override;

private:
    std::shared_ptr<SequenceCommand::Factory> _sequenceCommandFactory;
    std::shared_ptr<ParallelCommand::Factory> _parallelCommandFactory;
};

}  // namespace Orvik::Core::Platform::Commands

#include "framework/commands/CustomMacroCommandsFactory.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"

namespace Orvik::Core::Platform::Commands {

CustomMacroCommandsFactory::CustomMacroCommandsFactory(engine::Container& container)
    : CustomMacroCommandsFactory(container.Resolve<SequenceCommand::Factory>(),
                                 container.Resolve<ParallelCommand::Factory>()) {}

CustomMacroCommandsFactory::CustomMacroCommandsFactory(std::shared_ptr<SequenceCommand::Factory> sequenceCommandFactory,
                                                       std::shared_ptr<ParallelCommand::Factory> parallelCommandFactory)
    : _sequenceCommandFactory(std::move(sequenceCommandFactory)),
      _parallelCommandFactory(std::move(parallelCommandFactory)) {}

std::shared_ptr<MacroCommand> CustomMacroCommandsFactory::Create(MacroCommandType type) {
    switch (type) {
        case MacroCommandType::Sequence:
            if (_sequenceCommandFactory) return _sequenceCommandFactory->Create();
            break;
        case MacroCommandType::Parallel:
            if (_parallelCommandFactory) return _parallelCommandFactory->Create();
            break;
    }
    engine::Log::Error("CustomMacroCommandsFactory: no factory for macro command type {}", static_cast<int>(type));
    return nullptr;
}

}  // namespace Orvik::Core::Platform::Commands

#include "framework/commands/ActionCommandFactory.h"
#include "framework/commands/ParallelCommandFactory.h"
#include "framework/commands/SequenceCommandFactory.h"

namespace Orvik::Core::Platform::Commands {

std::shared_ptr<ActionCommand> ActionCommand::Factory::Create(Action action) {
    return std::make_shared<ActionCommand>(std::move(action));
}

std::shared_ptr<SequenceCommand> SequenceCommand::Factory::Create() { return std::make_shared<SequenceCommand>(); }

std::shared_ptr<ParallelCommand> ParallelCommand::Factory::Create() { return std::make_shared<ParallelCommand>(); }

}  // namespace Orvik::Core::Platform::Commands

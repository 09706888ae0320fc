#pragma once

#include "framework/commands/SequenceCommand.h"

#include "engine/di/Factory.h"

namespace Orvik::Core::Platform::Commands {

class SequenceCommand::Factory : public engine::Factory<SequenceCommand> {};

}  // namespace Orvik::Core::Platform::Commands

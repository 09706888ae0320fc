#pragma once

#include "framework/commands/ParallelCommand.h"

#include "engine/di/Factory.h"

namespace Orvik::Core::Platform::Commands {

class ParallelCommand::Factory : public engine::Factory<ParallelCommand> {};

}  // namespace Orvik::Core::Platform::Commands

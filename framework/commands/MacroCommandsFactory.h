#pragma once

#include "framework/commands/MacroCommand.h"
#include "framework/commands/MacroCommandType.h"

#include "engine/di/Factory.h"

namespace Orvik::Core::Platform::Commands {

// Makes a new, empty macro command of the given type. Bound as
//   container.BindFactory<MacroCommandsFactory>().FromFactory<CustomMacroCommandsFactory>();
class MacroCommandsFactory : public engine::Factory<MacroCommand, MacroCommandType> {};

}  // namespace Orvik::Core::Platform::Commands

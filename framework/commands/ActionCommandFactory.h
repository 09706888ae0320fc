#pragma once

#include "framework/commands/ActionCommand.h"

#include "engine/di/Factory.h"

namespace Orvik::Core::Platform::Commands {

// Makes action commands through the container (bind with BindFactory<ActionCommand::Factory>()).
class ActionCommand::Factory : public engine::Factory<ActionCommand, ActionCommand::Action> {};

}  // namespace Orvik::Core::Platform::Commands

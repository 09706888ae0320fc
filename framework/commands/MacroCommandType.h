#pragma once

namespace Orvik::Core::Platform::Commands {

enum class MacroCommandType { Sequence = 0, Parallel = 1 };

}  // namespace Orvik::Core::Platform::Commands

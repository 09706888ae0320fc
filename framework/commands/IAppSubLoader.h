#pragma once

#include "framework/commands/AbstractCommand.h"

#include "engine/motion/reactive/ReactiveProperty.h"

#include <memory>

namespace Orvik::Core::Platform::Interfaces {

// A loader that runs after the loading steps, with its own progress (0 to 1).
class IAppSubLoader {
public:
    virtual ~IAppSubLoader() = default;
    virtual engine::rx::ReactiveProperty<float>& LoadingProgress() = 0;
    // Null when the sub-loader has nothing to do.
    virtual std::shared_ptr<Platform::Commands::AbstractCommand> GetLoader() = 0;
};

}  // namespace Orvik::Core::Platform::Interfaces

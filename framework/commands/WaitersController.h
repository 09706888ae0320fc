#pragma once

#include "framework/commands/IWaiter.h"
#include "framework/commands/IWaitersController.h"
#include "framework/commands/MacroCommand.h"
#include "framework/commands/MacroCommandsFactory.h"

#include "engine/di/IInitializable.h"
#include "engine/di/TypeList.h"

#include <memory>
#include <vector>

namespace engine {
class Container;
}

namespace Orvik::Core::Loading::Waiting {

// Turns every bound loading step into one sequence command, ascending by Order.
class WaitersController : public Platform::Interfaces::IWaitersController, public engine::IInitializable {
public:
    using Interfaces = engine::TypeList<Platform::Interfaces::IWaitersController, engine::IInitializable>;
    static constexpr const char* AUTO_START_WAITERS_ID = "AutoStartWaiters";

    bool AutoStart = true;
    std::vector<std::shared_ptr<Platform::Interfaces::IWaiter>> Waiters;
    std::shared_ptr<Platform::Commands::MacroCommandsFactory> MacroCommandsFactory;

    // Fills AutoStart (the bool bound under AUTO_START_WAITERS_ID, if any), Waiters (every
    // bound IWaiter) and MacroCommandsFactory.
    void Inject(engine::Container& container);
    // Called once injection is done: with AutoStart it builds the sequence (without running it).
    void Init();
    void Initialize() override { Init(); }
    std::shared_ptr<Platform::Commands::AbstractCommand> GetWaitersLoader() override;

private:
    std::shared_ptr<Platform::Commands::AbstractCommand> CreateWaitersLoader();

    std::shared_ptr<Platform::Commands::MacroCommand> m_waitersLoader;
};

}  // namespace Orvik::Core::Loading::Waiting

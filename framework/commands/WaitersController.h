#pragma once

#include "framework/commands/IWaiter.h"
#include "framework/commands/IWaitersController.h"
#include "framework/commands/MacroCommand.h"
#include "framework/commands/MacroCommandsFactory.h"

#include <memory>
#include <vector>

namespace Orvik::Core::Loading::Waiting {

// Turns every bound loading step into one sequence command, ascending by Order.
class WaitersController : public Platform::Interfaces::IWaitersController {
public:
    static constexpr const char* AUTO_START_WAITERS_ID = "AutoStartWaiters";

    bool AutoStart = true;
    std::vector<std::shared_ptr<Platform::Interfaces::IWaiter>> Waiters;
    std::shared_ptr<Platform::Commands::MacroCommandsFactory> MacroCommandsFactory;

    // Called once injection is done: with AutoStart it builds the sequence (without running it).
    void Init();
    std::shared_ptr<Platform::Commands::AbstractCommand> GetWaitersLoader() override;

private:
    std::shared_ptr<Platform::Commands::AbstractCommand> CreateWaitersLoader();

    std::shared_ptr<Platform::Commands::MacroCommand> m_waitersLoader;
};

}  // namespace Orvik::Core::Loading::Waiting

#include "framework/commands/WaitersController.h"

#include "framework/commands/OrderExtension.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"

namespace Orvik::Core::Loading::Waiting {

void WaitersController::Inject(engine::Container& container) {
    if (auto autoStart = container.TryResolve<bool>(AUTO_START_WAITERS_ID)) AutoStart = *autoStart;
    Waiters = container.ResolveAll<Platform::Interfaces::IWaiter>();
    MacroCommandsFactory = container.TryResolve<Platform::Commands::MacroCommandsFactory>();
}

void WaitersController::Init() {
    if (AutoStart) CreateWaitersLoader();
}

std::shared_ptr<Platform::Commands::AbstractCommand> WaitersController::GetWaitersLoader() {
    if (m_waitersLoader) {
        engine::Log::Info("Return existing waiter");
        return m_waitersLoader;
    }
    return CreateWaitersLoader();
}

std::shared_ptr<Platform::Commands::AbstractCommand> WaitersController::CreateWaitersLoader() {
    if (m_waitersLoader) return m_waitersLoader;
    if (!MacroCommandsFactory) {
        engine::Log::Error("WaitersController: no macro command factory; the loading steps cannot be built");
        return nullptr;
    }
    auto sequence = MacroCommandsFactory->Create(Platform::Commands::MacroCommandType::Sequence);
    if (!sequence) {
        engine::Log::Error("WaitersController: the macro command factory made no sequence");
        return nullptr;
    }
    Utils::OrderExtension::SortByOrder(Waiters);
    for (const auto& waiter : Waiters) {
        if (!waiter) continue;
        if (auto command = waiter->GetWaiter()) sequence->Add(command);
    }
    m_waitersLoader = sequence;
    return m_waitersLoader;
}

}  // namespace Orvik::Core::Loading::Waiting

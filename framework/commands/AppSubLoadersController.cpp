#include "framework/commands/AppSubLoadersController.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"

namespace Orvik::Modules::Core::Loading {

using Orvik::Core::Platform::Commands::MacroCommandType;

AppSubLoadersController::~AppSubLoadersController() { Dispose(); }

void AppSubLoadersController::Inject(engine::Container& container) {
    MacroCommandsFactory = container.TryResolve<Orvik::Core::Platform::Commands::MacroCommandsFactory>();
    AppSubLoaders = container.ResolveAll<Orvik::Core::Platform::Interfaces::IAppSubLoader>();
}

std::shared_ptr<Orvik::Core::Platform::Commands::AbstractCommand> AppSubLoadersController::GetLoader() {
    if (!MacroCommandsFactory) {
        engine::Log::Error("AppSubLoadersController: no macro command factory; the sub-loaders cannot be built");
        return nullptr;
    }
    auto parallel = MacroCommandsFactory->Create(MacroCommandType::Parallel);
    if (!parallel) return nullptr;
    for (const auto& subLoader : AppSubLoaders) {
        if (!subLoader) continue;
        auto command = subLoader->GetLoader();
        if (!command) continue;
        parallel->Add(command);
        m_progresses.push_back(&subLoader->LoadingProgress());
        m_disposables.push_back(subLoader->LoadingProgress().AsObservable().Subscribe([this](const float&) {
            UpdateProgress();
        }));
    }
    return parallel;
}

void AppSubLoadersController::UpdateProgress() {
    if (m_progresses.empty()) return;
    float total = 0.f;
    const float count = static_cast<float>(m_progresses.size());
    for (const auto* progress : m_progresses) total += progress->Value() / count;
    LoadingProgress.SetValue(total);
}

void AppSubLoadersController::Dispose() {
    for (auto& disposable : m_disposables) disposable.Dispose();
    m_disposables.clear();
    m_progresses.clear();
}

}  // namespace Orvik::Modules::Core::Loading

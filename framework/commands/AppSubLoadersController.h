#pragma once

#include "framework/commands/IAppSubLoader.h"
#include "framework/commands/MacroCommandsFactory.h"

#include "engine/di/IDisposable.h"
#include "engine/di/TypeList.h"
#include "engine/motion/reactive/Disposable.h"
#include "engine/motion/reactive/ReactiveProperty.h"

#include <memory>
#include <vector>

namespace engine {
class Container;
}

namespace Orvik::Modules::Core::Loading {

// Turns every bound sub-loader into one parallel command; LoadingProgress is the mean of their
// progress values.
class AppSubLoadersController : public engine::IDisposable {
public:
    using Interfaces = engine::TypeList<engine::IDisposable>;

    std::shared_ptr<Orvik::Core::Platform::Commands::MacroCommandsFactory> MacroCommandsFactory;
    std::vector<std::shared_ptr<Orvik::Core::Platform::Interfaces::IAppSubLoader>> AppSubLoaders;
    engine::rx::ReactiveProperty<float> LoadingProgress{0.f};

    ~AppSubLoadersController() override;

    void Inject(engine::Container& container);
    std::shared_ptr<Orvik::Core::Platform::Commands::AbstractCommand> GetLoader();
    // Ends the progress subscriptions.
    void Dispose() override;

private:
    void UpdateProgress();

    std::vector<engine::rx::Disposable> m_disposables;
    std::vector<engine::rx::ReactiveProperty<float>*> m_progresses;
};

}  // namespace Orvik::Modules::Core::Loading

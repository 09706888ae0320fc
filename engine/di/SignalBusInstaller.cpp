/*
 * Gives a container its own SignalBus, linked to the bus its parent resolves, if there is one.
 * Only a local binding counts as already installed, so a parent's bus does not block a new one.
 */
#include "engine/di/SignalBusInstaller.h"

#include "engine/di/Container.h"

namespace engine {

void SignalBusInstaller::Install(Container& container) {
    if (container.HasLocalBinding<SignalBus>()) {
        Log::Warning("SignalBus is already installed in this container");
        return;
    }
    Container* parent = container.Parent();
    auto parentBus = parent ? parent->TryResolve<SignalBus>() : nullptr;
    container.Bind<SignalBus>().FromInstance(std::make_shared<SignalBus>(std::move(parentBus))).AsSingle();
}

}  // namespace engine

#pragma once

namespace engine {

class Container;

// Binds a SignalBus in the container (single). In a scene container the new bus forwards the
// signals it does not declare to the parent's bus.
class SignalBusInstaller {
public:
    static void Install(Container& container);
};

}  // namespace engine

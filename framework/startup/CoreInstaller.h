#pragma once

#include "engine/di/Installer.h"

namespace Orvik::Core::Installers {

// Binds the framework's defaults: signal bus, command factories, storage, the ad simulator and
// its gate, the no-op analytics and the ad-start signal.
class CoreInstaller : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
    // Initialises the on-device developer options console; nothing in this build calls it.
    static void InitDebug();
};

}  // namespace Orvik::Core::Installers

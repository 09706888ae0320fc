#pragma once

#include "engine/di/MonoInstaller.h"

namespace IDFA::Scripts::Installers {

// Module installer of the tracking permission (Resources "Installers/IdfaInstaller"): on
// iPhone it binds the controller, the prompt stand-in and the step -90; elsewhere nothing.
class IdfaInstaller : public engine::MonoInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace IDFA::Scripts::Installers

#pragma once

#include "engine/di/MonoInstaller.h"

#include <string>

namespace Orvik::Analytics::Appsflyer::Installers {

// Binds the attribution start-up manager from its template (made when the container starts)
// to its class and its interfaces.
class AppsflyerInstaller : public engine::MonoInstaller {
public:
    void Fields(engine::FieldVisitor& v) override;
    void InstallBindings(engine::Container& container) override;

    std::string m_prefab;
};

}  // namespace Orvik::Analytics::Appsflyer::Installers

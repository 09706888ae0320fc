#pragma once

#include "engine/di/MonoInstaller.h"

#include <string>

namespace Orvik::Analytics::Facebook::Installers {

// Binds the social-network start-up manager from its template (made when the container starts).
class FacebookInstaller : public engine::MonoInstaller {
public:
    void Fields(engine::FieldVisitor& v) override;
    void InstallBindings(engine::Container& container) override;

    std::string m_prefab;
};

}  // namespace Orvik::Analytics::Facebook::Installers

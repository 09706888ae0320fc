#pragma once

#include "engine/di/MonoInstaller.h"
#include "framework/commands/IOrder.h"

#include <string>
#include <vector>

namespace Orvik::Core {

// Module installer of the ads-analytics module (Resources "Installers/OrvikAdsInstaller"): puts
// the hub in place of the no-op analytics, binds the analytics SDK stand-ins and the sink
// templates it lists, each made when the container starts.
class OrvikAdsInstaller : public engine::MonoInstaller, public Platform::Interfaces::IOrder {
public:
    int Order() const override { return -100; }
    void Fields(engine::FieldVisitor& v) override;
    void InstallBindings(engine::Container& container) override;

    std::vector<std::string> m_analyticsPrefabs;
};

}  // namespace Orvik::Core

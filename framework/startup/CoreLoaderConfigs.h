#pragma once

#include "engine/di/ScriptableObjectInstaller.h"
#include "framework/commands/IOrder.h"

#include <string>
#include <vector>

namespace engine {
class MonoInstaller;
}

namespace Orvik::Modules::Core::Loading {

// The loader's settings asset: the module installer templates the project context installs.
class CoreLoaderConfigs : public engine::ScriptableObjectInstaller, public Orvik::Core::Platform::Interfaces::IOrder {
public:
    static constexpr const char* kResourceName = "CoreLoaderConfigs";

    // The settings asset named "CoreLoaderConfigs" from the resources; null (logged) if missing.
    static CoreLoaderConfigs* Load();

    int Order() const override { return -100; }
    void Fields(engine::FieldVisitor& v) override;
    void InstallBindings(engine::Container& container) override;

    // The installer component on each listed template's root; missing ones are logged and skipped.
    std::vector<engine::MonoInstaller*> PrefabInstallers() const;
    const std::vector<std::string>& PrefabInstallerPaths() const { return m_prefabInstallers; }

    std::vector<std::string> m_prefabInstallers;
};

}  // namespace Orvik::Modules::Core::Loading

/*
 * Loads the loader's settings asset and turns its stored template paths into installer components.
 * CoreLoadingInstaller calls Load and PrefabInstallers before the project context installs
 * anything, and the binding made here later tells CoreLoader that the settings are present.
 */
#include "framework/startup/CoreLoaderConfigs.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/Resources.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"

namespace Orvik::Modules::Core::Loading {

CoreLoaderConfigs* CoreLoaderConfigs::Load() { return engine::Resources::Load<CoreLoaderConfigs>(kResourceName); }

void CoreLoaderConfigs::Fields(engine::FieldVisitor& v) { v.Field("m_prefabInstallers", m_prefabInstallers); }

void CoreLoaderConfigs::InstallBindings(engine::Container& container) {
    // The asset belongs to the resource cache; the container only refers to it.
    container.BindInstance(this);
}

std::vector<engine::MonoInstaller*> CoreLoaderConfigs::PrefabInstallers() const {
    std::vector<engine::MonoInstaller*> out;
    for (const auto& path : m_prefabInstallers) {
        // Keeps the listed order but may return fewer entries than there are paths: of three paths
        // with the second unloadable, the first and third remain.
        if (auto* installer = engine::ProjectContext::LoadInstallerTemplate(path)) out.push_back(installer);
    }
    return out;
}

}  // namespace Orvik::Modules::Core::Loading

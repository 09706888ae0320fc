#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/Container.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class MonoInstaller;
class Scene;

// The context of one scene. Registered as "SceneContext" with execution order -10000 (see
// RegisterDiTypes), so its Awake runs before every other Awake of the scene. There it creates
// the scene container (parent: the project context, created now if need be), runs the listed
// MonoInstallers, copies each installer template under its own object and runs theirs, injects
// every component of the scene that has not had its Awake (the copies then get their Awakes),
// and starts the container (non-lazy objects, Initialize). The rest of the scene wakes after
// that. The container is disposed when the context is destroyed (with its scene).
class SceneContext : public Component {
public:
    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnDestroy() override;

    // Null before Awake.
    Container* GetContainer() const { return container_.get(); }
    // The context of a scene; null when it has none (or it has not woken yet).
    static SceneContext* ForScene(const Scene& scene);

    // Editor data, also settable from code before Awake.
    void SetMonoInstallers(std::vector<Ref<MonoInstaller>> installers) { monoInstallers_ = std::move(installers); }
    void SetInstallerTemplates(std::vector<std::string> paths) { installerTemplates_ = std::move(paths); }

private:
    void InstallAndInject(Scene* scene);

    std::vector<Ref<MonoInstaller>> monoInstallers_;
    std::vector<std::string> installerTemplates_;
    std::unique_ptr<Container> container_;
};

}  // namespace engine

#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Container.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Installer;
class MonoInstaller;
class ScriptableObjectInstaller;

// The project-wide context: one container for the whole run, surviving scene changes, parent of
// every scene container. Created by the first Instance() call (a SceneContext's Awake makes that
// call), which installs it:
//   1. the pre-install hooks, in the order they were added (they edit the three lists below);
//   2. the plain installers, in list order;
//   3. the settings-asset installers, in list order;
//   4. each installer template is copied under the context's object (kept in the
//      DontDestroyOnLoad scene) and its MonoInstallers run;
//   5. the copies' other components are injected, and get their Awakes;
//   6. the container starts (non-lazy objects, then Initialize).
// So an object the context makes is injected, then awoken, then initialized. The container does
// not order the lists: the pre-install hooks do.
class ProjectContext {
public:
    using PreInstallHook = std::function<void(ProjectContext&)>;

    static ProjectContext& Instance();
    static bool HasInstance();
    // Disposes the context, destroys its objects and forgets the pre-install hooks. Also done
    // when the engine shuts down.
    static void Reset();
    // Runs before the context installs; ignored (with an error) once it has been created.
    static void AddPreInstallHook(PreInstallHook hook);

    // The installer component on a template's root (Resources::LoadTemplate); null, with an
    // error, when the template cannot be loaded or has none.
    static MonoInstaller* LoadInstallerTemplate(const std::string& path);

    Container& GetContainer() { return container_; }
    // The object the installer templates and the container's template instances live under.
    GameObject* Root() const { return root_.Get(); }

    const std::vector<std::shared_ptr<Installer>>& NormalInstallers() const { return normalInstallers_; }
    void SetNormalInstallers(std::vector<std::shared_ptr<Installer>> installers);
    // Assets owned by the resource cache.
    const std::vector<ScriptableObjectInstaller*>& ScriptableObjectInstallers() const { return assetInstallers_; }
    void SetScriptableObjectInstallers(std::vector<ScriptableObjectInstaller*> installers);
    // Installer components of loaded templates (prototypes); each entry's own object is copied.
    const std::vector<MonoInstaller*>& InstallerTemplates() const { return installerTemplates_; }
    void SetInstallerTemplates(std::vector<MonoInstaller*> installers);

    ~ProjectContext();
    ProjectContext(const ProjectContext&) = delete;
    ProjectContext& operator=(const ProjectContext&) = delete;

private:
    ProjectContext() = default;
    void Install();
    void InstallAndInject();

    Container container_;
    Ref<GameObject> root_;
    std::vector<std::shared_ptr<Installer>> normalInstallers_;
    std::vector<ScriptableObjectInstaller*> assetInstallers_;
    std::vector<MonoInstaller*> installerTemplates_;
    bool installing_ = false;
};

}  // namespace engine

/*
 * Creates the project-wide container on first use, fills it from the registered installers and
 * tears it down on Reset. Installation runs in a fixed order: pre-install hooks, plain installers,
 * asset installers, installer templates copied under a root object, then injection of the copies'
 * remaining components. Awakes are held back during all of this, and the container starts only
 * once they have run. The hooks are the place to set the installer lists, because Instance
 * installs before it returns the context.
 */
#include "engine/di/ProjectContext.h"

#include "engine/core/EngineState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Subscription.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/di/Installer.h"
#include "engine/di/InstallerRunner.h"
#include "engine/di/MonoInstaller.h"
#include "engine/di/ProjectContextState.h"
#include "engine/di/ScriptableObjectInstaller.h"

#include <exception>

namespace engine {
namespace {

ProjectContextState& S() { return *EngineState::Current().project; }

}  // namespace

ProjectContext& ProjectContext::Instance() {
    auto& s = S();
    if (s.instance) return *s.instance;
    s.instance.reset(new ProjectContext());
    // Published before installing, so an installer that asks for the context gets this one.
    ProjectContext& context = *s.instance;
    context.Install();
    return context;
}

bool ProjectContext::HasInstance() { return S().instance != nullptr; }

void ProjectContext::Reset() {
    auto& s = S();
    s.hooks.clear();
    // Moved out first, so HasInstance already answers false while the container disposes its
    // objects.
    auto context = std::move(s.instance);
    if (!context) return;
    // Disposed before the root is destroyed, so Dispose calls can still use objects that live
    // under it.
    context->container_.Dispose();
    if (GameObject* root = context->root_.Get()) Lifecycle::DestroyImmediate(*root);
}

void ProjectContext::AddPreInstallHook(PreInstallHook hook) {
    auto& s = S();
    if (s.instance) {
        Log::Error("A pre-install hook was added after the project context was created; it will not run");
        return;
    }
    if (!hook) return;
    s.hooks.push_back(std::move(hook));
}

MonoInstaller* ProjectContext::LoadInstallerTemplate(const std::string& path) {
    const GameObject* prototype = Resources::LoadTemplate(path);
    if (!prototype) return nullptr;
    // This is the component on the loaded prototype, not a copy; InstallAndInject instantiates its
    // object and runs the copy's installers.
    auto* installer = prototype->GetComponent<MonoInstaller>();
    if (!installer) Log::Error("Template '{}' has no installer on its root", path);
    return installer;
}

ProjectContext::~ProjectContext() = default;

void ProjectContext::SetNormalInstallers(std::vector<std::shared_ptr<Installer>> installers) {
    if (installing_) Log::Warning("The project context's installers were changed while it installs");
    normalInstallers_ = std::move(installers);
}

void ProjectContext::SetScriptableObjectInstallers(std::vector<ScriptableObjectInstaller*> installers) {
    if (installing_) Log::Warning("The project context's installers were changed while it installs");
    assetInstallers_ = std::move(installers);
}

void ProjectContext::SetInstallerTemplates(std::vector<MonoInstaller*> installers) {
    if (installing_) Log::Warning("The project context's installers were changed while it installs");
    installerTemplates_ = std::move(installers);
}

// InstallAndInject is a separate function because the end of its scope releases the suspension,
// which has to happen before Start.
void ProjectContext::Install() {
    InstallAndInject();
    // The copies have had their Awakes by now; objects the start makes get theirs at once.
    container_.Start();
}

void ProjectContext::InstallAndInject() {
    // Awakes of the objects made here wait until everything is installed and injected.
    LifecycleSuspension suspension;

    auto hooks = S().hooks;
    for (auto& hook : hooks) {
        try {
            hook(*this);
        } catch (const std::exception& e) {
            Log::Error("Project context pre-install hook failed: {}", e.what());
        }
    }

    // Raised after the hooks, so they can set the installer lists without the warning.
    installing_ = true;
    GameObject* root = SceneManager::DontDestroyOnLoadScene().CreateGameObject("ProjectContext");
    root_ = Ref<GameObject>(root);
    container_.SetDefaultParent(&root->GetTransform());

    auto normal = normalInstallers_;
    for (auto& installer : normal) {
        if (!installer) {
            Log::Error("The project context lists a null installer");
            continue;
        }
        InstallerRunner::Run(container_, *installer);
    }
    // Each list is copied just before its loop, so a plain installer can still replace this one,
    // while a change made during the loop has no effect on it.
    auto assets = assetInstallers_;
    for (auto* installer : assets) {
        if (!installer) {
            Log::Error("The project context lists a null settings installer");
            continue;
        }
        InstallerRunner::Run(container_, *installer);
    }
    auto templates = installerTemplates_;
    std::vector<Ref<GameObject>> copies;
    for (auto* installer : templates) {
        if (!installer) {
            Log::Error("The project context lists a null installer template");
            continue;
        }
        GameObject* copy = engine::Instantiate(installer->GetGameObject(), &root->GetTransform());
        if (!copy) continue;
        copies.emplace_back(copy);
        InstallerRunner::RunAll(container_, *copy);
    }
    installing_ = false;

    // Waits until every template has installed: a component in the first copy may need a binding
    // that the last copy's installer adds.
    for (auto& copy : copies) {
        if (GameObject* object = copy.Get()) InstallerRunner::InjectNotAwake(container_, *object);
    }
}

}  // namespace engine

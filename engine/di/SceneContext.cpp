/*
 * Builds a scene's container in Awake and disposes it in OnDestroy. Awake enters the context in a
 * process-wide list, which ForScene searches, and only then installs, injects and starts the
 * container. Entries whose object has gone read as null, so lookups skip them and later changes to
 * the list prune them.
 */
#include "engine/di/SceneContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Instantiate.h"
#include "engine/di/InstallerRunner.h"
#include "engine/di/MonoInstaller.h"
#include "engine/di/ProjectContext.h"

#include <algorithm>

namespace engine {
namespace {

// Allocated once and never freed, so a context destroyed during static teardown can still reach
// the list.
std::vector<Ref<SceneContext>>& Contexts() {
    static auto* contexts = new std::vector<Ref<SceneContext>>();
    return *contexts;
}

}  // namespace

void SceneContext::Fields(FieldVisitor& visitor) {
    visitor.Field("m_monoInstallers", monoInstallers_);
    visitor.Field("m_installerTemplates", installerTemplates_);
}

SceneContext* SceneContext::ForScene(const Scene& scene) {
    for (auto& ref : Contexts()) {
        SceneContext* context = ref.Get();
        if (context && context->container_ && context->GetGameObject().GetScene() == &scene) return context;
    }
    return nullptr;
}

void SceneContext::Awake() {
    if (container_) return;
    Scene* scene = GetGameObject().GetScene();
    // An ignored duplicate keeps a null container, so OnDestroy has nothing to dispose for it.
    if (scene && ForScene(*scene)) {
        Log::Error("Scene '{}' has a second SceneContext (on '{}'); it is ignored", scene->Name(), Name());
        return;
    }
    Container& parent = ProjectContext::Instance().GetContainer();
    container_ = std::make_unique<Container>(&parent);
    container_->SetDefaultScene(scene);
    std::erase_if(Contexts(), [](const Ref<SceneContext>& ref) { return !ref; });
    // Listed before installing, so ForScene already finds this context while its installers run.
    Contexts().emplace_back(this);

    InstallAndInject(scene);
    // The suspension inside InstallAndInject ends when that call returns, so the objects it held
    // back wake before Start.
    container_->Start();
}

void SceneContext::InstallAndInject(Scene* scene) {
    // Objects the installers make wake once the scene is injected.
    LifecycleSuspension suspension;
    // Iterates over a copy, so an installer that changes the member list cannot invalidate the
    // loop.
    auto installers = monoInstallers_;
    for (auto& ref : installers) {
        if (MonoInstaller* installer = ref.Get()) InstallerRunner::Run(*container_, *installer);
        else Log::Error("SceneContext on '{}' lists a missing installer", Name());
    }
    for (auto& path : installerTemplates_) {
        GameObject* copy = engine::Instantiate(path, &GetTransform());
        if (copy) InstallerRunner::RunAll(*container_, *copy);
    }
    if (scene) {
        for (auto* root : scene->GetRootGameObjects()) InstallerRunner::InjectNotAwake(*container_, *root);
    }
}

void SceneContext::OnDestroy() {
    if (container_) container_->Dispose();
    std::erase_if(Contexts(), [this](const Ref<SceneContext>& ref) { return !ref || ref.Get() == this; });
}

}  // namespace engine

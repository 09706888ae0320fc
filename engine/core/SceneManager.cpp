/*
 * Loads and unloads scenes, either at once or through a queue that ProcessOperations works off.
 * Build and Unload do the real work for both routes and share the per-engine state returned by
 * S(). Destroying objects, building a scene and raising events all run outside code that may call
 * back in here, so lists are copied or moved out before they are walked. An operation's handle is
 * shared between the caller and the queue, and Finish marks it done and runs its callbacks.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/EngineState.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {

using Operation = SceneManagerState::Operation;

SceneManagerState& S() { return EngineState::Current().scenes; }

// Rounds of destroying what hooks made while a scene's objects went down.
constexpr int kMaxSceneTeardownRounds = 1000;

// Destroys every object of the scene, also those a hook makes while the others go down.
void DestroyAll(Scene& scene) {
    // Held as Refs because a hook run for one root may destroy another before its turn comes.
    std::vector<Ref<GameObject>> roots;
    for (auto* root : scene.GetRootGameObjects()) roots.emplace_back(root);
    for (auto& root : roots) {
        if (GameObject* object = root.Get()) Lifecycle::DestroyImmediate(*object);
    }
    for (int round = 0; !scene.Objects().empty(); ++round) {
        if (round == kMaxSceneTeardownRounds) {
            Log::Error("Unloading scene '{}': hooks kept making objects after {} rounds; {} are left", scene.Name(),
                       kMaxSceneTeardownRounds, scene.ObjectCount());
            break;
        }
        GameObject* any = scene.Objects().front().get();
        Lifecycle::DestroyImmediate(any->GetTransform().Root()->GetGameObject());
    }
}

}  // namespace

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (done_) {
        if (callback) callback();
        return;
    }
    callbacks_.push_back(std::move(callback));
}

void AsyncOperation::Finish() {
    // Marked done before the callbacks run, so a listener added from inside one is called at once.
    // The list is moved out first, so nothing changes it during the loop.
    done_ = true;
    progress_ = 1.f;
    auto callbacks = std::move(callbacks_);
    for (auto& cb : callbacks) {
        try {
            if (cb) cb();
        } catch (const std::exception& e) {
            Log::Error("Exception in scene operation callback: {}", e.what());
        }
    }
}

void SceneManager::SetBuildScenes(std::vector<BuildScene> scenes) { S().build = std::move(scenes); }
const std::vector<BuildScene>& SceneManager::BuildScenes() { return S().build; }
int SceneManager::SceneCountInBuildSettings() { return static_cast<int>(S().build.size()); }
void SceneManager::SetSceneBuilder(SceneBuilder builder) { S().builder = std::move(builder); }

Scene* SceneManager::Build(int buildIndex, LoadSceneMode mode) {
    auto& s = S();
    // Checked before anything is unloaded, so a bad index leaves the loaded scenes as they were.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(s.build.size())) {
        Log::Error("Scene with build index {} is not in the build list ({} scenes)", buildIndex, s.build.size());
        return nullptr;
    }
    if (mode == LoadSceneMode::Single) {
        // Unload erases from s.scenes, so the loop needs its own list of pointers.
        std::vector<Scene*> others;
        for (auto& sc : s.scenes) others.push_back(sc.get());
        for (auto* sc : others) Unload(*sc);
    }
    const BuildScene& entry = s.build[buildIndex];
    s.scenes.push_back(std::make_unique<Scene>(entry.name, buildIndex));
    Scene* scene = s.scenes.back().get();
    if (!s.active) s.active = scene;
    bool ok = true;
    {
        // Lives only while the builder runs and ends before the result is checked and SceneLoaded
        // is raised.
        LifecycleSuspension suspension;
        if (s.builder) {
            try {
                ok = s.builder(*scene, entry);
            } catch (const std::exception& e) {
                Log::Error("Scene '{}' failed to build: {}", entry.name, e.what());
                ok = false;
            }
        }
    }
    if (!ok) {
        Log::Error("Scene '{}' (build index {}) did not load", entry.name, buildIndex);
        // A failed scene goes through the normal unload, so SceneUnloaded is raised for it
        // although SceneLoaded never was. In Single mode the earlier scenes are already gone by
        // now.
        Unload(*scene);
        return nullptr;
    }
    if (mode == LoadSceneMode::Single) s.active = scene;
    SceneLoaded.Raise(scene, mode);
    return scene;
}

Scene* SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) { return Build(buildIndex, mode); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    // The index is not checked here; a bad one is logged when Build runs, and the operation still
    // finishes.
    S().operations.push_back({op, true, buildIndex, nullptr, mode});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    Scene* scene = GetSceneByBuildIndex(buildIndex);
    auto op = std::make_shared<AsyncOperation>();
    if (!scene) {
        Log::Error("Cannot unload scene with build index {}: it is not loaded", buildIndex);
        // Finished at once, so a caller waiting on the handle does not wait forever.
        op->Finish();
        return op;
    }
    S().operations.push_back({op, false, buildIndex, scene, LoadSceneMode::Additive});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    auto op = std::make_shared<AsyncOperation>();
    const auto loaded = LoadedScenes();
    if (std::find(loaded.begin(), loaded.end(), &scene) == loaded.end()) {
        Log::Error("Cannot unload scene '{}': it is not loaded", scene.Name());
        op->Finish();
        return op;
    }
    S().operations.push_back({op, false, scene.BuildIndex(), &scene, LoadSceneMode::Additive});
    return op;
}

void SceneManager::Unload(Scene& scene) {
    auto& s = S();
    auto it = std::find_if(s.scenes.begin(), s.scenes.end(), [&](auto& p) { return p.get() == &scene; });
    // Scenes not in the list are left alone, which includes the DontDestroyOnLoad scene.
    if (it == s.scenes.end()) return;
    // Cleared before the teardown, while valid_ is cleared after it: hooks run in between see a
    // scene that is valid but no longer loaded.
    scene.loaded_ = false;
    DestroyAll(scene);
    scene.valid_ = false;
    // Searched again because hooks in DestroyAll may have loaded or unloaded scenes and made `it`
    // stale. Taking ownership here keeps the scene alive until the SceneUnloaded listeners have
    // seen it.
    auto owned = std::move(*std::find_if(s.scenes.begin(), s.scenes.end(), [&](auto& p) { return p.get() == &scene; }));
    std::erase_if(s.scenes, [](auto& p) { return !p; });
    if (s.active == &scene) s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
    // Queued unloads of this scene now have nothing to do (and must not reach a freed scene).
    for (auto* list : {&s.operations, s.running}) {
        if (!list) continue;
        for (auto& op : *list) {
            if (op.scene == &scene) op.scene = nullptr;
        }
    }
    SceneUnloaded.Raise(owned.get());
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (auto& sc : S().scenes) {
        if (sc->BuildIndex() == buildIndex && sc->IsValid()) return sc.get();
    }
    return nullptr;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& sc : S().scenes) {
        if (sc->Name() == name) return sc.get();
    }
    return nullptr;
}

Scene* SceneManager::GetActiveScene() { return S().active; }
void SceneManager::SetActiveScene(Scene& scene) { S().active = &scene; }

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out;
    for (auto& sc : S().scenes) out.push_back(sc.get());
    return out;
}

Scene& SceneManager::CreateScene(const std::string& name) {
    auto& s = S();
    s.scenes.push_back(std::make_unique<Scene>(name, -1));
    if (!s.active) s.active = s.scenes.back().get();
    return *s.scenes.back();
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    Transform* root = object.GetTransform().Root();
    // Moves the whole tree from its root, so a child passed in brings its parents and siblings
    // along.
    Scene::MoveHierarchy(root->GetGameObject(), DontDestroyOnLoadScene());
}

Scene& SceneManager::DontDestroyOnLoadScene() {
    auto& s = S();
    // Made on first use and kept outside s.scenes, so a Single load does not unload it and
    // LoadedScenes does not list it.
    if (!s.dontDestroy) s.dontDestroy = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    return *s.dontDestroy;
}

void SceneManager::ProcessOperations() {
    auto& s = S();
    // A set `running` means this call came from inside a batch; new requests then stay queued for
    // a later call.
    if (s.operations.empty() || s.running) return;
    std::vector<Operation> ops;
    ops.swap(s.operations);
    // While this batch runs, an unload clears the scene from every entry of it, so an entry never
    // reaches a freed scene (nor a new one that took its address).
    s.running = &ops;
    std::vector<bool> ready(ops.size());
    for (size_t i = 0; i < ops.size(); ++i) {
        // Decided for the whole batch before any work starts. framesLeft_ begins at 2: the first
        // call brings it to 1 and shows progress 0.5, the second brings it to 0 and runs the
        // operation.
        ready[i] = --ops[i].op->framesLeft_ <= 0;
        if (!ready[i]) ops[i].op->progress_ = 0.5f;
    }
    for (size_t i = 0; i < ops.size(); ++i) {
        if (!ready[i]) continue;
        if (ops[i].load) {
            Build(ops[i].buildIndex, ops[i].mode);
        } else if (ops[i].scene) {
            Unload(*ops[i].scene);
        }
        // Reached also when Build failed or the scene was already unloaded, so done means over,
        // not successful.
        ops[i].op->Finish();
    }
    s.running = nullptr;
    std::vector<Operation> keep;
    for (size_t i = 0; i < ops.size(); ++i) {
        if (!ready[i]) keep.push_back(ops[i]);
    }
    // Waiting entries go in front of those queued during the batch, which keeps the order of the
    // requests.
    s.operations.insert(s.operations.begin(), keep.begin(), keep.end());
}

void SceneManager::Reset() {
    auto& s = S();
    std::vector<Scene*> scenes;
    for (auto& sc : s.scenes) scenes.push_back(sc.get());
    // Runs before the state is cleared, so hooks and SceneUnloaded listeners still find the build
    // list and the builder.
    for (auto* sc : scenes) Unload(*sc);
    if (s.dontDestroy) {
        DestroyAll(*s.dontDestroy);
        s.dontDestroy.reset();
    }
    s.operations.clear();
    s.active = nullptr;
    s.builder = nullptr;
    s.build.clear();
}

}  // namespace engine

/*
 * Runs the reset as a routine on a temporary object, which Restart creates and remembers in
 * Running. Start launches Run, and Run waits for the unload before the second wipe and for the
 * load before it activates the scene. At the end it sets done_ and destroys its own object.
 */
#include "ui/debug/GameSceneRestarter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PlayerPrefs.h"

#include <memory>

namespace {
engine::Ref<GameSceneRestarter>& Running() {
    static engine::Ref<GameSceneRestarter> running;
    return running;
}
}  // namespace

GameSceneRestarter* GameSceneRestarter::Restart() {
    // A call during a restart gets the one under way, so two resets never overlap. The done_ check
    // lets a new one begin even if the finished restarter is still referenced here.
    if (auto* running = Running().Get(); running && !running->done_) return running;
    engine::Scene& kept = engine::SceneManager::DontDestroyOnLoadScene();
    engine::GameObject* object = kept.CreateGameObject("GameSceneRestarter");
    auto* restarter = object->AddComponent<GameSceneRestarter>();
    Running() = engine::Ref(restarter);
    return restarter;
}

void GameSceneRestarter::Start() { StartRoutine(Run()); }

engine::Routine GameSceneRestarter::Run() {
    engine::PlayerPrefs::DeleteAll();
    if (engine::SceneManager::GetSceneByBuildIndex(GAME_SCENE_BUILD_INDEX)) {
        auto unload = engine::SceneManager::UnloadSceneAsync(GAME_SCENE_BUILD_INDEX);
        // With no unload operation there is nothing to wait for, and the second wipe and the load
        // still go ahead.
        if (unload) {
            auto unloaded = [unload] { return unload->IsDone(); };
            co_await engine::Until{unloaded};
        }
    }
    // What the game scene's services wrote while they were destroyed is old data too.
    engine::PlayerPrefs::DeleteAll();
    // Additive loading keeps the other loaded scenes in place.
    auto load = engine::SceneManager::LoadSceneAsync(GAME_SCENE_BUILD_INDEX, engine::LoadSceneMode::Additive);
    if (!load) {
        engine::Log::Error("The game scene (build index {}) did not load again after the reset", GAME_SCENE_BUILD_INDEX);
    } else {
        auto loaded = [load] { return load->IsDone(); };
        co_await engine::Until{loaded};
        if (auto* game = engine::SceneManager::GetSceneByBuildIndex(GAME_SCENE_BUILD_INDEX)) {
            engine::SceneManager::SetActiveScene(*game);
        }
        engine::Log::Info("Saved data wiped; the game scene started again");
    }
    // This is reached after a failed load too, so IsDone tells that the attempt has ended, not
    // that the game scene is up.
    done_ = true;
    engine::Lifecycle::Destroy(GetGameObject());
}

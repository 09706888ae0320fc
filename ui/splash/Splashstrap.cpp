/*
 * Runs the start splash while the game scene loads beside it. Start launches the load, a timed
 * progress bar and two routines. LoadWatcher sets _scenesLoaded and the bar's end sets isEnded;
 * HideWatcher waits for both flags, so the splash lasts at least as long as the bar, then fades
 * out and raises OnGameSceneLoad.
 */
#include "ui/splash/Splashstrap.h"

#include "game_data/remote_options/RemoteConfigManager.h"
#include "gameplay/IsDeviceWeakChecker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"
#include "engine/motion/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

#include <memory>

void Splashstrap::Fields(engine::FieldVisitor& v) {
    v.Field("_canvas", _canvas);
    v.Field("_group", _group);
    v.Field("_slider", _slider);
}

void Splashstrap::Start() {
    // Made here, the game's remote options start their fetch.
    Managers::RemoteConfigManager::Instance().PreInit();
    engine::Time::SetTargetFrameRate(TargetFrameRate(IsDeviceWeakChecker::IsDeviceWeak()));
    async = engine::SceneManager::LoadSceneAsync(GAME_SCENE_BUILD_INDEX, engine::LoadSceneMode::Additive);
    // With no load operation IsGameSceneLoaded stays false, so neither watcher gets past its first
    // wait.
    if (!async) engine::Log::Error("Splashstrap: the game scene (build index {}) does not load; the splash stays", GAME_SCENE_BUILD_INDEX);
    StartRoutine(LoadWatcher());
    StartRoutine(HideWatcher());

    engine::Ref<Splashstrap> self(this);
    engine::Ref<engine::ui::Slider> slider = _slider;
    // Shared by both tween callbacks, since they run after Start has returned. The bar shows
    // elapsed time, not load progress, and without a slider it still runs to its end and sets
    // isEnded.
    auto value = std::make_shared<float>(0.f);
    engine::TweenManager::To([value] { return *value; },
                             [value, slider](float v) {
                                 *value = v;
                                 if (auto* s = slider.Get()) s->SetValue(v);
                             },
                             BAR_END_VALUE, BAR_DURATION_SEC)
        .OnComplete([self] {
            if (auto* splash = self.Get()) splash->isEnded = true;
        })
        .SetTarget(this);
}

bool Splashstrap::IsGameSceneLoaded() const { return async && async->IsDone(); }

engine::Routine Splashstrap::LoadWatcher() {
    auto loaded = [this] { return IsGameSceneLoaded(); };
    co_await engine::Until{loaded};
    // Set before the scene is made active, but HideWatcher sees it only when it next resumes.
    _scenesLoaded = true;
    // The start scene stays loaded: what the game makes at run time belongs in the game scene.
    if (auto* game = engine::SceneManager::GetSceneByBuildIndex(GAME_SCENE_BUILD_INDEX)) engine::SceneManager::SetActiveScene(*game);
}

engine::Routine Splashstrap::HideWatcher() {
    while (!(_scenesLoaded && isEnded)) co_await engine::NextFrame{};
    if (auto* group = _group.Get()) {
        // The flag is shared with the tween's completion callback, which lets this routine wait
        // for the fade to finish.
        auto faded = std::make_shared<bool>(false);
        engine::Ref<engine::ui::CanvasGroup> target(group);
        // Starts from the group's present alpha, so a group that is already half clear does not
        // jump back to full.
        engine::TweenManager::To([target] { return target ? target->Alpha() : 0.f; },
                                 [target](float a) {
                                     if (auto* g = target.Get()) g->SetAlpha(a);
                                 },
                                 0.f, FADE_DURATION_SEC)
            .OnComplete([faded] { *faded = true; })
            .SetTarget(this);
        auto fadeDone = [faded] { return *faded; };
        co_await engine::Until{fadeDone};
    } else {
        engine::Log::Error("Splashstrap on '{}' has no canvas group to fade; it ends without the fade", GetGameObject().Name());
    }
    if (auto* canvas = _canvas.Get()) canvas->GetGameObject().SetActive(false);
    // Set before the event, so listeners already find the splash done and its canvas off.
    m_done = true;
    OnGameSceneLoad.Raise();
}

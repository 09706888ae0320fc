/*
 * Takes the application from the start scene to the game scene while a loading screen covers the
 * work. Start launches two routines side by side: one shows the splash and then the bar, the other
 * runs the loading steps, then the sub-loaders, and hands over to LoadingComplete and
 * UnloadStartScene. A failed loading step is logged and passed over, while a missing service,
 * missing settings or an unusable game scene ends the chain through Stop. HideLoading is the
 * single place where loading is marked complete.
 */
#include "framework/startup/CoreLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/FieldVisitor.h"
#include "engine/di/Container.h"
#include "engine/render/AudioListener.h"
#include "framework/commands/AbstractCommand.h"
#include "framework/commands/AppSubLoadersController.h"
#include "framework/commands/IWaitersController.h"
#include "framework/commands/SequenceCommand.h"
#include "framework/startup/CoreLoaderConfigs.h"

namespace Orvik::Core::Loading {

using Modules::Core::Loading::LoadingLogoConfig;

void CoreLoader::Fields(engine::FieldVisitor& v) {
    v.Field("m_splashScreenController", m_splashScreenController);
    v.Field("m_loadingScreenController", m_loadingScreenController);
    v.Field("m_camera", m_camera);
    v.Field("m_loadingLogoConfig", m_loadingLogoConfig);
}

void CoreLoader::Inject(engine::Container& container) {
    m_waitersController = container.Resolve<Platform::Interfaces::IWaitersController>();
    m_appSubLoadersController = container.Resolve<Modules::Core::Loading::AppSubLoadersController>();
    // CoreLoaderConfigs binds itself when it is installed, so this binding tells whether the
    // settings asset reached the container. LoadApplication refuses to go on without it.
    composed_ = container.HasBinding<Modules::Core::Loading::CoreLoaderConfigs>();
}

bool CoreLoader::UseVantreoLoadings() const {
    const auto* config = m_loadingLogoConfig.Get();
    return config && config->UseVantreoLoadings();
}

void CoreLoader::SetUseVantreoLoadings(bool value) {
    if (auto* config = m_loadingLogoConfig.Get()) config->SetUseVantreoLoadings(value);
}

void CoreLoader::Start() {
    // A second loader destroys its own object and returns before it starts a routine, so the
    // loading steps are not run twice.
    if (s_instance && s_instance.Get() != this) {
        engine::Log::Info("A loader is already running; this one goes");
        engine::Lifecycle::Destroy(GetGameObject());
        return;
    }
    s_instance = this;
    // The object has to outlive the start scene, since the routine that unloads that scene and
    // then hides the screen runs on it.
    engine::SceneManager::DontDestroyOnLoad(GetGameObject());
    m_loadScreensCoroutine = StartRoutine(ShowLoadingScreenCoroutine());
    StartRoutine(LoadApplication());
}

void CoreLoader::OnDestroy() {
    // A duplicate destroyed by Start also gets here; the comparison keeps it from clearing the
    // running loader's registration.
    if (s_instance.Get() == this) s_instance.Reset();
}

void CoreLoader::ChangeProgress(float value) {
    if (m_loadingScreenController) m_loadingScreenController->ChangeProgress(value);
}

engine::Routine CoreLoader::ShowLoadingScreenCoroutine() {
    // The switch is read once, so the splash and the bar agree even if the setting changes while
    // the splash plays. The bar comes up only after the splash routine ends; progress reported
    // meanwhile is kept by the bar as its target.
    const bool branded = UseVantreoLoadings();
    if (branded && m_splashScreenController) co_await m_splashScreenController->Initialize();
    if (m_loadingScreenController) m_loadingScreenController->Initialize(branded);
}

engine::Routine CoreLoader::LoadApplication() {
    ChangeProgress(0.25f);
    if (!m_waitersController || !m_appSubLoadersController) {
        Stop(fmt::format("Loader '{}' was not injected: loading stops", Name()));
        co_return;
    }
    if (!composed_) {
        Stop(fmt::format("Resource '{}' is missing: the services are not composed and loading stops",
                         Modules::Core::Loading::CoreLoaderConfigs::kResourceName));
        co_return;
    }
    auto waiters = m_waitersController->GetWaitersLoader();
    if (waiters) {
        // Subscribed before Execute, so a sequence that finishes inside that call still reports
        // its failure.
        auto failure = waiters->Completed().Subscribe([](Platform::Commands::ICommand& sequence, bool success) {
            if (success) return;
            auto* steps = dynamic_cast<Platform::Commands::SequenceCommand*>(&sequence);
            const auto& failed = steps ? steps->FailedCommand() : nullptr;
            engine::Log::Error("Loading step {} failed; loading goes on", failed ? failed->ToString() : "(unknown)");
        });
        engine::Log::Info("Loading steps started");
        waiters->Execute();
        auto stepsDone = [waiters] { return waiters->IsCompleted(); };
        co_await engine::Until{stepsDone};
        engine::Log::Info("Loading steps done");
    } else {
        engine::Log::Error("The loading steps could not be built; loading goes on without them");
    }

    ChangeProgress(0.55f);
    auto subLoaders = m_appSubLoadersController->GetLoader();
    // Maps the sub-loaders' own progress onto the last 45 percent of the bar: 0 gives 0.55, 0.5
    // gives 0.775 and 1 gives 1. The subscription precedes Execute so that early values move the
    // bar too.
    auto progress = m_appSubLoadersController->LoadingProgress.Subscribe(
        [this](const float& v) { ChangeProgress(0.55f + 0.45f * v); });
    if (subLoaders) {
        subLoaders->Execute();
        while (!subLoaders->IsCompleted()) co_await engine::NextFrame{};
    } else {
        engine::Log::Error("The sub-loaders could not be built; loading goes on without them");
    }
    m_appSubLoadersController->Dispose();
    // Ended before LoadingComplete sets the bar to 1, so no late sub-loader value can pull it
    // back.
    progress.Dispose();
    StartRoutine(LoadingComplete());
}

engine::Routine CoreLoader::LoadingComplete() {
    ChangeProgress(1.f);
    // With no start scene present there is nothing to switch away from, so loading ends here
    // without touching the game scene.
    if (!engine::SceneManager::GetSceneByBuildIndex(kStartSceneIndex)) {
        HideLoading();
        co_return;
    }
    if (engine::SceneManager::SceneCountInBuildSettings() <= 1) {
        Stop("The build holds only the start scene: the loading screen stays");
        co_return;
    }
    if (!engine::SceneManager::GetSceneByBuildIndex(kGameSceneIndex)) {
        engine::Log::Info("Loading the game scene");
        // Additive loading keeps the start scene in place until the game scene has been checked; a
        // failed load then still has the loading screen to stay on.
        auto op = engine::SceneManager::LoadSceneAsync(kGameSceneIndex, engine::LoadSceneMode::Additive);
        auto loaded = [op] { return op->IsDone(); };
        co_await engine::Until{loaded};
        auto* game = engine::SceneManager::GetSceneByBuildIndex(kGameSceneIndex);
        if (!game || !game->IsLoaded() || !game->IsValid()) {
            Stop("The game scene did not load: the loading screen stays");
            co_return;
        }
    }
    StartRoutine(UnloadStartScene());
}

engine::Routine CoreLoader::UnloadStartScene() {
    auto op = engine::SceneManager::UnloadSceneAsync(kStartSceneIndex);
    auto unloaded = [op] { return op->IsDone(); };
    co_await engine::Until{unloaded};
    engine::Log::Info("Start scene unloaded");
    HideLoading();
}

// Only logs and records the reason. It does not end the calling routine, so each call is followed
// by a co_return. The text is logged before it is moved from.
void CoreLoader::Stop(std::string reason) {
    engine::Log::Error("{}", reason);
    stopReason_ = std::move(reason);
}

void CoreLoader::HideLoading() {
    if (m_camera) {
        if (auto* listener = m_camera->GetGameObject().GetComponent<engine::AudioListener>()) listener->SetEnabled(true);
        m_camera->GetGameObject().SetActive(false);
    }
    if (UseVantreoLoadings()) {
        StopRoutine(m_loadScreensCoroutine);
        // Loading can end before the splash has played out: stopping the screen routine ends the
        // splash routine it waits in, before the splash could hide itself, so hide it here.
        if (m_splashScreenController) m_splashScreenController->GetGameObject().SetActive(false);
        if (m_loadingScreenController) m_loadingScreenController->DeInitialize();
    }
    loadingComplete_ = true;
    engine::Log::Info("Loading complete");
}

}  // namespace Orvik::Core::Loading

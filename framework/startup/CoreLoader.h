#pragma once

#include "engine/core/Component.h"
#include "engine/data/ResourceRef.h"
#include "engine/render/Camera.h"
#include "framework/startup/LoadingLogoConfig.h"
#include "framework/startup/LoadingScreenController.h"
#include "framework/startup/SplashScreenController.h"

#include <memory>
#include <string>

namespace Orvik::Core::Platform::Interfaces {
class IWaitersController;
}
namespace Orvik::Modules::Core::Loading {
class AppSubLoadersController;
}

namespace Orvik::Core::Loading {

// The start scene's loader: shows the loading screen, runs every loading step in order, then
// the sub-loaders, then switches to the game scene (build index 1) and unloads the start scene.
class CoreLoader : public engine::Component {
public:
    static constexpr int kStartSceneIndex = 0;
    static constexpr int kGameSceneIndex = 1;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    void Start() override;
    void OnDestroy() override;

    bool UseVantreoLoadings() const;
    void SetUseVantreoLoadings(bool value);

    static CoreLoader* Instance() { return s_instance.Get(); }
    // True once the game scene is up and the start scene is gone.
    bool IsLoadingComplete() const { return loadingComplete_; }
    // Why loading stopped with the loading screen up; empty while it goes on or once complete.
    const std::string& StopReason() const { return stopReason_; }

    engine::Ref<Modules::Core::Loading::SplashScreenController> m_splashScreenController;
    engine::Ref<Modules::Core::Loading::LoadingScreenController> m_loadingScreenController;
    engine::Ref<engine::Camera> m_camera;
    engine::ResourceRef<Modules::Core::Loading::LoadingLogoConfig> m_loadingLogoConfig;

protected:
    virtual engine::Routine ShowLoadingScreenCoroutine();

private:
    engine::Routine LoadApplication();
    engine::Routine LoadingComplete();
    engine::Routine UnloadStartScene();
    void HideLoading();
    void ChangeProgress(float value);
    void Stop(std::string reason);

    std::shared_ptr<Platform::Interfaces::IWaitersController> m_waitersController;
    std::shared_ptr<Modules::Core::Loading::AppSubLoadersController> m_appSubLoadersController;
    engine::RoutineHandle m_loadScreensCoroutine;
    bool loadingComplete_ = false;
    std::string stopReason_;
    // Whether the loader settings were installed; without them nothing is composed.
    bool composed_ = false;

    static inline engine::Ref<CoreLoader> s_instance;
};

}  // namespace Orvik::Core::Loading

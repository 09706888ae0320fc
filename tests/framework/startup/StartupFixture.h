/*
 * Prepares a start-up test: preferences held in memory, types registered, project settings and the
 * scene loader in place, after which the test loads scene 0 and steps the engine by hand. Waiters
 * given to AddSteps travel through a pre-install hook into an installer, which binds them in the
 * container as IWaiter. The test keeps pointers to the same objects, so it can see which step has
 * started and choose when and with what result it finishes. AddSteps only registers a hook, so it
 * has to run before the project context installs its bindings.
 */
#pragma once

#include "engine/anim/AnimTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/RegisterDiTypes.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/commands/AbstractWaiter.h"
#include "framework/startup/CoreLoader.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace startuptest {

// A loading step the test finishes by hand.
class ManualWaiter : public Orvik::Core::Platform::Waiters::AbstractWaiter {
public:
    explicit ManualWaiter(int order) : order_(order) {}
    int Order() const override { return order_; }
    std::string WaiterName() const override { return "ManualWaiter" + std::to_string(order_); }
    void Finish(bool result) { Complete(result); }
    bool started = false;

protected:
    // Nothing is completed here, so a started step stays pending until the test calls Finish, with
    // true or false as its result.
    void Execute() override { started = true; }

private:
    int order_;
};

class StepsInstaller : public engine::Installer {
public:
    explicit StepsInstaller(std::vector<std::shared_ptr<ManualWaiter>> steps) : steps_(std::move(steps)) {}
    void InstallBindings(engine::Container& container) override {
        // Repeats the binding for the same interface, one per step, and binds the test's own
        // object, so its started flag can be read from outside.
        for (auto& step : steps_) container.Bind<Orvik::Core::Platform::Interfaces::IWaiter>().FromInstance(step);
    }

private:
    std::vector<std::shared_ptr<ManualWaiter>> steps_;
};

// The game's start-up as the app does it, over in-memory preferences and the real content.
class StartupTest : public ::testing::Test {
protected:
    StartupTest() : engine(clock) {
        // Comes before the settings and hooks run and makes a new store per test, so no saved
        // value carries over from an earlier one.
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPreferences>());
        engine::ui::RegisterUiTypes();
        engine::anim::RegisterAnimTypes();
        engine::RegisterRenderTypes();
        engine::RegisterDiTypes();
        Orvik::RegisterFrameworkTypes();
        engine::ProjectSettings::Load();
        engine::SceneLoader::Install();
        Orvik::RunFrameworkStartupHooks();
        SetPublisherFlag(false);
    }
    // ASSERT_NE returns from the function it stands in and cannot be used in a constructor, hence
    // this void helper. If the config is not found, the flag is left alone and a fatal failure is
    // recorded.
    void SetPublisherFlag(bool on) {
        auto* config =
            engine::Resources::Load<Orvik::Modules::Core::Loading::LoadingLogoConfig>("Loading/LoadingLogoConfig");
        ASSERT_NE(config, nullptr);
        config->SetUseVantreoLoadings(on);
    }
    ~StartupTest() override { engine::Platform::Reset(); }

    void AddSteps(std::vector<std::shared_ptr<ManualWaiter>> steps) {
        // Captures the list by copy, since the hook runs after AddSteps has returned. It appends
        // to the installers already there, so they are kept.
        engine::ProjectContext::AddPreInstallHook([steps](engine::ProjectContext& context) {
            auto installers = context.NormalInstallers();
            installers.push_back(std::make_shared<StepsInstaller>(steps));
            context.SetNormalInstallers(installers);
        });
    }
    void Start() { ASSERT_NE(engine::SceneManager::LoadScene(0, engine::LoadSceneMode::Single), nullptr); }
    void Frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    Orvik::Core::Loading::CoreLoader* Loader() { return Orvik::Core::Loading::CoreLoader::Instance(); }
    // Gives null as long as there is no loader, so a test can ask at any time.
    Orvik::Modules::Core::Loading::LoadingScreenController* Screen() {
        auto* loader = Loader();
        return loader ? loader->m_loadingScreenController.Get() : nullptr;
    }

    // Must stay above engine: members are built in declaration order, and engine is constructed
    // from clock and destroyed before it.
    engine::ManualClock clock;
    engine::Engine engine;
};

}  // namespace startuptest

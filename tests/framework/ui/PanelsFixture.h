/*
 * Builds a small running game around the panel UI for tests to step by hand. The constructor
 * registers the types, makes a scene and fills a container through the real installer template;
 * the manager itself is made on the first `Manager()` call. From then on a test requests panels,
 * advances time with `Frames` or `FramesUntil`, and compares what was recorded: bus signals in
 * `signals`, manager events in `events`, command results in a `CompletionLog`. Both text lists use
 * a prefix and the panel's id, such as "show:" or "shown:", and grow until a test clears them.
 */
#pragma once

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/di/MonoInstaller.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/RegisterDiTypes.h"
#include "engine/di/SignalBus.h"
#include "engine/di/SignalBusInstaller.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiTypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/assets/AssetsProvider.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/boards/UILoadingAwaiter.h"
#include "framework/ui/signals/HidePanelSignal.h"
#include "framework/ui/signals/ShowPanelSignal.h"
#include "framework/ui/signals/StartHidePanelSignal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace panelstest {

namespace UI = Orvik::Core::UI;
namespace Cmd = Orvik::Modules::Core::Ui::Scripts::Commands;
namespace Sig = Orvik::Modules::Core::Ui::Scripts::Signals;

// The shipped panel templates' GUIDs.
inline const std::string kConfirm = "f596e10b517dd461e96f2d4e2f628701";
// An id serves both as the key of a show request and as the `PanelId` of the panel made for it, so
// the recorded texts can be compared against these constants.
inline const std::string kDialogue = "c59612a4b57a248d1949fb36d2cc7bc8";
inline const std::string kNotification = "9d201451a9181403ebca3eb043459198";
inline const std::string kLoading = "6047015e28a30406eb835efa486bfb5d";
inline const std::string kTransact = "c49b849c140271949aa3f1bf38ee7b9f";

// Counts a command's completions and keeps their results.
struct CompletionLog {
    // One entry for each completion, so the size tells how often the command completed and the
    // values tell how it ended.
    std::vector<bool> results;
    engine::Subscription subscription;
    // Has to be called before the command can complete, or that completion is missed. The handler
    // keeps a pointer to this log, so the log must stay where it is while subscribed. Watching
    // another command replaces the earlier subscription.
    void Watch(const std::shared_ptr<Cmd::PanelCommand>& command) {
        ASSERT_NE(command, nullptr);
        subscription = command->Completed().Subscribe(
            [this](Orvik::Core::Platform::Commands::ICommand&, bool success) { results.push_back(success); });
    }
};

// A test scene with the panel UI installed the way its module installer does it, over the
// shipped templates, an event system on a 1080 x 1920 screen and a manual clock.
class PanelsTest : public ::testing::Test {
protected:
    // The order matters: types are registered before the scene and the installer template need
    // them, and the signal bus and assets provider are bound before the installer adds its own
    // bindings and the container starts.
    PanelsTest() : engine(clock) {
        // Preferences held in memory keep the tests away from any stored on the machine and from
        // each other's values.
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPreferences>());
        engine::ui::RegisterUiTypes();
        engine::anim::RegisterAnimTypes();
        engine::RegisterRenderTypes();
        engine::RegisterDiTypes();
        Orvik::RegisterFrameworkTypes();
        engine::ui::Screen::SetResolution(1080, 1920);
        scene = &engine.CreateScene("Panels");
        engine::SceneManager::SetActiveScene(*scene);
        eventSystem = scene->CreateGameObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
        container = std::make_unique<engine::Container>();
        engine::SignalBusInstaller::Install(*container);
        container->Bind<Orvik::Core::Assets::AssetsProvider>().AsSingle();
        engine::MonoInstaller* installer = engine::ProjectContext::LoadInstallerTemplate("Installers/UIInstaller");
        // A constructor cannot use the `ASSERT_` macros, as they return a value-less `return` from
        // the function. A missing template is therefore recorded as a failure, and the test below
        // it guards the call.
        EXPECT_NE(installer, nullptr);
        if (installer) installer->InstallBindings(*container);
        container->Start();
        bus = container->Resolve<engine::SignalBus>();
        // A signal without a panel is recorded with "?" so that the handler does not read through
        // a null pointer and the entry still shows up in comparisons.
        showSignal = bus->Subscribe<Sig::ShowPanelSignal>([this](const Sig::ShowPanelSignal& s) {
            signals.push_back("show:" + (s.Panel ? s.Panel->PanelId : std::string("?")));
        });
        hideSignal = bus->Subscribe<Sig::HidePanelSignal>([this](const Sig::HidePanelSignal& s) {
            signals.push_back("hide:" + (s.Panel ? s.Panel->PanelId : std::string("?")));
        });
        startHideSignal = bus->Subscribe<Sig::StartHidePanelSignal>([this](const Sig::StartHidePanelSignal& s) {
            signals.push_back("starthide:" + (s.Panel ? s.Panel->PanelId : std::string("?")));
        });
    }
    // Resolution and platform are global state, so they are put back here for whichever test runs
    // next in the process.
    ~PanelsTest() override {
        engine::ui::Screen::SetResolution(engine::ui::Screen::kDefaultWidth, engine::ui::Screen::kDefaultHeight);
        engine::Platform::Reset();
    }

    // The manager, made from its template on first request as the installer binds it.
    UI::UIManager& Manager() {
        // Subscribes once, on the call that makes the manager; events are recorded from that point
        // on, and repeated calls add no duplicate entries.
        if (!manager) {
            manager = container->Resolve<UI::UIManager>().get();
            panelEvents.push_back(manager->EventPanelShow.Subscribe([this](UI::UIPanel& p) { events.push_back("shown:" + p.PanelId); }));
            panelEvents.push_back(manager->EventPanelHide.Subscribe([this](UI::UIPanel& p) { events.push_back("hidden:" + p.PanelId); }));
            panelEvents.push_back(manager->EventPanelChange.Subscribe([this](UI::UIPanel* p) { events.push_back("changed:" + (p ? p->PanelId : std::string("gone"))); }));
        }
        return *manager;
    }
    // At the default step, 60 frames make one second of game time.
    void Frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    // Steps until the predicate holds, at most `limit` frames; false if it never did.
    template <class P>
    bool FramesUntil(P predicate, int limit = 600, float dt = 1.f / 60.f) {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // last test after the loop sees the effect of the final step. With the defaults the wait
        // ends after 600 frames, or ten seconds.
        for (int i = 0; i < limit; ++i) {
            if (predicate()) return true;
            engine.Step(dt);
        }
        return predicate();
    }
    // Shows the panel and steps until it is registered as shown.
    template <class T = UI::UIPanel>
    T* ShowAndSettle(const std::string& guid, std::shared_ptr<UI::UIPanelData> data = nullptr) {
        // If the panel never shows, the failure is recorded but the function still returns, so
        // callers check the pointer before using it.
        Manager().ShowPanel(guid, std::move(data));
        EXPECT_TRUE(FramesUntil([&] { return Manager().IsShow(guid); })) << guid << " never showed";
        return Manager().TryGetPanel<T>(guid);
    }

    // Declared before the engine because the engine is built on it; members are destroyed in
    // reverse order, so the clock also outlives the engine.
    engine::ManualClock clock;
    engine::Engine engine;
    engine::Scene* scene = nullptr;
    engine::ui::EventSystem* eventSystem = nullptr;
    std::unique_ptr<engine::Container> container;
    std::shared_ptr<engine::SignalBus> bus;
    // A plain pointer that owns nothing; null until the first `Manager()` call.
    UI::UIManager* manager = nullptr;
    std::vector<std::string> signals;
    std::vector<std::string> events;
    // Declared after the bus and the container, so these subscriptions are released before either
    // of them goes.
    engine::Subscription showSignal, hideSignal, startHideSignal;
    std::vector<engine::Subscription> panelEvents;
};

}  // namespace panelstest

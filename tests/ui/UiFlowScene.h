/*
 * Builds, steps and takes down a small game scene for the tests derived from it. The constructor
 * registers the types and sets the platform backends before it creates any object; the destructor
 * resets those process-wide settings, so one test's values don't leak into the next. Time moves
 * when a test calls Frame or Run. The scene objects are held as plain pointers, which dangle once
 * a test destroys the object.
 */
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/data/Instantiate.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiTypes.h"
#include "gameplay/GameplayTypes.h"
#include "support/TempContentRoot.h"
#include "ui/GameUiTypes.h"
#include "ui/core/TouchManager.h"
#include "ui/popups/PopupManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

namespace uiflowtest {

// A game scene with the UI the screens and popups live in: an event system, a portrait canvas
// scaled from 1080 x 1920, the input lock and the popup manager with a "Popups" parent. Frames
// are stepped by hand; templates are written to a content folder of the test's own.
class UiFlowScene : public ::testing::Test {
protected:
    UiFlowScene() : engine(clock), scene(&engine.CreateScene("game")) {
        engine::ui::RegisterUiTypes();
        RegisterGameplayTypes();
        RegisterGameUiTypes();
        // Each test gets a new store in memory, so nothing it saves is there for the next one.
        prefs = std::make_shared<engine::MemoryPreferences>();
        engine::PlayerPrefs::SetBackend(prefs);
        using namespace std::chrono;
        // A fixed date keeps results independent of the day the tests run.
        wallClock = std::make_shared<engine::ManualWallClock>(sys_days(year(2024) / 3 / 14) + hours(15), minutes(120));
        engine::Platform::SetWallClock(wallClock);
        engine::Screen::SetResolution(1080, 1920);

        eventSystem = scene->CreateGameObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
        canvas = scene->CreateGameObject("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<engine::ui::CanvasScaler>();
        popupParent = scene->CreateGameObject("Popups", &canvas->GetTransform());
        popupParent->AddComponent<engine::ui::RectTransform>()->SetStretched();
        touch = scene->CreateGameObject("TouchManager")->AddComponent<TouchManager>();
        popups = scene->CreateGameObject("PopupManager")->AddComponent<PopupManager>();
        popups->SetPopupTransform(&popupParent->GetTransform());
    }
    // This body runs before the members are destroyed, so the settings are reset while the engine
    // and its scene still exist.
    ~UiFlowScene() override {
        engine::Platform::Reset();
        engine::PlayerPrefs::SetBackend(nullptr);
        engine::Screen::Reset();
        engine::Application::Reset();
        engine::Input::Reset();
    }

    void Frame(float dt = kFrame) { engine.Step(dt); }
    void Run(float seconds, float dt = kFrame) {
        // Rounding matters because 0.3 / 0.02 in float may land just below 15, and a plain cast
        // would then lose a frame. Run(0.3f) steps 15 frames; a time under half a frame steps
        // none.
        const int frames = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < frames; ++i) Frame(dt);
    }
    // Whether a click at the object's centre reached it through the event system.
    bool Tap(engine::GameObject& object) {
        engine::ui::EventSystem* current = engine::ui::EventSystem::Current();
        // Also false when no event system is current, for example after a test has destroyed it.
        return current && current->Click(object);
    }
    static engine::GameObject* Child(engine::GameObject& root, const std::string& path) {
        // The path is looked up from root, and a path that isn't found gives null, which the
        // caller has to check.
        engine::Transform* t = root.GetTransform().Find(path);
        return t ? &t->GetGameObject() : nullptr;
    }

    static constexpr float kFrame = 0.02f;

    testsupport::TempContentRoot content{"ui-flow"};
    // Members are built in the order declared here, whatever the constructor's list says: engine
    // is made from clock and scene from engine, so these three must keep their order.
    engine::ManualClock clock;
    engine::Engine engine;
    engine::Scene* scene;
    std::shared_ptr<engine::MemoryPreferences> prefs;
    std::shared_ptr<engine::ManualWallClock> wallClock;
    engine::ui::EventSystem* eventSystem = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* popupParent = nullptr;
    TouchManager* touch = nullptr;
    PopupManager* popups = nullptr;
};

}  // namespace uiflowtest

#pragma once

// The shipped game, started headless from the start scene as zesto-run starts it, with a
// manual clock and a player's thumb on the UI event system. Helpers wait for what a player
// waits for (the menu standing with input on) and swipe as a thumb does.
#include "app/GameStartup.h"
#include "support/AcceptedConsent.h"
#include "support/TempFolder.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "gameplay/Ball.h"
#include "gameplay/BallPhysics.h"
#include "gameplay/Level.h"
#include "gameplay/LevelManager.h"
#include "ui/core/TouchManager.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/UiManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace e2etest {

class ShippedGame {
public:
    static constexpr float kFrame = 1.f / 60.f;

    ShippedGame() = default;
    ShippedGame(const ShippedGame&) = delete;
    ShippedGame& operator=(const ShippedGame&) = delete;
    ~ShippedGame() {
        if (engine_) {
            engine_->Quit();
            engine_.reset();
        }
        engine::PlayerPrefs::SetBackend(nullptr);
        engine::Resources::UnloadAll();
        engine::Platform::Reset();
    }

    // Prepares and loads the game on a fresh data folder holding the consent a player accepted
    // in an earlier run; `beforeLoad` may seed the saved data.
    void StartGame(const std::function<void()>& beforeLoad = {}) {
        app::AppOptions options;
        options.dataDir = folder_.Path().string();
        options.logLevel = "warning";
        options.seed = 7;
        ASSERT_TRUE(app::PrepareGame(options));
        testsupport::SaveAcceptedConsent();
        if (beforeLoad) beforeLoad();
        engine_ = std::make_unique<engine::Engine>(clock_, app::EngineOptions());
        ASSERT_TRUE(app::LoadStartScene());
        ASSERT_TRUE(StepUntil([] { return LevelManager::Instance() && LevelManager::Instance()->GetLevel() &&
                                          LevelManager::Instance()->GetLevel()->CurrentBall(); },
                              600))
            << "the game scene never built a level";
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->Step(kFrame);
    }

    // Steps until `done` holds, at most `frames` frames; whether it held.
    bool StepUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            engine_->Step(kFrame);
        }
        return done();
    }

    static Level* TheLevel() { return LevelManager::Instance() ? LevelManager::Instance()->GetLevel() : nullptr; }
    static Ball* TheBall() { return TheLevel() ? TheLevel()->CurrentBall() : nullptr; }

    static BaseScreen* CurrentScreen() { return UiManager::Instance() ? UiManager::Instance()->CurrentScreen() : nullptr; }

    // The screen of `type` is up, no popup covers it and the input is on: where a player acts.
    static bool Settled(ScreenType type) {
        const BaseScreen* screen = CurrentScreen();
        const PopupManager* popups = PopupManager::Instance();
        return screen && !screen->IsHiding() && screen->GetScreenType() == type && !TouchManager::IsInputDisabled() &&
               (!popups || popups->ActivePopups().empty());
    }

    // Waits for the menu over a level whose shot is open.
    bool WaitForMenu(int frames = 600) {
        return StepUntil([] { return Settled(ScreenType::Menu) && TheLevel() && TheLevel()->IsShotAvailable(); }, frames);
    }

    // The camera tagged as the main one, as the game draws the level through it.
    static engine::Camera* GameCamera() {
        for (engine::Scene* scene : engine::SceneManager::LoadedScenes()) {
            for (const auto& object : scene->Objects()) {
                if (!object->ActiveInHierarchy() || !object->CompareTag("MainCamera")) continue;
                if (auto* camera = object->GetComponent<engine::Camera>(); camera && camera->Enabled()) return camera;
            }
        }
        return nullptr;
    }

    static glm::vec2 ScreenSize() {
        return {static_cast<float>(engine::ui::Screen::Width()), static_cast<float>(engine::ui::Screen::Height())};
    }

    // A thumb's swipe between two points given as fractions of the screen (y up): a press, six
    // moves a frame apart, a release. `during` runs after each move.
    void Swipe(glm::vec2 from, glm::vec2 to, const std::function<void()>& during = {}) {
        engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
        ASSERT_NE(events, nullptr) << "no event system takes input";
        from *= ScreenSize();
        to *= ScreenSize();
        events->PointerDown(from);
        for (int i = 1; i <= 6; ++i) {
            // The event system may have been switched off and on under the finger: the current one.
            if (engine::ui::EventSystem* now = engine::ui::EventSystem::Current()) events = now;
            events->Drag(from + (to - from) * (static_cast<float>(i) / 6.f));
            Step();
            if (during) during();
        }
        if (engine::ui::EventSystem* now = engine::ui::EventSystem::Current()) events = now;
        events->PointerUp(to);
        Step();
    }

    // Taps the interactable button of that name under `root` through the event system.
    bool Tap(engine::GameObject& root, const std::string& name) {
        engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
        if (!events) return false;
        for (auto* button : root.GetComponentsInChildren<engine::ui::Button>()) {
            if (button->GetGameObject().Name() == name && button->IsInteractable()) return events->Click(button->GetGameObject());
        }
        return false;
    }

    // Closes the popups the after-level chain opens, as a player who wants to play on does.
    void AnswerPopups(int frames = 1200) {
        for (int i = 0; i < frames; ++i) {
            PopupManager* popups = PopupManager::Instance();
            if (!popups || popups->ActivePopups().empty()) {
                if (Settled(ScreenType::Menu)) return;
                Step();
                continue;
            }
            Step(20);
            if (TouchManager::IsInputDisabled() || popups->ActivePopups().empty()) continue;
            engine::GameObject& popup = popups->ActivePopups().front()->GetGameObject();
            for (const char* name : {"Claim", "Closed", "Later", "Close", "Next", "Collect"}) {
                if (Tap(popup, name)) break;
            }
        }
    }

private:
    testsupport::TempFolder folder_{"zesto-shot"};
    engine::ManualClock clock_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace e2etest

#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "gameplay/BezieControll.h"

#include <gtest/gtest.h>

#include <vector>

namespace shottest {

// One announcement of the shot input: OnBallDrag or OnShot.
struct Announcement {
    bool isAvailable = false;
    BezieCurve curve;
};

// A 1000 x 2000 screen whose whole surface is the shot area, driven through the event system.
class ShotInputScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ui::Screen::SetResolution(1000, 2000);
        eventSystem = scene.CreateGameObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
        // The drag begins where the finger is when it first moves, as on a phone; no dead zone
        // keeps the arithmetic of the tests plain.
        eventSystem->SetDragThreshold(0.f);
        engine::GameObject* canvas = scene.CreateGameObject("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        shotArea = scene.CreateGameObject("ShotArea", &canvas->GetTransform());
        shotArea->AddComponent<engine::ui::RectTransform>()->SetStretched();
        shotArea->AddComponent<engine::ui::Image>();
        drags = BezieControll::OnBallDrag.Subscribe(
            [this](bool available, const BezieCurve& curve) { dragLog.push_back({available, curve}); });
        shots = BezieControll::OnShot.Subscribe(
            [this](bool available, const BezieCurve& curve) { shotLog.push_back({available, curve}); });
    }
    void TearDown() override {
        engine::ui::Screen::SetResolution(engine::ui::Screen::kDefaultWidth, engine::ui::Screen::kDefaultHeight);
    }

    // The input with a known base curve and distinct tables, so each table's share can be told apart.
    BezieControll* AddInput() {
        // Awake takes the base curve, so the fields are set while the object is still inactive.
        shotArea->SetActive(false);
        auto* input = shotArea->AddComponent<BezieControll>();
        BezieControll& c = *input;
        {
            c.bezieCurve = {{0.5f, 1.f, 4.f}, {-0.25f, 2.f, 10.f}, 1.5f};
            c.maxXOffset = 0.5f;
            c.maxYOffset = 0.25f;
            c.minOffset = 0.1f;
            c.x2.maxOffset = 1.f;
            c.z2.maxOffset = 2.f;
            c.x3.maxOffset = 3.f;
            c.z3.maxOffset = 4.f;
            c.x2Angle.maxOffset = 5.f;
            c.z2Angle.maxOffset = 6.f;
            c.x3Angle.maxOffset = 7.f;
            c.z3Angle.maxOffset = 8.f;
        }
        shotArea->SetActive(true);
        return input;
    }

    // Press at `from`, move to `to` in `steps` equal moves, lift at `to` (pixels).
    void Swipe(glm::vec2 from, glm::vec2 to, int steps = 4) {
        eventSystem->PointerDown(from);
        eventSystem->Drag(from);
        for (int i = 1; i <= steps; ++i) eventSystem->Drag(from + (to - from) * (float(i) / float(steps)));
        eventSystem->PointerUp(to);
    }

    engine::ManualClock clock;
    engine::Engine engine{clock};
    engine::Scene& scene = engine.CreateScene("shot");
    engine::ui::EventSystem* eventSystem = nullptr;
    engine::GameObject* shotArea = nullptr;
    std::vector<Announcement> dragLog;
    std::vector<Announcement> shotLog;
    engine::Subscription drags;
    engine::Subscription shots;
};

}  // namespace shottest

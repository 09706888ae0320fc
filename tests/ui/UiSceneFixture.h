#pragma once

#include "game_data/StatisticsSceneFixture.h"

#include "engine/core/GameObject.h"
#include "engine/data/Instantiate.h"
#include "engine/anim/AnimTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "game_data/GameDataTypes.h"
#include "gameplay/GameplayTypes.h"
#include "ui/hud/HudTypes.h"
#include "ui/shop/ShopTypes.h"

#include <string>

namespace uiscreenstest {

// The game-data scene (profile, statistics, analytics, level manager) with an event system and
// a canvas on the default portrait screen; templates come from the shipped content.
class UiScene : public gamedatatest::GameDataScene {
public:
    UiScene() {
        engine::ui::RegisterUiTypes();
        engine::RegisterRenderTypes();
        engine::anim::RegisterAnimTypes();
        engine::RegisterPhysicsTypes();
        RegisterGameDataTypes();
        RegisterGameplayTypes();
        RegisterHudTypes();
        RegisterShopTypes();
    }

    // The scene's services, an event system and a canvas.
    void BuildUi() {
        BuildScene();
        eventSystem = scene->CreateGameObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
        canvas = scene->CreateGameObject("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        Frame();
    }
    engine::GameObject* Make(const std::string& templatePath) {
        engine::GameObject* object = engine::Instantiate(templatePath, &canvas->GetTransform());
        EXPECT_NE(object, nullptr) << templatePath;
        return object;
    }
    // Steps frames for `seconds`.
    void Run(float seconds) {
        for (float t = 0.f; t < seconds; t += 0.02f) Frame();
    }

    engine::ui::EventSystem* eventSystem = nullptr;
    engine::GameObject* canvas = nullptr;
};

}  // namespace uiscreenstest

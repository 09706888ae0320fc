#pragma once

#include "game_data/RecordingAnalytics.h"

#include "engine/anim/AnimTypes.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/physics/BulletPhysicsWorld.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game_data/GameDataTypes.h"
#include "game_data/analytics/AnalyticsManager.h"
#include "game_data/profile/DataModelManager.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/registry/ServiceLocator.h"
#include "game_data/remote_options/RemoteConfigManager.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/shop/KeyCurrency.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/Ball.h"
#include "gameplay/BallPhysics.h"
#include "gameplay/BezieControll.h"
#include "gameplay/CameraFollower.h"
#include "gameplay/FootballGoal.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/Level.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PoolManager.h"
#include "gameplay/Stage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace leveltest {

using namespace std::chrono_literals;

// The game scene of a level in play: the player-data services, statistics and analytics over an
// in-memory store, the pool, the level manager with the shipped content and key, the shipped
// level and game camera, over the Bullet world and a manual clock. Stages are made in code, one
// behind the other, each with a floor, a ball spot and a goal.
class LevelScene : public ::testing::Test {
protected:
    static engine::Engine::Options BulletWorld() {
        engine::Engine::Options options;
        options.physics = std::make_shared<engine::physics::BulletPhysicsWorld>(engine::physics::PhysicsSettings::Load());
        return options;
    }

    LevelScene() : engine(clock, BulletWorld()), scene(&engine.CreateScene("game")) {
        engine::ui::RegisterUiTypes();
        engine::RegisterRenderTypes();
        engine::RegisterPhysicsTypes();
        engine::anim::RegisterAnimTypes();
        RegisterGameDataTypes();
        RegisterGameplayTypes();
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPreferences>());
        engine::Platform::SetWallClock(std::make_shared<engine::ManualWallClock>(
            std::chrono::sys_days(std::chrono::year(2024) / 3 / 14) + 15h, std::chrono::minutes(60)));
        engine::ExecutionOrder::Set("ServiceLocator", -200);
        engine::ExecutionOrder::Set("DataModelManager", -150);
        engine::ExecutionOrder::Set("StatisticsManager", -100);
        analytics = std::make_shared<gamedatatest::RecordingAnalytics>();

        engine::LifecycleSuspension building;
        auto* managers = scene->CreateGameObject("Managers");
        managers->AddComponent<ServiceLocator>();
        managers->AddComponent<Managers::DataModelManager>();
        auto* analyticsManager = managers->AddComponent<AnalyticsManager>();
        analyticsManager->SetAnalytics(analytics);
        analyticsManager->SetCountryCode("DE");
        statistics = managers->AddComponent<StatisticsManager>();
        managers->AddComponent<PoolManager>();
        levelManager = managers->AddComponent<LevelManager>();
        levelManager->content.SetPath("Content/Conten");
        levelManager->gameKeyPrefab.SetPath("Collectibles/GameKey");
        engine::GameObject* levelObject = engine::Instantiate("Gameplay/Level");
        level = levelObject ? levelObject->GetComponent<Level>() : nullptr;
        levelManager->level = level;
        engine::GameObject* cameraObject = engine::Instantiate("Gameplay/GameCamera");
        camera = cameraObject ? cameraObject->GetComponent<CameraFollower>() : nullptr;
    }
    ~LevelScene() override {
        engine::Resources::UnloadAll();
        Managers::RemoteConfigManager::DestroyInstance();
        engine::ExecutionOrder::Clear();
        engine::Platform::Reset();
        engine::PlayerPrefs::SetBackend(nullptr);
    }

    // A stage of kind T at depth z, laid out like the shipped ones: a floor, the ball's spot 10 m
    // before the goal. `configure` sets the stage's own fields before its creation step runs.
    template <class T = Stage>
    T* MakeStage(float z, const std::function<void(std::type_identity_t<T>&)>& configure = {}) {
        engine::LifecycleSuspension building;
        engine::GameObject* root = scene->CreateGameObject("Stage" + std::to_string(stageCount++));
        root->GetTransform().SetPosition({0.f, 0.f, z});
        engine::GameObject* floor = engine::Instantiate("Stages/Floor", &root->GetTransform());
        if (floor) floor->GetTransform().SetLocalPosition({0.f, 0.f, 10.f});
        engine::GameObject* spot = scene->CreateGameObject("BallPosition", &root->GetTransform());
        spot->GetTransform().SetLocalPosition({0.f, 0.f, 0.f});
        engine::GameObject* goalObject = scene->CreateGameObject("Goal", &root->GetTransform());
        goalObject->GetTransform().SetLocalPosition({0.f, 0.f, 20.f});
        auto* goal = goalObject->AddComponent<FootballGoal>();
        auto* stage = root->AddComponent<T>();
        stage->ballPositionTransform = &spot->GetTransform();
        stage->footballGoals = {goal};
        if (configure) configure(*stage);
        return stage;
    }

    // Hands the stages to the level manager as a new level and lets the camera settle.
    void StartLevel(const std::vector<Stage*>& stages, LevelType type) {
        levelManager->CreateNewLevel(stages, type);
        Frame();
    }

    // A straight kick up the middle, as a released long swipe reports it.
    static BezieCurve StraightShot() {
        BezieCurve curve;
        curve.offsetForSecond = {0.f, 0.f, 8.f};
        curve.offsetForThird = {0.f, 0.f, 16.f};
        curve.yOffsetEnd = 1.f;
        return curve;
    }
    // Releases a swipe and waits for the kicker's foot to meet the ball.
    void Kick() {
        BezieControll::OnBallDrag.Raise(true, StraightShot());
        BezieControll::OnShot.Raise(true, StraightShot());
        for (int i = 0; i < 100 && !kicked(); ++i) Frame();
    }
    bool kicked() const {
        const Ball* ball = level->CurrentBall();
        return ball && ball->BallPhysics() && ball->BallPhysics()->CurrentBallState() != BallState::PrepareShot;
    }
    void StopBall() { level->CurrentBall()->BallPhysics()->OnBallStopped.Raise(); }
    void ScoreOn(Stage& stage) {
        stage.FootballGoals()[0]->OnGoal.Raise(level->CurrentBall()->GetTransform().Position());
    }

    void Frame(float dt = kFrame) { engine.Step(dt); }
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) Frame();
    }

    Profile::IUserProfileModel& Profile() { return *statistics->UserProfileModel(); }
    int Coins() { return static_cast<int>(Profile().GetWallet<Shop::Impl::CoinCurrency>()->Amount()); }
    int Keys() { return static_cast<int>(Profile().GetWallet<Shop::Impl::KeyCurrency>()->Amount()); }
    std::vector<std::string> Sent() const { return analytics->Names(); }
    // Warnings and errors logged so far, one per line.
    std::string Problems() {
        std::string lines;
        for (const auto& record : log->Records()) {
            if (record.level >= engine::LogLevel::Warning) lines += record.message + "\n";
        }
        return lines;
    }

    static constexpr float kFrame = 1.f / 60.f;

    engine::ScopedLogCapture log;
    engine::ManualClock clock;
    engine::Engine engine;
    engine::Scene* scene;
    std::shared_ptr<gamedatatest::RecordingAnalytics> analytics;
    StatisticsManager* statistics = nullptr;
    LevelManager* levelManager = nullptr;
    Level* level = nullptr;
    CameraFollower* camera = nullptr;
    int stageCount = 0;
};

}  // namespace leveltest

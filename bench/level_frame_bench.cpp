// A level's whole frame headless (level logic, tweens, physics) while the ball flies: through a
// Hard stage full of opponents and obstacles, and, side by side in the same process, through an
// empty stage (a floor and a goal) as the baseline. The ball is kicked by the level's own shot
// path (drag released, kicker's run-up, kick) and every frame of its flight is timed. Prints the
// mean and 99th percentile per frame of each, and the ratio of the means.
//
// Command-line options of the other benchmark programs are accepted and ignored.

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
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game_data/GameDataTypes.h"
#include "game_data/analytics/AnalyticsManager.h"
#include "game_data/profile/DataModelManager.h"
#include "game_data/registry/ServiceLocator.h"
#include "game_data/remote_options/RemoteConfigManager.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/Ball.h"
#include "gameplay/BallPhysics.h"
#include "gameplay/BezieControll.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/Generator.h"
#include "gameplay/Level.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PoolManager.h"
#include "gameplay/Stage.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kKicks = 12;             // kicks per run
constexpr int kFlightFrames = 90;      // frames timed after each kick (1.5 s of flight and after)
constexpr int kRuns = 5;               // runs of each, alternating; the median counts
const char* kHardStage = "Assets/Resources/Stages/Field/Hard_04.prefab";
const char* kEmptyStage = "Assets/Resources/Stages/Field/Easy_01.prefab";

struct Result {
    double mean = 0.;  // microseconds per frame
    double p99 = 0.;
    int frames = 0;
    int humans = 0;
    int flights = 0;  // kicks whose ball left the ground's spot
};

// The game scene's level rig: the managers a level needs, the level, its camera and the
// generator set to build one given stage.
class LevelRig {
public:
    explicit LevelRig(const std::string& stagePath) : engine(clock, Options()), scene(engine.CreateScene("game")) {
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPreferences>());
        engine::ExecutionOrder::Set("ServiceLocator", -200);
        engine::ExecutionOrder::Set("DataModelManager", -150);
        engine::ExecutionOrder::Set("StatisticsManager", -100);
        {
            engine::LifecycleSuspension building;
            engine::GameObject* managers = scene.CreateGameObject("Managers");
            managers->AddComponent<ServiceLocator>();
            managers->AddComponent<Managers::DataModelManager>();
            managers->AddComponent<AnalyticsManager>();
            managers->AddComponent<StatisticsManager>();
            managers->AddComponent<PoolManager>();
            levelManager = managers->AddComponent<LevelManager>();
            levelManager->content.SetPath("Content/Conten");
            levelManager->gameKeyPrefab.SetPath("Collectibles/GameKey");
            engine::GameObject* levelObject = engine::Instantiate("Gameplay/Level");
            level = levelObject ? levelObject->GetComponent<Level>() : nullptr;
            levelManager->level = level;
            engine::Instantiate("Gameplay/GameCamera");
            engine::GameObject* generatorObject = engine::Instantiate("Gameplay/Generator");
            generator = generatorObject ? generatorObject->GetComponent<Generator>() : nullptr;
        }
        if (generator) {
            generator->testLevelType = LevelType::Game;
            generator->TESTPATHS = {stagePath};
        }
        engine.Step(kFrame);
    }
    ~LevelRig() {
        engine::Resources::UnloadAll();
        Managers::RemoteConfigManager::DestroyInstance();
        engine::ExecutionOrder::Clear();
        engine::Platform::Reset();
        engine::PlayerPrefs::SetBackend(nullptr);
    }

    Result Run() {
        Result result;
        std::vector<double> times;
        if (!level || !generator) return result;
        for (int kick = 0; kick < kKicks; ++kick) {
            generator->ResetGenerator();
            LevelType type{};
            const std::vector<Stage*> stages = generator->GenerateAndInstantiateLevel(0, type);
            if (!stages.empty() && stages.front()) result.humans = static_cast<int>(stages.front()->Enemies().size());
            levelManager->CreateNewLevel(stages, type);
            for (int i = 0; i < 120 && !level->IsShotAvailable(); ++i) engine.Step(kFrame);
            // A shot a little off the middle, as a player's would be; kicks alternate sides.
            BezieCurve shot;
            const float side = (kick % 2 == 0 ? 1.f : -1.f) * (0.5f + 0.1f * static_cast<float>(kick % 5));
            shot.offsetForSecond = {side * 3.f, 0.f, 10.f};
            shot.offsetForThird = {side * 1.5f, 0.f, 23.f};
            shot.yOffsetEnd = 0.8f;
            BezieControll::OnBallDrag.Raise(true, shot);
            BezieControll::OnShot.Raise(true, shot);
            for (int i = 0; i < 120 && !InFlight(); ++i) engine.Step(kFrame);
            if (InFlight()) ++result.flights;
            for (int frame = 0; frame < kFlightFrames; ++frame) {
                const auto start = std::chrono::steady_clock::now();
                engine.Step(kFrame);
                times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            }
        }
        if (times.empty()) return result;
        double sum = 0.;
        for (double t : times) sum += t;
        result.mean = sum / static_cast<double>(times.size());
        std::sort(times.begin(), times.end());
        result.p99 = times[std::min(times.size() - 1, static_cast<size_t>(std::ceil(0.99 * static_cast<double>(times.size()))) - 1)];
        result.frames = static_cast<int>(times.size());
        return result;
    }

private:
    static engine::Engine::Options Options() {
        engine::ui::RegisterUiTypes();
        engine::RegisterRenderTypes();
        engine::RegisterPhysicsTypes();
        engine::anim::RegisterAnimTypes();
        RegisterGameDataTypes();
        RegisterGameplayTypes();
        engine::Engine::Options options;
        options.physics = std::make_shared<engine::physics::BulletPhysicsWorld>(engine::physics::PhysicsSettings::Load());
        return options;
    }
    bool InFlight() const {
        const Ball* ball = level->CurrentBall();
        return ball && ball->BallPhysics() && ball->BallPhysics()->CurrentBallState() != BallState::PrepareShot;
    }

    engine::ManualClock clock;
    engine::Engine engine;
    engine::Scene& scene;
    LevelManager* levelManager = nullptr;
    Level* level = nullptr;
    Generator* generator = nullptr;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0. : values[values.size() / 2];
}

void Print(const char* name, const Result& r) {
    fmt::print("== {}\n", name);
    fmt::print("frames: {}\n", r.frames);
    fmt::print("opponents: {}\n", r.humans);
    fmt::print("kicks_in_flight: {} of {}\n", r.flights, kKicks);
    fmt::print("mean_ms_per_frame: {:.4f}\n", r.mean / 1000.);
    fmt::print("p99_ms_per_frame: {:.4f}\n", r.p99 / 1000.);
}

}  // namespace

int main(int, char**) {
    engine::Log::SetConsoleEnabled(false);
    std::vector<double> hardMeans, hardP99, emptyMeans, emptyP99;
    Result hard, empty;
    for (int run = 0; run < kRuns; ++run) {
        {
            LevelRig rig(kEmptyStage);
            empty = rig.Run();
        }
        {
            LevelRig rig(kHardStage);
            hard = rig.Run();
        }
        if (hard.flights == 0 || empty.flights == 0) fmt::print("warning: a run kicked no ball into flight\n");
        emptyMeans.push_back(empty.mean);
        emptyP99.push_back(empty.p99);
        hardMeans.push_back(hard.mean);
        hardP99.push_back(hard.p99);
    }
    empty.mean = Median(emptyMeans);
    empty.p99 = Median(emptyP99);
    hard.mean = Median(hardMeans);
    hard.p99 = Median(hardP99);
    Print("empty stage (baseline)", empty);
    Print("hard stage", hard);
    fmt::print("hard_over_empty: {:.3f}\n", empty.mean > 0. ? hard.mean / empty.mean : 0.);
    fmt::print("goal_mean_ms: 0.33 ({})\n", hard.mean / 1000. <= 0.33 ? "met" : "missed");
    return 0;
}

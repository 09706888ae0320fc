// Cost of building a five-stage level from stage templates already loaded once: the generator
// (layout along z, merged floor, end piece, key) against instantiating the same templates by hand.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game_data/GameDataTypes.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/Generator.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::string> kFiveStages = {
    "Assets/Resources/Stages/Field/Easy_01.prefab",   "Assets/Resources/Stages/Field/Medium_01.prefab",
    "Assets/Resources/Stages/Field/Medium_02.prefab", "Assets/Resources/Stages/Field/Hard_01.prefab",
    "Assets/Resources/Stages/Field/Hard_04.prefab",
};

struct World {
    World() : engine(clock), scene(engine.CreateScene("bench")) {
        engine::ui::RegisterUiTypes();
        engine::RegisterRenderTypes();
        engine::RegisterPhysicsTypes();
        RegisterGameDataTypes();
        RegisterGameplayTypes();
        engine::Log::SetLevel(engine::LogLevel::Warning);
        engine::PlayerPrefs::DeleteAll();
    }
    engine::ManualClock clock;
    engine::Engine engine;
    engine::Scene& scene;
};

// Goal: under 5 ms per level after the first load.
void BM_GenerateFiveStageLevel(benchmark::State& state) {
    World world;
    engine::GameObject* object = engine::Instantiate("Gameplay/Generator");
    auto* generator = object->GetComponent<Generator>();
    generator->testLevelType = LevelType::Game;
    generator->TESTPATHS = kFiveStages;
    LevelType type{};
    generator->GenerateAndInstantiateLevel(0, type);  // the first load
    for (auto _ : state) {
        generator->ResetGenerator();
        auto stages = generator->GenerateAndInstantiateLevel(0, type);
        benchmark::DoNotOptimize(stages.data());
        state.PauseTiming();
        world.engine.Step(0.f);  // the old level's objects go at the end of the frame
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GenerateFiveStageLevel)->Unit(benchmark::kMillisecond);

// Baseline: the same five templates instantiated one after the other, nothing else.
void BM_InstantiateFiveStagesByHand(benchmark::State& state) {
    World world;
    std::vector<std::string> resources;
    for (const auto& path : kFiveStages) resources.push_back(*Generator::ResourcePathOf(path));
    for (const auto& resource : resources) engine::Resources::LoadTemplate(resource);
    std::vector<engine::GameObject*> made;
    for (auto _ : state) {
        made.clear();
        for (const auto& resource : resources) made.push_back(engine::Instantiate(resource));
        benchmark::DoNotOptimize(made.data());
        state.PauseTiming();
        for (auto* o : made) engine::Lifecycle::Destroy(*o);
        world.engine.Step(0.f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiateFiveStagesByHand)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

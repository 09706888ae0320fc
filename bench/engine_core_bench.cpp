// Frame cost of the object model and the cost of raising an event.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <benchmark/benchmark.h>

namespace {

class Empty : public engine::Component {
public:
    void Update() override {}
    void LateUpdate() override {}
    void FixedUpdate() override {}
};

// Goal: under 50 microseconds per frame for 1,000 active components with empty hooks.
void BM_FrameWith1000Components(benchmark::State& state) {
    engine::ManualClock clock;
    engine::Engine engine(clock);
    auto& scene = engine.CreateScene("bench");
    for (int i = 0; i < 1000; ++i) scene.CreateGameObject("o")->AddComponent<Empty>();
    engine.Step(0.f);
    for (auto _ : state) engine.Step(1.f / 60.f);
}
BENCHMARK(BM_FrameWith1000Components)->Unit(benchmark::kMicrosecond);

// Goal: under 2 microseconds to raise an event with 100 listeners.
void BM_RaiseEventWith100Listeners(benchmark::State& state) {
    engine::Event<int> event;
    std::vector<engine::Subscription> subs;
    int sink = 0;
    for (int i = 0; i < 100; ++i) subs.push_back(event.Subscribe([&sink](int v) { sink += v; }));
    for (auto _ : state) {
        event.Raise(1);
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(BM_RaiseEventWith100Listeners)->Unit(benchmark::kMicrosecond);

// Loading (every object made with its component while hooks wait, then woken) and unloading a
// scene of N objects. Both should grow linearly with N: compare the per-object figures.
void BM_LoadAndUnloadScene(benchmark::State& state) {
    engine::ManualClock clock;
    engine::Engine engine(clock);
    const int objects = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto& scene = engine.CreateScene("bench");
        {
            engine::LifecycleSuspension loading;
            for (int i = 0; i < objects; ++i) {
                auto* parent = scene.CreateGameObject("o");
                parent->AddComponent<Empty>();
                scene.CreateGameObject("c", &parent->GetTransform())->AddComponent<Empty>();
            }
        }
        engine::SceneManager::UnloadSceneAsync(scene);
        engine.Steps(3, 1.f / 60.f);
    }
    state.SetComplexityN(objects);
}
BENCHMARK(BM_LoadAndUnloadScene)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();

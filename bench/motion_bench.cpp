// Tween ticking cost in the steady state, with the heap allocations made per tick reported
// as a counter (expected 0).
#include "engine/motion/Sequence.h"
#include "engine/motion/TweenManager.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
// Atomic because operator new can run on any thread. It is constant-initialised, so allocations
// made during static start-up already find a valid counter.
std::atomic<long> allocations{0};
}

// The replaced global operators pair malloc with free; GCC cannot see that through inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, but operator new must return a usable pointer, so a request for 0
    // bytes becomes 1. The default array form calls this operator, so array allocations are
    // counted too.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

static void BM_TickTweens(benchmark::State& state) {
    engine::TweenManager::Reset();
    const auto count = static_cast<size_t>(state.range(0));
    // Sized once and never grown, because the tweens hold raw pointers to its elements and a
    // reallocation would leave them dangling.
    std::vector<float> values(count, 0.f);
    for (size_t i = 0; i < count; ++i) {
        float* v = &values[i];
        // Endless loops keep the number of live tweens constant however many iterations the
        // library chooses. A leg of 1 second takes about 62 ticks of 0.016.
        engine::TweenManager::To([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 1.f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutSine)
            .OnUpdate([] {});
    }
    auto& manager = engine::TweenManager::Instance();
    manager.Tick(engine::TweenUpdateMode::Normal, 0.016f);  // settle
    // Read after the settling tick, so set-up and first-tick allocations stay out of the count.
    const long before = allocations.load();
    for (auto _ : state) {
        manager.Tick(engine::TweenUpdateMode::Normal, 0.016f);
        benchmark::DoNotOptimize(values.data());
    }
    // kAvgIterations divides by the iteration count: 500 allocations over 1000 ticks would show as
    // 0.5.
    state.counters["allocs_per_tick"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(count));
    // The manager is shared by the whole program. Clearing it here drops the tweens before values
    // is destroyed and leaves none for the next benchmark to tick.
    engine::TweenManager::Reset();
}
BENCHMARK(BM_TickTweens)->Arg(100)->Arg(1000)->Arg(10000);

static void BM_TickSequences(benchmark::State& state) {
    engine::TweenManager::Reset();
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<float> values(count, 0.f);
    for (size_t i = 0; i < count; ++i) {
        float* v = &values[i];
        engine::Sequence s = engine::TweenManager::CreateSequence();
        // Goes up to 1 and back to 0 in half a second each, so a loop ends at the value it started
        // from. The callback between them puts a non-tween step into the timeline.
        s.Append(engine::TweenManager::To([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 0.5f))
            .AppendCallback([] {})
            .Append(engine::TweenManager::To([v] { return *v; }, [v](float x) { *v = x; }, 0.f, 0.5f))
            .SetLoops(-1);
    }
    auto& manager = engine::TweenManager::Instance();
    manager.Tick(engine::TweenUpdateMode::Normal, 0.016f);
    const long before = allocations.load();
    for (auto _ : state) {
        manager.Tick(engine::TweenUpdateMode::Normal, 0.016f);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["allocs_per_tick"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
    // An item here is a whole sequence, two tweens and a callback, so this rate does not compare
    // directly with that of BM_TickTweens.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(count));
    engine::TweenManager::Reset();
}
BENCHMARK(BM_TickSequences)->Arg(100)->Arg(1000);

BENCHMARK_MAIN();

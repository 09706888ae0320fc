// Frame time of a level with a Hard stage, drawn in a 540 x 960 window, as a ratio to the same
// run headless in the same process. Each run plays level 30 (seed 3: two Medium and two Hard stages)
// with the scripted player and times its first 600 frames. Without a display
// the window run is skipped (run it under xvfb-run for Mesa's software renderer).
// Goal: under 16.7 ms a frame in the window; the headless run pays nothing for drawing.
#include "app/AppOptions.h"
#include "app/Autoplay.h"
#include "app/GameStartup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/input/SdlInputSource.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/GlRenderer.h"
#include "gameplay/Level.h"
#include "gameplay/LevelManager.h"
#include "gameplay/Stage.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kFrames = 600;

// A level with a Hard stage is in play. Every stage of a level stands in the scene from its start
// and every renderer is drawn, so its frames cost what the Hard stage's do.
bool OnHardStage() {
    LevelManager* manager = LevelManager::Instance();
    Level* level = manager ? manager->GetLevel() : nullptr;
    if (!level || !level->CurrentBall()) return false;
    for (const auto& stage : level->CurrentStages())
        if (stage && stage->GetGameObject().Name().find("Hard") != std::string::npos) return true;
    return false;
}

// One run; false when it could not reach the Hard stage or open its window.
bool Run(bool windowed, app::FrameTimes& times, app::FrameTimes& drawing, std::string& why) {
    const auto folder = std::filesystem::temp_directory_path() / ("zesto-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    app::AppOptions options;
    options.dataDir = folder.string();
    options.logLevel = "off";
    options.seed = 3;
    std::unique_ptr<engine::SdlWindow> window;
    std::shared_ptr<engine::render::GlRenderer> renderer;
    if (windowed) {
        engine::SdlWindow::Options windowOptions;
        windowOptions.hidden = true;
        windowOptions.vsync = false;
        window = engine::SdlWindow::Create(windowOptions);
        if (window) renderer = engine::render::GlRenderer::Create(*window);
        if (!renderer) {
            why = "no display";
            return false;
        }
    }
    if (!app::PrepareGame(options)) return false;
    engine::PlayerPrefs::SetInt("LastCompletedLevel", 30);
    bool reached = false;
    {
        engine::ManualClock clock;
        engine::Engine::Options engineOptions = app::EngineOptions();
        if (windowed) {
            engineOptions.renderer = renderer;
            engineOptions.input = std::make_shared<engine::input::SdlInputSource>(*window);
        }
        engine::Engine engine(clock, engineOptions);
        if (app::LoadStartScene()) {
            app::Autoplay autoplay(engine, 3);
            for (int i = 0; i < 3000 && !OnHardStage(); ++i) {
                engine.Step(1.f / 60.f);
                autoplay.Tick();
            }
            reached = OnHardStage();
            for (int i = 0; reached && i < kFrames; ++i) {
                const auto started = std::chrono::steady_clock::now();
                engine.Step(1.f / 60.f);
                autoplay.Tick();
                times.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
                if (renderer) drawing.Add(renderer->LastDrawMilliseconds());
            }
        }
        engine.Quit();
    }
    engine::Resources::UnloadAll();
    engine::Platform::Reset();
    engine::PlayerPrefs::SetBackend(nullptr);
    engine::Screen::Reset();
    renderer.reset();
    window.reset();
    std::filesystem::remove_all(folder);
    if (!reached) why = "the Hard stage was not reached";
    return reached;
}

// The headless run is the baseline: the window's frames are reported as a ratio to its frames.
void BM_HardStageFrameWindowOverHeadless(benchmark::State& state) {
    for (auto _ : state) {
        app::FrameTimes headless, unused, window, drawing;
        std::string why;
        if (!Run(false, headless, unused, why)) {
            state.SkipWithError(why.c_str());
            return;
        }
        const auto base = headless.Summarise();
        state.counters["headless_median_ms"] = base.median;
        state.counters["headless_p99_ms"] = base.p99;
        if (!Run(true, window, drawing, why)) {
            state.SkipWithError(("headless only: " + why).c_str());
            return;
        }
        const auto drawn = window.Summarise();
        state.counters["window_median_ms"] = drawn.median;
        state.counters["window_p99_ms"] = drawn.p99;
        // The renderer's own share (its CPU side, up to handing the frame to the display).
        state.counters["draw_median_ms"] = drawing.Summarise().median;
        state.counters["window_over_headless"] = base.median > 0.0 ? drawn.median / base.median : 0.0;
        state.SetIterationTime(drawn.median / 1000.0);
    }
}

BENCHMARK(BM_HardStageFrameWindowOverHeadless)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

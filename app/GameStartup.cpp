/*
 * Takes the game from parsed options to an exit code: it prepares the global services, builds an
 * engine with or without a window, runs the frame loop and reports on the run. PrepareGame has to
 * succeed before an engine is made, because the content root, preferences, type registrations and
 * scene loader it sets up are process-wide state that later steps rely on. RunGame then loads the
 * start scene and steps frames until a limit, a quit request, a signal or a stopped loader ends
 * the loop. Teardown follows in a fixed order: quit hooks, reports, engine, renderer, window, and
 * last the preferences file.
 */
#include "app/GameStartup.h"

#include "app/Autoplay.h"
#include "app/ContentFolder.h"
#include "app/ShowOnStart.h"
#include "app/StartScenes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/di/RegisterDiTypes.h"
#include "engine/physics/BulletPhysicsWorld.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/Application.h"
#include "engine/platform/Content.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "engine/platform/SdlWindow.h"
#include "engine/platform/SqlitePreferences.h"
#include "engine/core/Time.h"
#include "engine/audio/OpenAlAudioDevice.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/startup/CoreLoader.h"
#include "game_data/GameDataTypes.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/registry/ServiceLocator.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/shop/KeyCurrency.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/GameplayTypes.h"
#include "services/ServicesTypes.h"
#include "ui/GameUiTypes.h"
#include "ui/UIPanels.h"
#include "ui/menu/MenuTypes.h"
#include "ui/screens/UiManager.h"
#include "ui/splash/SplashTypes.h"
#include "ui/hud/HudTypes.h"
#include "ui/shop/ShopTypes.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <filesystem>
#include <fmt/format.h>

namespace app {
namespace {

// Written by the signal handler and polled by RunGame's loop before each frame. The handler does
// nothing but this store, since logging or tearing down inside a signal handler could interrupt
// code that holds a lock.
std::atomic<bool> stopRequested{false};

void OnSignal(int) { stopRequested = true; }

constexpr float kFrameTime = 1.f / 60.f;
// Ten seconds of game time at kFrameTime, for a headless run that names no frame count.
constexpr int kDefaultHeadlessFrames = 600;

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        // A variable that is set but empty counts as no display.
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

// False while there is no UI manager or no current screen yet, so it can be asked from the first
// frame on.
bool IsMenuUp() {
    const UiManager* screens = UiManager::Instance();
    const BaseScreen* current = screens ? screens->CurrentScreen() : nullptr;
    return current && current->GetScreenType() == ScreenType::Menu;
}

}  // namespace

// PrepareGame calls this before it installs the scene loader, so the types are known by the time
// the first scene is loaded. A new module's registration belongs in this list.
void RegisterGameTypes() {
    engine::ui::RegisterUiTypes();
    engine::anim::RegisterAnimTypes();
    engine::RegisterRenderTypes();
    engine::RegisterPhysicsTypes();
    engine::RegisterDiTypes();
    Orvik::RegisterFrameworkTypes();
    RegisterGameDataTypes();
    RegisterGameplayTypes();
    RegisterGameUiTypes();
    RegisterServicesTypes();
    RegisterSplashTypes();
    RegisterHudTypes();
    RegisterShopTypes();
    UIPanels::Register();
    RegisterMenuTypes();
}

// Returns false when no content folder, no build scenes or no usable start scene is found, and
// RunGame turns that into exit code 1. The order matters: the data directory is set before the
// preferences path is derived from it, and the types are registered before any scene can load.
bool PrepareGame(const AppOptions& options) {
    engine::Log::SetLevel(engine::Log::ParseLevel(options.logLevel));
    // A content root set before the game is prepared (a test's own folder) stands unless the
    // command line names one.
    if (!options.contentDir.empty() || engine::Content::Root() == ZESTO_CONTENT_DIR) {
        // Reached with a --content-dir, or while the root is still the compiled-in default. A root
        // that was already changed skips the search when the option is empty.
        const auto content = ContentFolder::Choose(options.contentDir, ContentFolder::ProgramFile());
        if (!content) return false;
        engine::Content::SetRoot(*content);
    }
    if (!options.dataDir.empty()) engine::Application::SetDataDirectory(options.dataDir);
    const std::filesystem::path prefsFile = std::filesystem::path(engine::Application::PersistentDataPath()) / "prefs.db";
    engine::PlayerPrefs::SetBackend(std::make_shared<engine::SqlitePreferences>(prefsFile.string()));
    // The seed is optional rather than zero for unset, so a seed of 0 still seeds the generator.
    if (options.seed) engine::Random::InitState(*options.seed);
    engine::Application::SetDevelopmentBuild(BuiltForDevelopment());

    RegisterGameTypes();

    engine::ProjectSettings::Load();
    if (!engine::SceneLoader::Install()) {
        engine::Log::Error("No build scenes: nothing to run");
        return false;
    }
    if (!StartScenes::Use(options.startScene)) return false;
    Orvik::RunFrameworkStartupHooks();
    return true;
}

// Sets the physics world alone, a new one for each call. RunGame adds the renderer, input and
// audio when it has a window; without one those fields keep their defaults.
engine::Engine::Options EngineOptions() {
    engine::Engine::Options options;
    options.physics = std::make_shared<engine::physics::BulletPhysicsWorld>(engine::physics::PhysicsSettings::Load());
    return options;
}

bool LoadStartScene() {
    if (!engine::SceneManager::LoadScene(0, engine::LoadSceneMode::Single)) {
        engine::Log::Error("The start scene did not load");
        return false;
    }
    return true;
}

// Builds the closing line from whatever is there: the player and statistics parts are left out
// when their services don't exist, as after a run that ended early, and a missing wallet reads as
// 0.
std::string DescribeRun(int64_t frames, double seconds) {
    std::string text = fmt::format("Ran {} frames ({:.2f} s of game time).", frames, seconds);
    for (auto* scene : engine::SceneManager::LoadedScenes())
        text += fmt::format(" Scene '{}' (build index {}): {} objects.", scene->Name(), scene->BuildIndex(),
                            scene->ObjectCount());
    text += fmt::format(" Kept across scenes: {} objects.", engine::SceneManager::DontDestroyOnLoadScene().ObjectCount());
    if (auto* locator = ServiceLocator::Instance(); locator && locator->Has<Profile::IUserProfileModel>()) {
        if (auto model = locator->Get<Profile::IUserProfileModel>()) {
            auto coins = model->GetWallet<Shop::Impl::CoinCurrency>();
            auto keys = model->GetWallet<Shop::Impl::KeyCurrency>();
            text += fmt::format(" Player: {} coins, {} keys, skin '{}', ball '{}'.", coins ? coins->Amount() : 0.f,
                                keys ? keys->Amount() : 0.f, model->CurrentSkinId(), model->CurrentBallSkinId());
        }
    }
    if (auto* statistics = StatisticsManager::Instance())
        text += fmt::format(" Play session {}, {} levels completed.", statistics->SessionId(),
                            statistics->LastCompletedLevel());
    return text;
}

// Keeps at most kKept samples. Once full, each new time replaces the one at `next`, which wraps to
// 0 at the end, so a long run uses bounded memory and the figures cover its latest frames.
void FrameTimes::Add(double ms) {
    if (milliseconds.size() < kKept) {
        milliseconds.push_back(ms);
        return;
    }
    milliseconds[next] = ms;
    next = (next + 1) % kKept;
}

// Sorts a copy, because the stored order is what tells Add which slot to overwrite next. The frame
// count is the number of samples kept, which stays at kKept however long the run goes on. With no
// samples it returns early, as sorted.size() - 1 would wrap around.
FrameTimes::Summary FrameTimes::Summarise() const {
    Summary out;
    out.frames = milliseconds.size();
    if (milliseconds.empty()) return out;
    std::vector<double> sorted = milliseconds;
    std::sort(sorted.begin(), sorted.end());
    // Nearest-rank pick: adding 0.5 before the cast rounds to the closest index. With 600 samples
    // the median is index 300 (299.5 + 0.5) and the 99th percentile index 593 (593.01 + 0.5, cut
    // down).
    auto at = [&](double q) { return sorted[std::min(sorted.size() - 1, static_cast<size_t>(q * double(sorted.size() - 1) + 0.5))]; };
    out.median = at(0.5);
    out.p99 = at(0.99);
    return out;
}

// Returns 0 for a normal run, 1 when preparation or the start scene fails, 3 when the loader
// stopped, and 4 when the screenshot asked for was not written. The loader's code wins over the
// screenshot's.
int RunGame(const AppOptions& options) {
    // First of all, so that a stop asked for during set-up still ends the run with its account.
    stopRequested = false;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    if (!PrepareGame(options)) return 1;

    // Declared before the renderer so that an early return also destroys the renderer first,
    // matching the explicit resets at the end.
    std::unique_ptr<engine::SdlWindow> window;
    std::shared_ptr<engine::render::GlRenderer> renderer;
    // Without a display a window would open on a driver that shows nothing.
    const bool noDisplay = !options.headless && !HasDisplay();
    if (noDisplay) engine::Log::Warning("No display (neither DISPLAY nor WAYLAND_DISPLAY is set): running headless");
    if (!options.headless && !noDisplay) {
        engine::SdlWindow::Options windowOptions;
        windowOptions.width = options.windowWidth;
        windowOptions.height = options.windowHeight;
        windowOptions.hidden = options.hiddenWindow;
        window = engine::SdlWindow::Create(windowOptions);
        if (window) renderer = engine::render::GlRenderer::Create(*window);
        // A window without a renderer is dropped, and the run carries on headless. From here
        // `windowed` stands for both being present.
        if (!renderer) window.reset();
    }
    const bool windowed = renderer != nullptr;
    bool screenshotFailed = false;
    if (!options.screenshot.empty() && !windowed) {
        engine::Log::Error("No window, so no screenshot: '{}' is not written", options.screenshot);
        screenshotFailed = true;
    }

    // Headless runs step a fixed frame time, so a run is the same however fast the machine is; a
    // window (or --realtime) steps the real clock. A screenshot run keeps the fixed frame time, so
    // that its frame N shows the same moment on any machine.
    engine::ManualClock manualClock;
    engine::SteadyClock steadyClock;
    // A plain window runs in real time, a window taking a screenshot runs on fixed steps, and
    // --realtime forces the real clock in either case and when headless.
    const bool realtime = options.realtime || (windowed && options.screenshot.empty());
    engine::IClock& clock = realtime ? static_cast<engine::IClock&>(steadyClock) : manualClock;
    int exitCode = 0;
    {
        // This inner block ends the lives of the autoplay, the engine and the options' share of
        // the renderer before the renderer and window are reset below. The autoplay is declared
        // after the engine it refers to, so it is destroyed before it.
        engine::Engine::Options engineOptions = EngineOptions();
        if (windowed) {
            engineOptions.renderer = renderer;
            engineOptions.input = std::make_shared<engine::input::SdlInputSource>(*window);
            // Without an audio device the null back-end stays (Create has said why).
            if (auto audio = engine::audio::OpenAlAudioDevice::Create()) engineOptions.audio = std::move(audio);
        }
        engine::Engine engine(clock, engineOptions);
        if (!LoadStartScene()) return 1;
        std::unique_ptr<Autoplay> autoplay;
        if (options.autoplay) autoplay = std::make_unique<Autoplay>(engine, options.seed.value_or(0));
        if (windowed && !options.autoplay) engine::Log::Info("Swipe up from the ball with the mouse to shoot");
        // A count of 0 is honoured and runs no frames. A window without a count gets -1, which the
        // loop takes as no limit.
        const int frames = options.frames >= 0 ? options.frames : windowed ? -1 : kDefaultHeadlessFrames;
        int64_t ran = 0;
        std::string stopped;
        bool devScreenAsked = false;
        std::unique_ptr<ShowOnStart> show;
        if (!options.show.empty()) show = std::make_unique<ShowOnStart>(options.show);
        FrameTimes times;
        // The real-time sleep ends at the frame's start plus this length: a frame that took 5 ms
        // sleeps about 11.7 ms, and one longer than 16.7 ms doesn't sleep. Fixed-step runs skip
        // the sleep and go as fast as they can.
        const auto frameLength = std::chrono::duration<double>(kFrameTime);
        while ((frames < 0 || ran < frames) && !engine.QuitRequested() && !stopRequested) {
            const auto started = std::chrono::steady_clock::now();
            // The capture has to be requested before the frame is drawn. `ran` counts finished
            // frames, so with 600 frames the request is made when it stands at 599.
            if (windowed && !options.screenshot.empty() && ran + 1 == frames) renderer->CaptureNextFrame();
            if (realtime) engine.Frame();
            else engine.Step(kFrameTime);
            ++ran;
            if (autoplay) {
                autoplay->Tick();
                // A level limit of 0 means none. The check follows Tick, where the autoplay takes
                // its turn after the frame.
                if (options.levels > 0 && autoplay->LevelsPlayed() >= options.levels) break;
            }
            // The flag makes this a single key press, on the first frame that ends with the menu
            // up, so coming back to the menu later doesn't press it again.
            if (options.devScreen && !devScreenAsked && IsMenuUp()) {
                engine::Input::PressKey(engine::KeyCode::F3);
                devScreenAsked = true;
            }
            if (show) show->Tick();
            // Taken before the sleep below, so the pacing wait is not counted.
            times.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
            // A loader that stopped never brings the game up: running on would only hide it.
            if (auto* loader = Orvik::Core::Loading::CoreLoader::Instance(); loader && !loader->StopReason().empty()) {
                // Copied into a string because the report and the exit code need the reason after
                // engine.Quit().
                stopped = loader->StopReason();
                break;
            }
            // Paced by the display when it waits for the frame to show; else by the clock.
            if (realtime && !(windowed && window->VsyncOn()))
                std::this_thread::sleep_until(started + std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameLength));
        }
        if (stopRequested) engine::Log::Info("Stopped by a signal");
        // Quit hooks run first (a reward's coins still in flight are paid), so the account tells
        // what the next run finds.
        engine.Quit();
        // In real time the length comes from the engine's unscaled time; on fixed steps it is the
        // frame count times the step, so 600 frames give 10.00 s.
        engine::Log::Info("{}", DescribeRun(ran, realtime ? engine::Time::UnscaledTime() : ran * double(kFrameTime)));
        const auto summary = times.Summarise();
        engine::Log::Info("Frame time{}: median {:.2f} ms, 99th percentile {:.2f} ms over {} frames",
                          windowed ? " in the window" : " headless", summary.median, summary.p99, summary.frames);
        if (autoplay && options.autoplay) {
            autoplay->SayProfile("at the end");
            // Printed to standard output as well as logged, so this line appears whatever log
            // level was chosen.
            std::printf("autoplay: %s\n", autoplay->Account().c_str());
            engine::Log::Info("Autoplay: {}", autoplay->Account());
        }
        if (!stopped.empty()) {
            engine::Log::Error("The game did not start: {}", stopped);
            exitCode = 3;
        }
        if (windowed && !options.screenshot.empty()) {
            // Empty when the loop ended before the last planned frame asked for a capture, for
            // example after a quit or a signal. A picture that can't be written counts as a failed
            // screenshot too.
            auto capture = renderer->TakeCapture();
            if (capture && capture->WritePng(options.screenshot)) {
                engine::Log::Info("Screenshot of frame {} written to '{}'", ran, options.screenshot);
            } else {
                if (!capture) engine::Log::Error("The run ended before frame {}: no screenshot written", frames);
                screenshotFailed = true;
            }
        }
    }
    renderer.reset();
    window.reset();
    // Comes after the engine is gone, so that preferences written by the quit hooks still have an
    // open back-end.
    engine::PlayerPrefs::SetBackend(nullptr);  // closes the preferences file
    if (exitCode == 0 && screenshotFailed) exitCode = 4;
    return exitCode;
}

}  // namespace app

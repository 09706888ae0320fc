// The game in a window: a level drawn in 3D where its cameras say, shots played by dragging the
// mouse, and the command line's screenshot.
#include "WindowFixture.h"

#include "app/AppOptions.h"
#include "app/Autoplay.h"
#include "app/GameStartup.h"
#include "app/ScriptedPlayer.h"
#include "support/TempFolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "gameplay/Ball.h"
#include "gameplay/FootballGoal.h"
#include "gameplay/Level.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PlayerAnimation.h"
#include "gameplay/Stage.h"

#include <SDL2/SDL.h>

#include <filesystem>
#include <functional>

namespace {

using namespace engine;

// Runs the real game in the hidden window. The autoplay rig brings up levels but leaves the shots
// alone, so a test can look at a waiting level or play it through SDL mouse events. All game time
// passes through Frame, while Capture draws without advancing the clock.
class WindowGameTest : public windowtest::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here before the missing window or renderer is used.
        if (IsSkipped() || HasFatalFailure()) return;
        app::AppOptions options;
        options.dataDir = (folder.Path() / "data").string();
        options.logLevel = "warning";
        options.seed = 1;
        ASSERT_TRUE(app::PrepareGame(options));
        // StartEngine puts the window's renderer and input into these options, replacing whatever
        // the game chose for the two.
        StartEngine(app::EngineOptions());
        ASSERT_TRUE(app::LoadStartScene());
        // The rig builds and starts the levels; the test's mouse plays them.
        rig = std::make_unique<app::Autoplay>(*engine_, 1, false);
        // At most 600 frames of 1/60 second, so ten seconds of game time, for the first level to
        // be ready for a shot.
        for (int i = 0; i < 600 && !ShotOpen(); ++i) Frame();
        ASSERT_TRUE(ShotOpen()) << "the first level did not come up";
    }
    // The rig was built on the engine, so it goes first. The base then destroys engine, renderer
    // and window in that order, and only afterwards are the resources and process-wide settings
    // cleared for the next test. The engine is null when SetUp was skipped, hence the check.
    void TearDown() override {
        rig.reset();
        if (engine_) engine_->Quit();
        WindowFixture::TearDown();
        Resources::UnloadAll();
        Platform::Reset();
        PlayerPrefs::SetBackend(nullptr);
    }

    void Frame() {
        engine_->Step(1.f / 60.f);
        rig->Tick();
    }
    Level* CurrentLevel() const {
        LevelManager* manager = LevelManager::Instance();
        return manager ? manager->GetLevel() : nullptr;
    }
    // The kicker is part of the condition because the drawing test dereferences it, as it does the
    // ball, without a check of its own.
    bool ShotOpen() const {
        Level* level = CurrentLevel();
        return level && level->CurrentBall() && level->IsShotAvailable() && level->Kicker();
    }
    Camera* MainCamera() const {
        for (Scene* scene : SceneManager::LoadedScenes())
            for (const auto& object : scene->Objects())
                if (object && object->ActiveInHierarchy() && object->CompareTag("MainCamera"))
                    if (auto* camera = object->GetComponent<Camera>()) return camera;
        return nullptr;
    }
    // Needs a current level, so call it once ShotOpen has held. The stage index may lie outside
    // the list, or its stage may be gone; both give null, as does a stage without goals. Of
    // several goals the first is taken.
    FootballGoal* Goal() const {
        Level* level = CurrentLevel();
        const auto& stages = level->CurrentStages();
        const int index = level->StageIndex();
        if (index < 0 || index >= int(stages.size()) || !stages[size_t(index)]) return nullptr;
        const auto& goals = stages[size_t(index)]->FootballGoals();
        return goals.empty() ? nullptr : goals.front().Get();
    }
    // The middle of the biggest drawn part of `object` (the torso of a person, a goal's bar).
    static glm::vec3 Middle(GameObject& object) {
        Bounds best;
        // Starts below zero so that even a renderer with empty bounds replaces the default.
        float bestSize = -1.f;
        for (Renderer* renderer : object.GetComponentsInChildren<Renderer>()) {
            const Bounds b = renderer->GetBounds();
            // Half the surface of the box: 2 x 3 x 4 gives 6 + 12 + 8 = 26. Unlike the volume,
            // this does not drop to zero for a flat part: 4 x 4 x 0 still counts 16.
            const float size = b.Size().x * b.Size().y + b.Size().y * b.Size().z + b.Size().x * b.Size().z;
            if (size > bestSize) best = b, bestSize = size;
        }
        return best.center;
    }
    // Whether hiding `object` changes the pixel where the camera projects its middle.
    bool DrawnWhereProjected(GameObject& object, const char* what) {
        Camera* camera = MainCamera();
        if (!camera) return false;
        const glm::vec3 p = camera->WorldToScreenPoint(Middle(object), {float(Screen::Width()), float(Screen::Height())});
        EXPECT_GT(p.z, 0.f) << what << " is in front of the camera";
        EXPECT_TRUE(p.x > 0 && p.y > 0 && p.x < Screen::Width() && p.y < Screen::Height()) << what << " is on screen";
        // Both pictures are taken with no time passing, so nothing has moved between them and a
        // changed pixel comes from hiding the object. It is shown again before returning, so that
        // later checks find the scene complete.
        const glm::ivec4 shown = PixelAt(Capture(), {p.x, p.y});
        object.SetActive(false);
        const glm::ivec4 hidden = PixelAt(Capture(), {p.x, p.y});
        object.SetActive(true);
        return Differs(shown, hidden);
    }
    // Turns a point in engine units, origin bottom left, into window coordinates, origin top left.
    // With window and screen both 540 x 960, y = 200 becomes 760. The event only waits in SDL's
    // queue, so a Frame has to follow for the game to see it.
    void PushMouse(Uint32 type, const glm::vec2& screen) {
        const glm::ivec2 size = window->Size();
        SDL_Event event{};
        event.type = type;
        const int x = int(screen.x * float(size.x) / float(Screen::Width()));
        const int y = int(float(size.y) - screen.y * float(size.y) / float(Screen::Height()));
        if (type == SDL_MOUSEMOTION) {
            // The motion event carries the held left button in its state, as a real drag does.
            event.motion.x = x, event.motion.y = y, event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.button = SDL_BUTTON_LEFT, event.button.x = x, event.button.y = y;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        SDL_PushEvent(&event);
    }

    testsupport::TempFolder folder{"zesto-window"};
    std::unique_ptr<app::Autoplay> rig;
};

TEST_F(WindowGameTest, ALevelIsDrawnIn3DWithTheBallTheGoalAndTheKickerWhereTheCameraSeesThem) {
    Camera* camera = MainCamera();
    ASSERT_NE(camera, nullptr);
    const auto shot = Capture();
    // Adding a half rounds instead of cutting off: a channel of 0.5 gives 127.5, then 128. The
    // result is on the same 0 to 255 scale as the captured pixels.
    const glm::ivec4 sky(glm::vec3(camera->backgroundColor) * 255.f + 0.5f, 255);
    EXPECT_GT(ShareUnlike(shot, sky), 0.3) << "the ground and the level cover much of the screen";

    Level* level = CurrentLevel();
    FootballGoal* goal = Goal();
    ASSERT_NE(goal, nullptr);
    // Prefers the crossbar, so that the point tested lies on the bar; a goal without such a child
    // is tested as a whole.
    GameObject* bar = goal->GetTransform().Find("Crossbar") ? &goal->GetTransform().Find("Crossbar")->GetGameObject()
                                                            : &goal->GetGameObject();
    EXPECT_TRUE(DrawnWhereProjected(level->CurrentBall()->GetGameObject(), "the ball"));
    EXPECT_TRUE(DrawnWhereProjected(*bar, "the goal"));
    EXPECT_TRUE(DrawnWhereProjected(level->Kicker()->GetGameObject(), "the kicker"));
}

// The level's light, which the level manager made for it, lights the lit things of the scene:
// the white ball takes its colour.
TEST_F(WindowGameTest, TheLevelsLightColoursWhatItLights) {
    LevelManager* manager = LevelManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->CurrentLight(), nullptr);
    auto* light = manager->CurrentLight()->GetComponent<Light>();
    ASSERT_NE(light, nullptr);
    Camera* camera = MainCamera();
    ASSERT_NE(camera, nullptr);
    Ball* ball = CurrentLevel()->CurrentBall();
    // Projected once and used for both pictures, which works because Capture does not move the
    // ball or the camera.
    const glm::vec3 p = camera->WorldToScreenPoint(Middle(ball->GetGameObject()), {float(Screen::Width()), float(Screen::Height())});
    const glm::ivec4 usual = PixelAt(Capture(), {p.x, p.y});
    light->color = {1.f, 0.f, 0.f, 1.f};
    const glm::ivec4 red = PixelAt(Capture(), {p.x, p.y});
    EXPECT_GT(usual.g, 120) << "the usual light shows the ball white";
    // Relative to the first picture: if the usual green is 200, the red-lit one must be below 50.
    // The check above keeps this limit from shrinking to nothing, as 121 / 4 is still 30.
    EXPECT_LT(red.g, usual.g / 4) << "under a red light the ball has no green";
    EXPECT_GT(red.r, 120);
}

TEST_F(WindowGameTest, AMouseDragInTheWindowScoresOnAPlainStage) {
    int stagesWon = 0;
    // Declared after the counter it captures by reference, so it is destroyed before the counter.
    auto won = Level::OnStageCompleted.Subscribe([&](int) { ++stagesWon; });
    Level* level = CurrentLevel();
    // The drags are worked out once, from the ball and goal of the first stage. That holds for
    // every attempt, since the loop ends as soon as a stage is won.
    const auto drags = ScriptedPlayer::Search(level->CurrentBall()->GetTransform().Position(), Goal()->GetTransform().Position());
    for (size_t attempt = 0; attempt < 4 && stagesWon == 0; ++attempt) {
        for (int i = 0; i < 600 && !ShotOpen(); ++i) Frame();
        ASSERT_TRUE(ShotOpen());
        const auto& drag = drags[attempt];
        PushMouse(SDL_MOUSEBUTTONDOWN, drag.from);
        Frame();
        // One motion event per frame, evenly spaced, so the game sees a drag over time and not a
        // jump. The first move is already one step away from the start, and the last lands exactly
        // on the end point, where the button is released.
        for (int move = 1; move <= ScriptedPlayer::kMoves; ++move) {
            PushMouse(SDL_MOUSEMOTION, drag.from + (drag.to - drag.from) * (float(move) / ScriptedPlayer::kMoves));
            Frame();
        }
        PushMouse(SDL_MOUSEBUTTONUP, drag.to);
        // Up to 400 frames, about 6.7 seconds, for the shot to play out; the wait stops early on a
        // win.
        for (int i = 0; i < 400 && stagesWon == 0; ++i) Frame();
    }
    EXPECT_GE(stagesWon, 1) << "one of the first drags straight at the goal scores";
}

TEST(WindowRunTest, TheScreenshotOptionWritesThePictureOfTheLastFrame) {
    std::string why;
    if (!SdlWindow::DisplayAvailable(&why)) GTEST_SKIP() << "No display (" << why << "): nothing to take a screenshot of";
    testsupport::TempFolder folder("zesto-screenshot");
    app::AppOptions options;
    options.dataDir = (folder.Path() / "data").string();
    options.logLevel = "off";
    options.headless = false;
    options.hiddenWindow = true;
    options.frames = 90;
    options.screenshot = (folder.Path() / "shot.png").string();
    testing::internal::CaptureStdout();
    const int code = app::RunGame(options);
    testing::internal::GetCapturedStdout();
    // This test does not use the fixture, so it clears the same process-wide state itself, or the
    // next test would inherit it.
    Resources::UnloadAll();
    Platform::Reset();
    PlayerPrefs::SetBackend(nullptr);
    Screen::Reset();

    EXPECT_EQ(code, 0);
    auto image = ImageFile::Load(options.screenshot);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 540);
    EXPECT_EQ(image->height, 960);
}

// Covers sizes that are malformed, zero or negative, a flag without its value, and a screenshot
// that needs a positive frame count to go with it. Rows that name no size expect the default of
// 540 x 960.
TEST(WindowOptionsTest, TheWindowOptionsParseAndRefuseBadValues) {
    struct Case {
        std::vector<const char*> args;
        bool accepted;
        int width = 540;
        int height = 960;
    };
    const std::vector<Case> cases = {
        {{"zesto-run"}, true},
        {{"zesto-run", "--window", "720x1280"}, true, 720, 1280},
        {{"zesto-run", "--window", "720"}, false},
        {{"zesto-run", "--window", "0x960"}, false},
        {{"zesto-run", "--window", "-5x960"}, false},
        {{"zesto-run", "--window"}, false},
        {{"zesto-run", "--screenshot", "a.png", "--frames", "10"}, true},
        {{"zesto-run", "--screenshot", "a.png"}, false},
        {{"zesto-run", "--screenshot", "a.png", "--frames", "0"}, false},
        {{"zesto-run", "--realtime", "--headless"}, true},
    };
    for (const auto& c : cases) {
        std::vector<char*> argv;
        // The parser takes writable strings as main does, hence the cast. The list has no closing
        // null, so the parser must go by the count.
        for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
        testing::internal::CaptureStderr();
        const auto options = app::ParseOptions(int(argv.size()), argv.data());
        testing::internal::GetCapturedStderr();
        ASSERT_EQ(options.has_value(), c.accepted) << c.args.back();
        // A refused command line has no options to compare, so its sizes are not looked at.
        if (!options) continue;
        EXPECT_EQ(options->windowWidth, c.width);
        EXPECT_EQ(options->windowHeight, c.height);
    }
    char name[] = "zesto-run", headless[] = "--headless";
    char* plain[] = {name};
    char* forced[] = {name, headless};
    EXPECT_FALSE(app::ParseOptions(1, plain)->headless) << "from the command line a window opens when it can";
    EXPECT_TRUE(app::ParseOptions(2, forced)->headless);
}

}  // namespace

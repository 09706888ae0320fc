/*
 * Runs a splash through engine frames and compares its bar, fade, scene loading and game-scene
 * event with the level time. The fixture sets up the preferences, the build scenes and the event
 * subscription. Make then wires a splash into the start scene, Until steps the engine to a given
 * time, and the subscriber logs each raise in eventAt for the tests to read. The last test needs
 * no engine and checks only how a device description leads to a frame rate.
 */
#include "ui/splash/Splashstrap.h"

#include "game_data/remote_options/RemoteConfigManager.h"
#include "gameplay/IsDeviceWeakChecker.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A splash whose game scene takes `loadSeconds` of game time to come up.
class SlowSplash : public Splashstrap {
public:
    // Counted from the level start, not from Make, and read again at every check.
    double loadSeconds = 4.0;

protected:
    bool IsGameSceneLoaded() const override {
        // The real load must be finished too, so the delay can only hold the answer back. The
        // small slack keeps a sum of 0.05 steps that lands just under 4.0 from costing one more
        // frame.
        return Splashstrap::IsGameSceneLoaded() && engine::Time::TimeSinceLevelStart() >= loadSeconds - 1e-6;
    }
};

// A start scene with a splash over a bare game scene (build index 1), on a manual clock.
class SplashTest : public ::testing::Test {
protected:
    SplashTest() : engine(clock) {
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPreferences>());
        // The position in this list is the build index: Start is 0 and Game is 1, the index the
        // tests look up.
        engine::SceneManager::SetBuildScenes({{"Start", "none"}, {"Game", "none"}});
        engine::SceneManager::SetSceneBuilder([](engine::Scene& scene, const engine::BuildScene& entry) {
            scene.CreateGameObject(entry.name + "Root");
            return true;
        });
        start = &engine.CreateScene("Start");
        engine::SceneManager::SetActiveScene(*start);
        // The event belongs to the class, not to one splash, so this subscription hears whichever
        // splash raises it.
        events = Splashstrap::OnGameSceneLoad.Subscribe([this] { eventAt.push_back(engine::Time::TimeSinceLevelStart()); });
    }
    ~SplashTest() override {
        // These are shared by the whole process and would carry over into the next test.
        Managers::RemoteConfigManager::DestroyInstance();
        engine::Platform::Reset();
    }

    template <class S = Splashstrap>
    S* Make(bool withSlider = true, bool withCanvas = true, bool withGroup = true) {
        engine::GameObject* root = start->CreateGameObject("Splash");
        // Kept inactive until the references are set, so the splash first becomes active with its
        // parts in place.
        root->SetActive(false);
        auto* splash = root->AddComponent<S>();
        engine::GameObject* canvas = start->CreateGameObject("SplashCanvas", &root->GetTransform());
        canvas->AddComponent<engine::ui::RectTransform>();
        auto* c = canvas->AddComponent<engine::ui::Canvas>();
        auto* group = canvas->AddComponent<engine::ui::CanvasGroup>();
        engine::GameObject* bar = start->CreateGameObject("Bar", &canvas->GetTransform());
        bar->AddComponent<engine::ui::RectTransform>();
        auto* slider = bar->AddComponent<engine::ui::Slider>();
        // All parts are built in every case; a false flag only leaves the reference unset, so a
        // test can check that the unlinked part was left alone.
        if (withCanvas) splash->_canvas = engine::Ref(c);
        if (withGroup) splash->_group = engine::Ref(group);
        if (withSlider) splash->_slider = engine::Ref(slider);
        root->SetActive(true);
        this->canvas = c;
        this->group = group;
        this->slider = slider;
        return splash;
    }
    // Takes an absolute level time, not a duration, and stops on the first frame at or past it; a
    // time already reached steps nothing.
    void Until(double seconds) {
        while (engine::Time::TimeSinceLevelStart() < seconds - 1e-6) engine.Step(dt);
    }

    const float dt = 0.05f;
    // Must stay above the engine, which is constructed with it and has to be destroyed first.
    engine::ManualClock clock;
    engine::Engine engine;
    engine::Scene* start = nullptr;
    engine::ui::Canvas* canvas = nullptr;
    engine::ui::CanvasGroup* group = nullptr;
    engine::ui::Slider* slider = nullptr;
    std::vector<double> eventAt;
    engine::Subscription events;
};

TEST_F(SplashTest, TheBarFillsTo96PercentInOneAndAHalfSecondsWhileTheGameSceneLoadsBeside) {
    auto* splash = Make();
    Until(0.75);
    // An even fill would read 0.48 here; the wide bounds leave the curve open.
    EXPECT_GT(slider->Value(), 0.3f);
    EXPECT_LT(slider->Value(), 0.96f);
    EXPECT_TRUE(splash->ScenesLoaded()) << "the game scene loads at once, beside the start scene";
    EXPECT_FALSE(splash->IsEnded());
    Until(1.55);
    EXPECT_FLOAT_EQ(slider->Value(), 0.96f) << "and the bar stops short of full";
    EXPECT_TRUE(splash->IsEnded());
    ASSERT_NE(engine::SceneManager::GetSceneByBuildIndex(1), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), engine::SceneManager::GetSceneByBuildIndex(1))
        << "what the game makes at run time goes to the game scene";
    EXPECT_EQ(engine::Time::TargetFrameRate(), Splashstrap::TargetFrameRate(IsDeviceWeakChecker::IsDeviceWeak()));
}

TEST_F(SplashTest, AFastLoadFadesWhenTheBarEndsAndAnnouncesTheGameSceneAtTwoSeconds) {
    auto* splash = Make();
    Until(1.6);
    EXPECT_LT(group->Alpha(), 1.f) << "the fade starts when the bar ends";
    EXPECT_TRUE(eventAt.empty());
    Until(2.2);
    ASSERT_EQ(eventAt.size(), 1u);
    // The 1.5 s bar plus a 0.5 s fade, give or take one frame.
    EXPECT_NEAR(eventAt[0], 2.0, dt + 1e-3);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.f);
    EXPECT_FALSE(canvas->GetGameObject().ActiveSelf());
    EXPECT_TRUE(splash->IsDone());
    EXPECT_NE(engine::SceneManager::GetSceneByName("Start"), nullptr) << "the start scene stays loaded";
    Until(4.0);
    EXPECT_EQ(eventAt.size(), 1u) << "raised once";
}

TEST_F(SplashTest, ASlowLoadKeepsTheBarAt96PercentAndAnnouncesHalfASecondAfterTheLoad) {
    auto* splash = Make<SlowSplash>();
    Until(1.6);
    EXPECT_FLOAT_EQ(slider->Value(), 0.96f);
    Until(3.9);
    EXPECT_FALSE(splash->ScenesLoaded());
    EXPECT_FLOAT_EQ(slider->Value(), 0.96f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.f) << "no fade before the game scene is up";
    Until(5.0);
    ASSERT_EQ(eventAt.size(), 1u);
    // The load ends at 4.0 s and the fade adds 0.5 s.
    EXPECT_NEAR(eventAt[0], 4.5, dt + 1e-3);
}

TEST_F(SplashTest, MissingPartsOnlyDropWhatTheyShow) {
    struct Case {
        const char* name;
        bool slider, canvas, group;
    };
    for (const Case& c : {Case{"no slider", false, true, true}, Case{"no canvas", true, false, true},
                          Case{"no group", true, true, false}}) {
        engine::ScopedLogCapture logs;
        eventAt.clear();
        // The level time runs on from case to case, so each one is timed from its own start; 2.5 s
        // covers the 2.0 s a fast splash needs.
        const double from = engine::Time::TimeSinceLevelStart();
        auto* splash = Make(c.slider, c.canvas, c.group);
        Until(from + 2.5);
        EXPECT_TRUE(splash->IsDone()) << c.name;
        EXPECT_FALSE(eventAt.empty()) << c.name << ": the event is still raised";
        if (!c.slider) EXPECT_FLOAT_EQ(slider->Value(), 0.f) << c.name;
        if (!c.group) EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "no canvas group")) << c.name;
        // A linked canvas is switched off at the end; this one was never linked, so it stays on.
        if (!c.canvas) EXPECT_TRUE(canvas->GetGameObject().ActiveSelf()) << c.name;
        // Clear drops the fixture's subscription as well, so it is made again for the next case.
        Splashstrap::OnGameSceneLoad.Clear();
        events = Splashstrap::OnGameSceneLoad.Subscribe([this] { eventAt.push_back(engine::Time::TimeSinceLevelStart()); });
    }
}

TEST(SplashFrameRate, WeakDevicesRunAtThirtyFramesAndOthersAtSixty) {
    struct Case {
        const char* description;
        int frameRate;
    };
    // The limit lies between API 26, which is weak, and 27, which is not; a description with no
    // Android level counts as not weak.
    for (const Case& c : {Case{"Android OS 8.0.0 / API-26 (OPR6.170623.013/4283548)", 30},
                          Case{"Android OS 8.1.0 / API-27 (OPM1.171019.011)", 60}, Case{"Linux 6.1.0-26-amd64", 60}}) {
        const bool weak = IsDeviceWeakChecker::IsWeakLevel(IsDeviceWeakChecker::ReadAndroidApiLevel(c.description));
        EXPECT_EQ(Splashstrap::TargetFrameRate(weak), c.frameRate) << c.description;
    }
}

}  // namespace

/*
 * Runs the screen director against small screen templates written by the fixture and checks which
 * screen follows each game event. A test raises a static event or calls the director, lets time
 * pass with Run or Settle, then reads the current screen, the input lock, the skip button or the
 * stage bars. The level manager holds the level's kind, which the routing and the bars depend on,
 * so tests set it before the event that makes the director look at it. The later tests feed broken
 * templates and expect a logged error and a director that still works.
 */
#include "../UiFlowScene.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game_data/remote_options/RemoteConfigManager.h"
#include "gameplay/Level.h"
#include "gameplay/LevelManager.h"
#include "ui/hud/StagesBar.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/DeadScreen.h"
#include "ui/screens/EndScreenInfo.h"
#include "ui/screens/UiManager.h"

namespace uiflowtest {
namespace {

// The fixture writes and registers a template for each type listed here, and the broken template
// test walks the same list, so a type added here is covered by both.
constexpr ScreenType kDirected[] = {ScreenType::Menu,    ScreenType::Game,     ScreenType::End,
                                    ScreenType::Dead,    ScreenType::Debug,    ScreenType::Restart,
                                    ScreenType::BonusEnd, ScreenType::ChallengeEnd};

// The director over one plain screen template per type (each fades in and out in 0.2 s), a
// bare level manager for the level's kind and stage, and a skip button.
class UiManagerTest : public UiFlowScene {
protected:
    // The type's name ties three things together: the file name, the template's screenType field
    // and the path given to the director. For Menu these are Screens/Menu.prefab, "Menu" and
    // "Screens/Menu".
    UiManagerTest() {
        for (ScreenType type : kDirected) {
            const std::string name(ScreenTypeName(type));
            content.Write("Resources/Screens/" + name + ".prefab", R"({"name": ")" + name + R"(", "components": [
              {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
              {"type": "Image"},
              {"type": "FadeAnimation", "fields": {"endAlpha": 1, "showUiAnimationInfo": {"duration": 0.2}, "hideUiAnimationInfo": {"duration": 0.2}}},
              {"type": "BaseScreen", "fields": {"screenType": ")" + name + R"(", "animations": ["#:FadeAnimation"]}}]})");
        }
        // Held until the constructor returns, so the director gets its templates, parent, skip
        // button and delays before its lifecycle goes on.
        engine::LifecycleSuspension building;
        levels = scene->CreateGameObject("LevelManager")->AddComponent<LevelManager>();
        auto* director = scene->CreateGameObject("UiManager");
        screensParent = scene->CreateGameObject("Screens", &canvas->GetTransform());
        screensParent->AddComponent<engine::ui::RectTransform>()->SetStretched();
        skip = scene->CreateGameObject("Skip", &canvas->GetTransform());
        skip->AddComponent<engine::ui::RectTransform>();
        skip->AddComponent<engine::ui::Image>();
        skip->AddComponent<engine::ui::Button>();
        ui = director->AddComponent<UiManager>();
        for (ScreenType type : kDirected) {
            ui->screenTemplates.emplace_back("Screens/" + std::string(ScreenTypeName(type)));
        }
        ui->SetScreenTransform(&screensParent->GetTransform());
        ui->skipButton = skip->GetComponent<engine::ui::Button>();
        // The delays are picked around the waits in the tests: 0.3 s falls before the dead
        // screen's 0.5 s and 0.6 s before the end screen's 0.8 s. The one second of Settle that
        // follows then covers the rest of the delay and both 0.2 s fades.
        ui->timeToShowDead = 0.5f;
        ui->timeToShowEnd = 0.8f;
        shown = UiManager::OnScreenShown.Subscribe([this](ScreenType t) { screens.push_back(t); });
    }
    // The remote config is a shared instance, so it is dropped here to keep one test's options out
    // of the next.
    ~UiManagerTest() override { Managers::RemoteConfigManager::DestroyInstance(); }

    // None stands for having no screen, so tests can compare the result without a null check.
    ScreenType Current() const { return ui->CurrentScreen() ? ui->CurrentScreen()->GetScreenType() : ScreenType::None; }
    // Lets every show and hide end.
    void Settle() { Run(1.f); }

    LevelManager* levels = nullptr;
    UiManager* ui = nullptr;
    engine::GameObject* screensParent = nullptr;
    engine::GameObject* skip = nullptr;
    engine::Subscription shown;
    std::vector<ScreenType> screens;
};

// The cases run as a chain, each from the screen the one before left: Menu, Game, Menu, Game,
// Menu, Debug. Keep neighbours different when adding one, as a trigger for the screen already
// shown would take no lock and fail the first check.
TEST_F(UiManagerTest, EachTriggerLeadsToItsScreen) {
    Frame();
    Settle();
    ASSERT_EQ(Current(), ScreenType::Menu);
    EXPECT_FALSE(skip->ActiveSelf());
    struct Case {
        const char* trigger;
        std::function<void()> raise;
        ScreenType expected;
    };
    const std::vector<Case> cases = {
        {"game start", [] { Level::OnGameStart.Raise(); }, ScreenType::Game},
        {"aiming stopped", [] { Level::OnMenuAimingStopped.Raise(); }, ScreenType::Menu},
        {"reborn", [] { DeadScreen::OnReborn.Raise(); }, ScreenType::Game},
        {"restart after a loss", [] { DeadScreen::OnRestart.Raise(); }, ScreenType::Menu},
        {"three fingers", [] { TouchManager::OnDebug.Raise(); }, ScreenType::Debug},
    };
    for (const Case& c : cases) {
        c.raise();
        // Read with no frame after the trigger, so the lock has to be taken within the event
        // itself.
        EXPECT_TRUE(TouchManager::IsInputDisabled()) << c.trigger << ": the old screen hides under the lock";
        Settle();
        EXPECT_EQ(Current(), c.expected) << c.trigger;
        EXPECT_FALSE(TouchManager::IsInputDisabled()) << c.trigger;
        EXPECT_EQ(screensParent->GetTransform().ChildCount(), 1u) << c.trigger << ": one screen at a time";
    }
}

TEST_F(UiManagerTest, SwitchingToTheCurrentScreenDoesNothingAndOnlyTheLatestRequestMakesAScreen) {
    Frame();
    Settle();
    EXPECT_FALSE(ui->HideCurrentAndShow(ScreenType::Menu));
    EXPECT_FALSE(TouchManager::IsInputDisabled());
    // Both requests come before a frame runs. Debug replaces Game while Menu is still hiding, so
    // Game never reaches the list of shown screens.
    ui->HideCurrentAndShow(ScreenType::Game);
    ui->HideCurrentAndShow(ScreenType::Debug);
    Settle();
    EXPECT_EQ(Current(), ScreenType::Debug);
    EXPECT_EQ(screens, (std::vector<ScreenType>{ScreenType::Menu, ScreenType::Debug}));
}

TEST_F(UiManagerTest, ALossRoutesByStageAndTheReviveStage) {
    Frame();
    struct Case {
        LevelType type;
        int stagesWon;
        ScreenType expected;
        bool atOnce;
    };
    // MinStageForRevive 3: stages 0 and 1 restart, from stage 2 on the player may revive.
    for (const Case c : {Case{LevelType::Game, 0, ScreenType::Restart, true}, Case{LevelType::Game, 1, ScreenType::Restart, true},
                         Case{LevelType::Game, 2, ScreenType::Dead, false}, Case{LevelType::Bonus, 2, ScreenType::Dead, false},
                         Case{LevelType::Challenge, 0, ScreenType::Dead, false}}) {
        // Lets the previous case's Restart or Dead screen finish before the switch to Game, so
        // each loss starts from a settled game screen.
        Settle();
        ui->HideCurrentAndShow(ScreenType::Game);
        Settle();
        levels->SetCurrentLevelType(c.type);
        levels->CreateNewLevel({}, c.type);
        // Stages are reported by index: two won stages raise 0 and 1, which puts the player on
        // stage 2. The challenge case raises none and still expects Dead, so the stage limit does
        // not hold for challenges.
        for (int i = 0; i < c.stagesWon; ++i) Level::OnStageCompleted.Raise(i);
        int restarts = 0;
        auto sub = UiManager::OnRestart.Subscribe([&] { ++restarts; });
        Level::OnLevelLosed.Raise();
        // 0.3 s is short of timeToShowDead. By now a restart has been requested, while Dead is
        // still waiting; comparing the request with `atOnce` checks both outcomes in one line.
        Run(0.3f);
        EXPECT_EQ(ui->RequestedScreen() == c.expected, c.atOnce) << int(c.type) << " stage " << c.stagesWon;
        EXPECT_EQ(restarts, c.expected == ScreenType::Restart ? 1 : 0);
        Settle();
        EXPECT_EQ(Current(), c.expected) << int(c.type) << " stage " << c.stagesWon;
    }
}

// The special flag sends an ordinary level to the bonus end screen, with multiplier 3 where a real
// bonus level gets 5. The other two kinds carry 0.
TEST_F(UiManagerTest, AWonLevelEndsOnTheEndScreenOfItsKind) {
    Frame();
    struct Case {
        LevelType type;
        bool special;
        ScreenType expected;
        int multiplier;
    };
    for (const Case c : {Case{LevelType::Game, false, ScreenType::End, 0}, Case{LevelType::Bonus, false, ScreenType::BonusEnd, 5},
                         Case{LevelType::Game, true, ScreenType::BonusEnd, 3},
                         Case{LevelType::Challenge, false, ScreenType::ChallengeEnd, 0}}) {
        ui->HideCurrentAndShow(ScreenType::Game);
        Settle();
        // Set in every round, so the flag of the special case does not carry over into the
        // challenge after it.
        levels->SetIsSpecialLevel(c.special);
        ui->LevelCompleted(c.type, 42);
        Run(0.6f);
        EXPECT_EQ(Current(), ScreenType::Game) << "the end screen waits for its delay";
        Settle();
        ASSERT_EQ(Current(), c.expected);
        // any_cast throws when the screen holds another type, so this line also checks what kind
        // of info was passed. The coins stay 42 in all four cases: the multiplier travels beside
        // the count and is not applied to it.
        const auto info = std::any_cast<EndScreenInfo>(ui->CurrentScreen()->CurrentScreenInfo());
        EXPECT_EQ(info.coinsCount, 42);
        EXPECT_EQ(info.coinMultiplier, c.multiplier);
    }
}

TEST_F(UiManagerTest, TheSkipButtonGrowsFromTheThirdLossAndComesBackAfterARestartFromLevelThree) {
    // Stored before the first frame so that the director finds the finished level when it starts.
    engine::PlayerPrefs::SetInt("LastCompletedLevel", 3);
    Frame();
    // Losses 1 and 2 leave the scale at 1 and the third makes it 1.5. No frame runs in between, so
    // the button must change inside the event.
    for (int loss = 1; loss <= 3; ++loss) {
        Level::OnLevelLosed.Raise();
        EXPECT_FLOAT_EQ(skip->GetTransform().LocalScale().x, loss >= 3 ? 1.5f : 1.f) << loss;
    }
    DeadScreen::OnRestart.Raise();
    EXPECT_TRUE(skip->ActiveSelf());
    EXPECT_TRUE(ui->IsNeedSkip());
    // Winning undoes all of it at once: the button hides, its scale returns to 1 and the loss
    // count to 0, so growing takes three new losses.
    ui->LevelCompleted(LevelType::Game, 0);
    EXPECT_FALSE(skip->ActiveSelf());
    EXPECT_FLOAT_EQ(skip->GetTransform().LocalScale().x, 1.f);
    EXPECT_EQ(ui->LoseLevelCount(), 0);
}

// A screen template that is missing or broken: logged with its path, the director stays on the
// screen it has, and input is not left locked.
TEST_F(UiManagerTest, AMissingOrBrokenTemplateLeavesThePlayerOnTheScreenTheyHave) {
    Frame();
    Settle();
    for (ScreenType type : kDirected) {
        // Menu is the screen being shown, and a request for it returns false whatever its template
        // holds, so it would prove nothing here.
        if (type == ScreenType::Menu) continue;
        const std::string path = "Screens/" + std::string(ScreenTypeName(type));
        // The second text is a well-formed template without a BaseScreen, so it fails on its
        // missing component and not on its syntax.
        for (const char* broken : {"", "{\"name\": \"Broken\", \"components\": [{\"type\": \"RectTransform\"}]}"}) {
            // Drops templates loaded earlier, so the request reads the file written next and not a
            // kept copy.
            engine::Resources::UnloadAll();
            content.Write("Resources/" + path + ".prefab", broken);
            // A new capture for each round, so an error logged for an earlier path cannot satisfy
            // this one.
            engine::ScopedLogCapture log;
            EXPECT_FALSE(ui->HideCurrentAndShow(type)) << path;
            Settle();
            EXPECT_TRUE(log->Contains(engine::LogLevel::Error, path)) << path;
            EXPECT_EQ(Current(), ScreenType::Menu) << path;
            EXPECT_FALSE(TouchManager::IsInputDisabled()) << path;
        }
    }
}

// Each kind of level shows its own stage bar (challenges by their kind too); a popup hides the
// bar and, once one has found a bar showing, every popup hide outside challenges brings the
// bar of the level's kind back.
TEST_F(UiManagerTest, EachLevelKindShowsItsStageBarAndPopupsHideIt) {
    struct Entry {
        LevelType level;
        ChallengeType challenge;
        StagesBar* bar = nullptr;
    };
    // The order matters: `expected` in the cases below and the direct uses of entries[0] to
    // entries[2] are positions in this list. The bars are null until the loop fills them.
    std::vector<Entry> entries = {{LevelType::Game, ChallengeType::None}, {LevelType::Bonus, ChallengeType::None},
                                  {LevelType::Challenge, ChallengeType::UsualSequence},
                                  {LevelType::Challenge, ChallengeType::AimShoot}};
    for (auto& e : entries) {
        e.bar = scene->CreateGameObject("Bar", &canvas->GetTransform())->AddComponent<StagesBar>();
        ui->levelStageBarInfos.push_back({e.level, e.challenge, engine::Ref<StagesBar>(e.bar)});
    }
    Frame();
    Settle();
    // The level manager is set first because the event carries an empty value; the director has to
    // take the kind of level from the manager.
    auto create = [&](LevelType level, ChallengeType challenge) {
        levels->SetCurrentLevelType(level);
        levels->SetCurrentChallengeType(challenge);
        LevelManager::OnLevelCreated.Raise({});
        Settle();
    };
    struct Case {
        LevelType level;
        ChallengeType challenge;
        int expected;  // index into entries, -1: no bar
    };
    // HumanShoot has no entry, so its challenge shows no bar although other challenges have one.
    // The last case returns to a game level because the popup checks after the loop start from
    // that bar.
    for (const Case c : {Case{LevelType::Game, ChallengeType::None, 0}, Case{LevelType::Bonus, ChallengeType::None, 1},
                         Case{LevelType::Challenge, ChallengeType::AimShoot, 3},
                         Case{LevelType::Challenge, ChallengeType::UsualSequence, 2},
                         Case{LevelType::Challenge, ChallengeType::HumanShoot, -1}, Case{LevelType::Game, ChallengeType::None, 0}}) {
        create(c.level, c.challenge);
        SCOPED_TRACE(static_cast<int>(c.level) * 10 + static_cast<int>(c.challenge));
        for (size_t i = 0; i < entries.size(); ++i) {
            // With expected 3, bars 0 to 2 must be hidden and bar 3 shown. With -1 no index
            // matches, so all four must be hidden.
            EXPECT_EQ(entries[i].bar->IsHided(), static_cast<int>(i) != c.expected) << i;
        }
        if (c.expected >= 0) EXPECT_EQ(ui->CurrentBar(), entries[static_cast<size_t>(c.expected)].bar);
    }
    // A popup over a game level hides the bar; its hide brings it back.
    PopupManager::OnPopupShow.Raise();
    EXPECT_TRUE(entries[0].bar->IsHided());
    EXPECT_EQ(ui->CurrentBar(), nullptr);
    BasePopup::OnPopupHide.Raise();
    EXPECT_FALSE(entries[0].bar->IsHided());
    // Not in a challenge.
    create(LevelType::Challenge, ChallengeType::UsualSequence);
    // Here the popup's hide must not bring the bar back, unlike the game level above.
    PopupManager::OnPopupShow.Raise();
    BasePopup::OnPopupHide.Raise();
    EXPECT_TRUE(entries[2].bar->IsHided());
    EXPECT_EQ(ui->CurrentBar(), nullptr);
    // A won level puts the bar away before its end screen.
    create(LevelType::Bonus, ChallengeType::None);
    // Checked without running a frame, so the bar has to go during the call and not after the end
    // screen's delay.
    ui->LevelCompleted(LevelType::Bonus, 5);
    EXPECT_TRUE(entries[1].bar->IsHided());
}

// The HUD bars' templates: a missing one or one without its bar is logged with its path, the
// director goes on without that bar and its screens switch as ever.
TEST_F(UiManagerTest, AMissingOrBrokenBarTemplateLeavesNoBarAndTheScreensWork) {
    Frame();
    Settle();
    content.Write("Resources/Hud/NoBar.prefab", R"({"name": "NoBar", "components": [{"type": "RectTransform"}]})");
    // Starts before the second director is built, so errors logged while it starts up are caught.
    engine::ScopedLogCapture log;
    UiManager* second = nullptr;
    {
        // Covers just this block: the second director is fully set up when the suspension ends,
        // and the Frame below then runs it.
        engine::LifecycleSuspension building;
        second = scene->CreateGameObject("SecondDirector")->AddComponent<UiManager>();
        // The two bars fail in different ways: this path has no file, while NoBar loads but holds
        // only a RectTransform.
        second->keyBarPrefab = engine::ResourceRef<engine::GameObject>("Hud/Missing");
        second->coinBarPrefab = engine::ResourceRef<engine::GameObject>("Hud/NoBar");
        second->screenTemplates = ui->screenTemplates;
        auto* parent = scene->CreateGameObject("SecondScreens", &canvas->GetTransform());
        parent->AddComponent<engine::ui::RectTransform>()->SetStretched();
        second->SetScreenTransform(&parent->GetTransform());
    }
    Frame();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Hud/Missing"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Hud/NoBar"));
    EXPECT_EQ(second->GetKeyBar(), nullptr);
    EXPECT_EQ(second->GetCoinBar(), nullptr);
    // Asks for a bar that was never made; the call must leave the director able to switch screens.
    second->NeedShowCoinBar();
    EXPECT_TRUE(second->HideCurrentAndShow(ScreenType::Game));
    Settle();
    EXPECT_EQ(second->CurrentScreen()->GetScreenType(), ScreenType::Game);
    EXPECT_FALSE(TouchManager::IsInputDisabled());
}

}  // namespace
}  // namespace uiflowtest

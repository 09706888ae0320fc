/*
 * Checks what follows a finished level: which popups open, in what order, and that one next level
 * is built. A test sets the stored player state (completed levels, daily time, rate-us flag, keys)
 * and calls ClaimReward; the fixture records the step names in chain and counts the created
 * levels. Close taps a popup's button through the event system, which hides the popup and lets the
 * chain go on. Tests run one frame first, so the level the scene starts by itself is already built
 * when they take their counts.
 */
#include "LevelScene.h"

#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/shop/KeyCurrency.h"
#include "gameplay/Generator.h"
#include "support/TempContentRoot.h"
#include "ui/GameUiTypes.h"
#include "ui/core/TouchManager.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"

namespace leveltest {
namespace {

// A popup of the chain that its close button hides.
class ChainPopup : public BasePopup {
public:
    // Visits the base fields first and then the button, so code that walks a popup's fields also
    // meets the reference to its button.
    void Fields(engine::FieldVisitor& v) override {
        BasePopupFields(v);
        v.Field("closeButton", closeButton);
    }
    void Awake() override {
        // The subscription is kept in the popup itself, so the handler that captures this has the
        // same owner as the object it calls. A popup without a button subscribes to nothing, and a
        // tap cannot hide it.
        if (closeButton) clicks = closeButton->OnClick.Subscribe([this] { Hide(); });
    }
    engine::Ref<engine::ui::Button> closeButton;
    engine::Subscription clicks;
};
// The empty subclasses matter: a popup is refused while another of its class is open, so the steps
// need distinct classes in order not to block one another.
class KeyChestPopup : public ChainPopup {};
class GiftPopup : public ChainPopup {};
class RatePopup : public ChainPopup {};

// The level manager over the shipped level, generator and content, with the popups of the
// after-level chain as plain close-button popups and an event system to tap them.
class LevelChainTest : public LevelScene {
protected:
    LevelChainTest() {
        RegisterGameUiTypes();
        // Registered before the loop below, because MakePopup creates its components by these
        // names.
        engine::ComponentRegistry::Register<ChainPopup>("ChainPopup");
        engine::ComponentRegistry::Register<KeyChestPopup>("KeyChestPopup");
        engine::ComponentRegistry::Register<GiftPopup>("GiftPopup");
        engine::ComponentRegistry::Register<RatePopup>("RatePopup");
        engine::LifecycleSuspension building;
        generator = engine::Instantiate("Gameplay/Generator")->GetComponent<Generator>();
        levelManager->generator = generator;
        events = scene->CreateGameObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
        canvas = scene->CreateGameObject("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<TouchManager>();
        popups = canvas->AddComponent<PopupManager>();
        popups->SetPopupTransform(&canvas->GetTransform());
        // ChainPopup serves two types, Daily and BuyHuman. MakePopup adds the type's number to the
        // object's name, which keeps the two prototypes apart.
        for (auto [kind, type] : {std::pair{"ChainPopup", PopupType::Daily}, std::pair{"RatePopup", PopupType::RateUs},
                                  std::pair{"KeyChestPopup", PopupType::GameKey}, std::pair{"GiftPopup", PopupType::Prize},
                                  std::pair{"ChainPopup", PopupType::BuyHuman}}) {
            // The vector owns the prototypes and the manager is handed a plain pointer, so they
            // have to stay here for as long as popups may be opened.
            prototypes.push_back(MakePopup(kind, type));
            popups->AddPopupTemplate(prototypes.back().get());
        }
        // Both events are static, so the subscriptions are held as fields and belong to the
        // fixture whose this they capture.
        steps = LevelManager::OnChainStep.Subscribe([this](const std::string& step) { chain.push_back(step); });
        created = LevelManager::OnLevelCreated.Subscribe([this](const std::vector<Stage*>&) { ++levelsCreated; });
    }
    std::unique_ptr<engine::GameObject> MakePopup(const char* kind, PopupType type) {
        auto root = engine::GameObject::CreatePrototype(std::string(kind) + std::to_string(int(type)));
        root->AddComponent<engine::ui::RectTransform>()->SetStretched();
        // The cast relies on every registered name passed in being ChainPopup or a class derived
        // from it. A name of another kind of component would make it invalid.
        auto* popup = static_cast<ChainPopup*>(root->AddComponent(engine::ComponentRegistry::Create(kind)));
        popup->popupType = type;
        // The button sits on the root, which is the object that Close clicks.
        auto* button = root->AddComponent<engine::ui::Button>();
        root->AddComponent<engine::ui::Image>();
        popup->closeButton = button;
        return root;
    }
    // Taps the close button of the open popup of that type through the event system.
    bool Close(PopupType type) {
        // Gives false when no popup of the type is open or when the click does not reach it. The
        // loop is left straight after the click, since hiding a popup may change the list being
        // walked.
        for (auto* popup : popups->ActivePopups()) {
            if (popup->GetPopupType() != type) continue;
            const bool reached = events->Click(popup->GetGameObject());
            Frame();
            return reached;
        }
        return false;
    }
    void SetKeys(float keys) {
        auto profile = statistics->UserProfileModel();
        auto wallet = profile->GetWallet<Shop::Impl::KeyCurrency>();
        // UpdateWallet takes a difference, not a total: going from 3 keys to 0 passes -3. A wallet
        // that does not exist yet counts as 0.
        profile->UpdateWallet<Shop::Impl::KeyCurrency>(keys - (wallet ? wallet->Amount() : 0.f));
    }
    void Completed(int levels) { statistics->SetLastCompletedLevel(levels); }
    // Marks the daily reward as taken. Tests make it due again by deleting the same key.
    void ClaimDaily() { engine::PlayerPrefs::SetString("LastDailyTime", "638460000000000000"); }

    Generator* generator = nullptr;
    engine::ui::EventSystem* events = nullptr;
    engine::GameObject* canvas = nullptr;
    PopupManager* popups = nullptr;
    std::vector<std::unique_ptr<engine::GameObject>> prototypes;
    engine::Subscription steps, created;
    std::vector<std::string> chain;
    int levelsCreated = 0;
};

TEST_F(LevelChainTest, TheSceneStartsItsFirstLevelByItself) {
    // Nothing asks for a level here; one frame is enough for the manager to start one.
    Frame();
    EXPECT_EQ(levelsCreated, 1);
    EXPECT_GT(levelManager->CurrentStagesCount(), 0);
    EXPECT_EQ(levelManager->CurrentLevelType(), LevelType::Game);
}

// Which popups a finished level leads to, in order, each closed by a tap; every path ends with
// the next level built.
TEST_F(LevelChainTest, TheChainShowsItsPopupsInOrderAndAlwaysBuildsTheNextLevel) {
    struct Case {
        const char* what;
        int completed;
        bool dailyClaimed;
        bool rateUsDone;
        float keys;
        bool isLose;
        bool isSkip;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"a new player's first level: the daily reward first", 1, false, true, 0, false, false, {"daily", "next level"}},
        {"rate us once due", 3, true, false, 0, false, false, {"rate us", "next level"}},  // 2 levels since
        {"three keys: the key chest, then the next level", 5, true, true, 3, false, false, {"key chest", "next level"}},
        {"a loss never shows the gift", 6, true, true, 0, true, false, {"next level"}},
        {"a skip goes straight on", 6, true, true, 3, false, true, {"next level"}},
    };
    Frame();
    for (const Case& c : cases) {
        Completed(c.completed);
        // All rows share one fixture, so each stored value is set or deleted every time. Otherwise
        // a daily reward claimed in one row would still count as claimed in the next.
        engine::PlayerPrefs::DeleteKey("LastDailyTime");
        if (c.dailyClaimed) ClaimDaily();
        if (c.rateUsDone) engine::PlayerPrefs::SetInt("Show_RateUs", 1);
        else engine::PlayerPrefs::DeleteKey("Show_RateUs");
        SetKeys(c.keys);
        // With 0 levels since the last time rate us is not due; with 2 it is, as the second row
        // expects. The first row gets 2 as well, yet expects only the daily step.
        statistics->SetLastCompletedLevelAfterRateUsUpdate(c.rateUsDone ? 0 : 2);
        chain.clear();
        const int before = levelsCreated;
        levelManager->ClaimReward(c.isLose, c.isSkip);
        // Closing one popup may open the next, so the front one is tapped until none is left. The
        // guard ends the loop after five rounds if popups keep coming.
        for (int guard = 0; guard < 5 && !popups->ActivePopups().empty(); ++guard) {
            ASSERT_TRUE(Close(popups->ActivePopups().front()->GetPopupType())) << c.what;
        }
        Frame();
        EXPECT_EQ(chain, c.expected) << c.what;
        // Counted against the value before the claim, so a level built twice fails as surely as
        // one not built.
        EXPECT_EQ(levelsCreated, before + 1) << c.what;
        EXPECT_FALSE(TouchManager::IsInputDisabled()) << c.what;
    }
}

TEST_F(LevelChainTest, APopupThatCannotOpenDoesNotStallTheChain) {
    Frame();
    Completed(5);
    ClaimDaily();
    engine::PlayerPrefs::SetInt("Show_RateUs", 1);
    SetKeys(3);
    // The key chest's class is already open (another type of the same class).
    ASSERT_TRUE(popups->ShowPopup(PopupType::GameKey, {}));
    // Starts after the first key chest is open, so the warning looked for below can only come from
    // the claim.
    engine::ScopedLogCapture log;
    const int before = levelsCreated;
    levelManager->ClaimReward(false, false);
    Frame();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "GameKey"));
    EXPECT_EQ(levelsCreated, before + 1);
}

// A daily reward or rate-us popup that cannot be shown (one of its class is open already) does
// not end the chain: it goes on with its next step, here the key chest of a player with three
// keys, and then to the next level.
TEST_F(LevelChainTest, ARefusedDailyOrRateUsGoesOnToTheNextStep) {
    struct Case {
        const char* what;
        bool dailyDue;
        PopupType busy;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"daily", true, PopupType::Daily, {"daily", "key chest", "next level"}},
        {"rate us", false, PopupType::RateUs, {"rate us", "key chest", "next level"}},
    };
    Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Completed(5);
        engine::PlayerPrefs::DeleteKey("LastDailyTime");
        if (!c.dailyDue) ClaimDaily();
        engine::PlayerPrefs::DeleteKey("Show_RateUs");
        // Makes just one of the two steps due: in the daily row 0 keeps rate us out, and in the
        // other row the daily is claimed and 5 makes rate us due.
        statistics->SetLastCompletedLevelAfterRateUsUpdate(c.dailyDue ? 0 : 5);
        SetKeys(3);
        // Opened by hand before the claim, so the chain's own request for this popup is refused.
        // The step name is still recorded, as the expected lists show.
        ASSERT_TRUE(popups->ShowPopup(c.busy, {}));
        chain.clear();
        const int before = levelsCreated;
        levelManager->ClaimReward(false, false);
        Frame();
        ASSERT_TRUE(popups->IsOpen(PopupType::GameKey));
        ASSERT_TRUE(Close(PopupType::GameKey));
        Frame();
        EXPECT_EQ(chain, c.expected);
        EXPECT_EQ(levelsCreated, before + 1) << "one next level, not one for the refused popup too";
        // Closed only after the checks, so the next row starts without a popup left over from this
        // one.
        ASSERT_TRUE(Close(c.busy));
        Frame();
    }
}

TEST_F(LevelChainTest, RateUsIsRememberedOnlyOnceItsPopupHasReallyOpened) {
    Frame();
    Completed(3);
    statistics->SetLastCompletedLevelAfterRateUsUpdate(5);
    ClaimDaily();
    engine::PlayerPrefs::DeleteKey("Show_RateUs");
    ASSERT_TRUE(popups->ShowPopup(PopupType::RateUs, {}));  // its class is busy: refused
    levelManager->ClaimReward(false, false);
    Frame();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Show_RateUs"));
    EXPECT_TRUE(levelManager->IsNeedShowRateUs());
    ASSERT_TRUE(Close(PopupType::RateUs));

    // The class is free now, so the same claim opens the popup, and only this time is the flag
    // stored.
    levelManager->ClaimReward(false, false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Show_RateUs"), 1);
    EXPECT_FALSE(levelManager->IsNeedShowRateUs());
}

TEST_F(LevelChainTest, TheGiftComesWhenItsCounterRunsOutAndNotAfterTheKeyChest) {
    Frame();
    ClaimDaily();
    engine::PlayerPrefs::SetInt("Show_RateUs", 1);
    Completed(9);
    // Raising the event runs the manager's counting without playing a level; two Game completions
    // use up the counter of 2.
    for (int i = 0; i < 2; ++i) level->OnLevelComplete.Raise(LevelType::Game, 10);  // LevelsBetweenPrize 2
    EXPECT_LE(levelManager->LevelsCountForPrize(), 0);
    statistics->SetLastCompletedLevelAfterRateUsUpdate(0);  // rate us not due
    SetKeys(3);
    chain.clear();
    levelManager->ClaimReward(false, false);
    ASSERT_TRUE(Close(PopupType::GameKey));
    // The gift was due too but does not follow the key chest. It stays due for the next claim.
    EXPECT_EQ(chain, (std::vector<std::string>{"key chest", "next level"}));

    // Without keys the key chest step drops out, which leaves the gift as the only popup. Showing
    // it puts the counter back to 2.
    SetKeys(0);
    chain.clear();
    levelManager->ClaimReward(false, false);
    ASSERT_TRUE(Close(PopupType::Prize));
    EXPECT_EQ(chain, (std::vector<std::string>{"gift", "next level"}));
    EXPECT_EQ(levelManager->LevelsCountForPrize(), 2);
}

TEST_F(LevelChainTest, ABonusLevelKeepsTheLevelNumberAndAChallengeCountsOnlyItself) {
    Frame();
    Completed(4);
    // From 4 completed levels, a bonus leaves 4, a challenge leaves 4 and raises its own count to
    // 1, and a game level gives 5.
    level->OnLevelComplete.Raise(LevelType::Bonus, 50);
    EXPECT_EQ(statistics->LastCompletedLevel(), 4);
    level->OnLevelComplete.Raise(LevelType::Challenge, 0);
    EXPECT_EQ(statistics->LastCompletedLevel(), 4);
    EXPECT_EQ(levelManager->LastCompletedChallenge(), 1);
    level->OnLevelComplete.Raise(LevelType::Game, 10);
    EXPECT_EQ(statistics->LastCompletedLevel(), 5);
}

}  // namespace
}  // namespace leveltest

/*
 * Exercises PopupManager with small prefabs written by the fixture, so that timing and class are
 * known for each popup. Tests ask the manager for a popup, step time, and watch the input lock,
 * the list of open popups, the hide event and the request's callback. An accepted popup holds its
 * class from show until its hide completes or it is destroyed, and a second request for that class
 * is refused meanwhile. The last test moves the wall clock to check when a daily reward is due.
 */
#include "../UiFlowScene.h"
#include "PopupTestKinds.h"

#include "engine/core/Log.h"
#include "game_data/statistics/StatisticsManager.h"
#include "ui/popups/BasePopup.h"

namespace uiflowtest {
namespace {

using namespace std::chrono_literals;

class PopupManagerTest : public UiFlowScene {
protected:
    PopupManagerTest() {
        RegisterPopupTestKinds();
        // Daily and Key share ClosablePopup, and Gift and Plain share OtherPopup, so tests can
        // tell a clash of class from a clash of type. The two numbers are the show and hide times
        // in seconds.
        content.Write("Resources/Popups/Daily.prefab", PopupTemplate("ClosablePopup", "Daily", 0.3f, 0.2f));
        content.Write("Resources/Popups/Gift.prefab", PopupTemplate("OtherPopup", "Prize", 0.3f, 0.2f));
        content.Write("Resources/Popups/Key.prefab", PopupTemplate("ClosablePopup", "GameKey", 0.3f, 0.2f));
        content.Write("Resources/Popups/Rate.prefab", PopupTemplate("InstantPopup", "RateUs", 0.f, 0.f));
        content.Write("Resources/Popups/Plain.prefab", PopupTemplate("OtherPopup", "Mission", 0.f, 0.f));
        popups->popupTemplates = {engine::ResourceRef<engine::GameObject>("Popups/Daily"),
                                  engine::ResourceRef<engine::GameObject>("Popups/Gift"),
                                  engine::ResourceRef<engine::GameObject>("Popups/Key"),
                                  engine::ResourceRef<engine::GameObject>("Popups/Rate"),
                                  engine::ResourceRef<engine::GameObject>("Popups/Plain")};
        // The subscriptions are kept as members, so both counters go on counting for the whole
        // test.
        shows = PopupManager::OnPopupShow.Subscribe([this] { ++showRequests; });
        hides = BasePopup::OnPopupHide.Subscribe([this] { ++hideEvents; });
    }
    BasePopup* Open(PopupType type) const {
        // Searches by type among the open popups and returns null when there is none. Callers use
        // this to reach a popup, since the show calls return just a bool.
        for (auto* popup : popups->ActivePopups()) {
            if (popup->GetPopupType() == type) return popup;
        }
        return nullptr;
    }
    engine::GameObject* CloseButton(BasePopup& popup) { return Child(popup.GetGameObject(), "Panel/Close"); }

    engine::Subscription shows, hides;
    int showRequests = 0;
    int hideEvents = 0;
};

TEST_F(PopupManagerTest, InputStaysLockedWhileThePopupAnimatesInAndOut) {
    int hidden = 0;
    ASSERT_TRUE(popups->ShowDailyPopup([&] { ++hidden; }));
    BasePopup* popup = Open(PopupType::Daily);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(&popup->GetTransform().Parent()->GetGameObject(), popupParent);
    // The reference turns false once the popup is destroyed, which the raw pointer cannot show.
    engine::Ref<BasePopup> alive(popup);
    EXPECT_TRUE(TouchManager::IsInputDisabled());
    EXPECT_FALSE(Tap(*CloseButton(*popup)));

    // 0.2 seconds is inside the 0.3 second show animation, so input is still locked. The next 0.16
    // brings the total to 0.36, past its end.
    Run(0.2f);
    EXPECT_TRUE(TouchManager::IsInputDisabled());
    Run(0.16f);
    EXPECT_FALSE(TouchManager::IsInputDisabled());
    EXPECT_TRUE(popup->IsHideAvailable());

    ASSERT_TRUE(Tap(*CloseButton(*popup)));
    // The hide event is raised when closing starts, while the callback waits for the end of the
    // animation. That is why hidden is checked only after the next run.
    EXPECT_EQ(hideEvents, 1);
    EXPECT_TRUE(TouchManager::IsInputDisabled());
    popup->Hide();  // a second close does nothing
    EXPECT_EQ(hideEvents, 1);
    EXPECT_TRUE(popups->IsOpen(PopupType::Daily));

    // Just over the 0.2 second hide time.
    Run(0.24f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(popups->IsOpen(PopupType::Daily));
    EXPECT_FALSE(TouchManager::IsInputDisabled());
    // Another second shows that the callback does not run again.
    Run(1.f);
    EXPECT_EQ(hidden, 1);
}

TEST_F(PopupManagerTest, APopupWithoutAnimationsShowsAndHidesAtOnce) {
    int hidden = 0;
    ASSERT_TRUE(popups->ShowPopup(PopupType::Mission, [&] { ++hidden; }));
    BasePopup* popup = Open(PopupType::Mission);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(TouchManager::IsInputDisabled()) << "locked and released within the call";
    popup->Hide();
    EXPECT_EQ(hidden, 1);
    // Destruction is requested but no frame has run yet, so the popup pointer can still be read
    // here.
    EXPECT_TRUE(popup->GetGameObject().IsDestroyRequested());
    EXPECT_FALSE(TouchManager::IsInputDisabled());
    EXPECT_FALSE(popups->IsOpen(PopupType::Mission));
}

// A request that cannot be shown is refused with a warning; its callback still runs, on the
// next frame, so a caller that waits for it goes on.
TEST_F(PopupManagerTest, ARefusedRequestWarnsAndStillRunsItsCallbackOnTheNextFrame) {
    ASSERT_TRUE(popups->ShowDailyPopup({}));
    struct Case {
        const char* what;
        PopupType type;
        const char* logged;
    };
    for (const Case c : {Case{"already open", PopupType::Daily, "still open"},
                         Case{"no template", PopupType::GDPR, "no template"},
                         Case{"same class as an open one", PopupType::GameKey, "still open"}}) {
        engine::ScopedLogCapture log;
        const int requestsBefore = showRequests;
        int called = 0;
        EXPECT_FALSE(popups->ShowPopup(c.type, [&] { ++called; })) << c.what;
        // OnPopupShow is raised for a refused request as well, so it counts requests and not
        // popups shown.
        EXPECT_EQ(showRequests, requestsBefore + 1) << c.what;
        EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, c.logged)) << c.what;
        EXPECT_EQ(called, 0) << c.what << ": not within the request";
        Frame();
        EXPECT_EQ(called, 1) << c.what;
    }
    // The three refusals leave the first Daily popup open and add nothing.
    EXPECT_EQ(popups->ActivePopups().size(), 1u);
}

TEST_F(PopupManagerTest, TheLockIsPerClassNotPerType) {
    EXPECT_TRUE(popups->ShowDailyPopup({}));
    EXPECT_TRUE(popups->ShowGiftPopup({}, PrizePopupInfo{true}));  // another class
    EXPECT_FALSE(popups->ShowKeyPopup({}));  // another type of the Daily popup's class
    ASSERT_NE(Open(PopupType::Prize), nullptr);
    // The info travels as std::any, so the cast must name the exact type that was passed in; any
    // other type throws.
    EXPECT_TRUE(std::any_cast<PrizePopupInfo>(Open(PopupType::Prize)->Info()).isPrizeByAds);
}

TEST_F(PopupManagerTest, AHideCallbackAskingForTheSameClassIsRefusedAndTheChainGoesOn) {
    std::vector<std::string> steps;
    ASSERT_TRUE(popups->ShowDailyPopup([&] {
        steps.push_back("daily hidden");
        // The callback runs while the Daily popup still holds its class, so the Key popup is
        // refused. Its own callback follows on the next frame, which puts "key step" after "key
        // refused".
        const bool shown = popups->ShowKeyPopup([&] { steps.push_back("key step"); });
        steps.push_back(shown ? "key shown" : "key refused");
    }));
    // 0.4 seconds takes the popup past its 0.3 second show, so that Hide is accepted.
    Run(0.4f);
    Open(PopupType::Daily)->Hide();
    // Covers the 0.2 second hide and the frame on which the refused request's callback runs.
    Run(0.3f);
    EXPECT_EQ(steps, (std::vector<std::string>{"daily hidden", "key refused", "key step"}));
    EXPECT_TRUE(popups->ShowKeyPopup({})) << "the class is free again";
}

TEST_F(PopupManagerTest, APopupThatClosesWithinItsShowFreesItsClass) {
    int hidden = 0;
    EXPECT_TRUE(popups->ShowRateUs([&] { ++hidden; }));
    // This popup hides inside its own show, so the callback has already run when ShowRateUs
    // returns true. The second call proves that the class was not left locked.
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(popups->IsOpen(PopupType::RateUs));
    EXPECT_TRUE(popups->ShowRateUs([&] { ++hidden; }));
    EXPECT_EQ(hidden, 2);
    EXPECT_FALSE(TouchManager::IsInputDisabled());
}

TEST_F(PopupManagerTest, APopupDestroyedBeforeItsHideFreesItsClassAndTheInput) {
    ASSERT_TRUE(popups->ShowDailyPopup({}));
    EXPECT_TRUE(TouchManager::IsInputDisabled());
    // The popup goes with its parent and never hides. Destruction alone has to release both the
    // class and the input lock.
    engine::Lifecycle::DestroyImmediate(*popupParent);
    EXPECT_FALSE(TouchManager::IsInputDisabled());
    EXPECT_FALSE(popups->IsOpen(PopupType::Daily));
    // Clears the destroyed parent from the manager. The next request still succeeds with no parent
    // set.
    popups->SetPopupTransform(nullptr);
    EXPECT_TRUE(popups->ShowDailyPopup({}));
}

TEST_F(PopupManagerTest, ABrokenTemplateInTheListIsLoggedWithItsPathAndSkipped) {
    content.Write("Resources/Popups/NoPopup.prefab", R"({"name": "NoPopup", "components": [{"type": "RectTransform"}]})");
    // The broken entries go in front, so the search for the Daily template meets both before the
    // good one. One names a prefab that was never written, the other a prefab without a popup
    // component.
    popups->popupTemplates.insert(popups->popupTemplates.begin(),
                                  {engine::ResourceRef<engine::GameObject>("Popups/Missing"),
                                   engine::ResourceRef<engine::GameObject>("Popups/NoPopup")});
    engine::ScopedLogCapture log;
    EXPECT_TRUE(popups->ShowDailyPopup({}));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Popups/Missing"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Popups/NoPopup"));
}

TEST_F(PopupManagerTest, TheDailyRewardIsDueOnANewCalendarDay) {
    // No claim stored: due once the level for the daily reward (1) is completed.
    EXPECT_FALSE(popups->IsDailyPopupAvailable());
    engine::PlayerPrefs::SetInt("LastCompletedLevel", 1);
    EXPECT_TRUE(popups->IsDailyPopupAvailable());

    // The local clock reads 17:00 on 2024-03-14 (UTC+2).
    auto claimAt = [&](std::chrono::system_clock::duration beforeNow) {
        const engine::LocalDateTime now = wallClock->LocalNow();
        // The claim keeps the clock's own offset, so both are read as the same local time. A
        // positive argument places the claim in the past and a negative one in the future.
        const engine::LocalDateTime claim{now.time - beforeNow, now.utcOffset};
        engine::PlayerPrefs::SetString("LastDailyTime", std::to_string(StatisticsManager::ToBinary(claim)));
    };
    claimAt(2h);  // earlier today
    EXPECT_FALSE(popups->IsDailyPopupAvailable());
    claimAt(17h + 1min);  // 23:59 yesterday
    EXPECT_TRUE(popups->IsDailyPopupAvailable());
    claimAt(-24h);  // tomorrow: the clock was set back
    EXPECT_FALSE(popups->IsDailyPopupAvailable());

    // At 00:00 after a claim at 23:59.
    claimAt(17h + 1min);
    wallClock->Advance(-17h);
    // Only one minute separates the claim and the clock, but midnight lies between them. The
    // calendar day decides, not 24 hours passed.
    EXPECT_TRUE(popups->IsDailyPopupAvailable());

    engine::ScopedLogCapture log;
    engine::PlayerPrefs::SetString("LastDailyTime", "not a date");
    EXPECT_TRUE(popups->IsDailyPopupAvailable()) << "taken as never claimed";
    // An unreadable stored claim is reported with its key and does not block the reward.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "LastDailyTime"));
}

}  // namespace
}  // namespace uiflowtest

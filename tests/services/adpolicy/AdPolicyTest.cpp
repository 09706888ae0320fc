// The game's ad policy by level, waiting time and grace period, and the banner by level and shop.
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/data/Instantiate.h"
#include "engine/render/RenderTypes.h"
#include "framework/ads/OrvikAdsSimulator.h"
#include "game_data/StatisticsSceneFixture.h"
#include "game_data/remote_options/RemoteConfigManager.h"
#include "gameplay/GameSoundType.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/LevelType.h"
#include "gameplay/SoundManger.h"
#include "gameplay/map/Map.h"
#include "services/adpolicy/AdsChecker.h"
#include "services/adpolicy/AdvertisingManager.h"
#include "ui/menu/MenuScreen.h"
#include "ui/screens/UiManager.h"
#include "ui/shop/ShopWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// An ad service inside its waiting time until told otherwise; it keeps what it was asked.
class PolicyAds : public Modules::Core::Scripts::OrvikAdsSimulator {
public:
    // The placement is noted before the waiting time is looked at, so a refused attempt leaves an
    // entry too. Both callbacks are dropped: the return value is the caller's only answer.
    bool ShowInterstitial(Action, ErrorAction, const std::string& placement) override {
        placements.push_back(placement);
        if (inCooldown) return false;
        ++shown;
        return true;
    }
    // Ends the waiting time as well as counting the call, so a ShowInterstitial that follows
    // succeeds. This is how a forced show ends with one stop and one shown ad.
    void StopInterstitialCooldown() override {
        ++cooldownStops;
        inCooldown = false;
    }
    bool DisplayBanner() override {
        ++bannerShows;
        return true;
    }
    void HideBanner() override { ++bannerHides; }

    bool inCooldown = false;
    int shown = 0;
    int cooldownStops = 0;
    int bannerShows = 0;
    int bannerHides = 0;
    std::vector<std::string> placements;
};

class AdPolicyTest : public gamedatatest::GameDataScene {
protected:
    // The remote option manager is a singleton that outlives a scene. Destroying it here keeps one
    // test's OnInitialized listeners and state from reaching the next.
    ~AdPolicyTest() override { Managers::RemoteConfigManager::DestroyInstance(); }

    // A player with `completed` levels; `rateUsUpdated` players count levels since the update.
    void Build(int completed, bool rateUsUpdated = false, int sinceUpdate = 0) {
        // Preferences are written before the scene exists, so a component that reads them while it
        // is created already finds this player's values.
        prefs->SetInt("First_Game_Start", 1);
        prefs->SetInt("IsRateUsUpdatedUser", rateUsUpdated ? 1 : 0);
        BuildScene([this](engine::GameObject& root) {
            banner = root.AddComponent<AdvertisingManager>();
            banner->SetAds(ads);
        });
        Frame();
        // Joins after the scene's first frame, so a level the scene made itself is not counted.
        {
            // Holds back the creation hooks until the block ends, so the checker has its ad
            // service before its first hook runs.
            engine::LifecycleSuspension adding;
            checker = root()->AddComponent<AdsChecker>();
            checker->SetAds(ads);
        }
        Frame();
        // The counts are set after both frames, so the policy must read them when it is asked, not
        // keep a copy from its creation.
        statistics->SetLastCompletedLevel(completed);
        statistics->SetLastCompletedLevelAfterRateUsUpdate(sinceUpdate);
    }
    // Raises the static event directly, without building a level; the checker's GameNumber goes up
    // by one for each raise.
    void LevelsCreated(int n) {
        for (int i = 0; i < n; ++i) LevelManager::OnLevelCreated.Raise({});
    }

    // Build hands over whatever service is held here, so a test that wants a fresh one replaces it
    // before calling Build.
    std::shared_ptr<PolicyAds> ads = std::make_shared<PolicyAds>();
    AdvertisingManager* banner = nullptr;
    AdsChecker* checker = nullptr;
};

// Each row builds a new player and asks once for an interstitial. The limits lie between
// neighbouring rows: 2 completed levels show nothing and 3 show one; 3 levels since the update are
// still in the grace period and 4 are past it; 2 created levels respect the waiting time and the
// third breaks it.
TEST_F(AdPolicyTest, InterstitialsByLevelWaitingTimeAndGracePeriod) {
    struct Case {
        const char* name;
        int completed;
        bool rateUsUpdated;
        int sinceUpdate;
        bool inCooldown;
        int levelsCreated;
        int shown;
        int cooldownStops;
        bool banner;
    };
    const Case cases[] = {
        {"before the third level is done", 2, false, 0, false, 1, 0, 0, true},
        {"after the third level", 3, false, 0, false, 1, 1, 0, true},
        {"inside the waiting time, two levels", 3, false, 0, true, 2, 0, 0, true},
        {"inside the waiting time, the third level forces one", 3, false, 0, true, 3, 1, 1, true},
        {"grace period: three levels since the update", 9, true, 3, false, 3, 0, 0, false},
        {"grace period over at four", 9, true, 4, false, 3, 1, 0, true},
        {"first level: no banner yet", 0, false, 0, false, 1, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The old scene goes first: its checker listens to static events and would otherwise react
        // to the next row's levels as well.
        DestroyScene();
        prefs->DeleteAll();
        ads = std::make_shared<PolicyAds>();
        ads->inCooldown = c.inCooldown;
        Build(c.completed, c.rateUsUpdated, c.sinceUpdate);
        LevelsCreated(c.levelsCreated);
        // Taken after Build, so that only banners brought up by the interstitial attempt count
        // below.
        const int startBanner = ads->bannerShows;
        checker->TryShowInterstitial();
        EXPECT_EQ(ads->shown, c.shown);
        EXPECT_EQ(ads->cooldownStops, c.cooldownStops);
        // With three levels inside the waiting time the count goes 3, forced show, 0. An ordinary
        // show after three levels leaves it at 3.
        EXPECT_EQ(checker->GameNumber(), c.cooldownStops ? 0 : c.levelsCreated) << "only a forced show resets the count";
        EXPECT_EQ(ads->bannerShows > startBanner, c.banner);
        for (const auto& p : ads->placements) EXPECT_EQ(p, "game");
    }
}

// Runs the same check for both ways to an ad, since the forced one takes a different path through
// the checker. Three created levels force it; without a waiting time none are needed.
TEST_F(AdPolicyTest, AnInterstitialStopsTheSecondSoundChannelThenTheFirst) {
    for (bool inCooldown : {false, true}) {
        SCOPED_TRACE(inCooldown ? "forced after the waiting time" : "shown at once");
        DestroyScene();
        prefs->DeleteAll();
        ads = std::make_shared<PolicyAds>();
        ads->inCooldown = inCooldown;
        Build(5);
        LevelsCreated(inCooldown ? 3 : 0);
        engine::RegisterRenderTypes();
        RegisterGameplayTypes();
        engine::GameObject* object = engine::Instantiate("Sounds/SoundManger");
        ASSERT_NE(object, nullptr);
        auto* sounds = object->GetComponent<SoundManger>();
        ASSERT_NE(sounds, nullptr);
        sounds->Play(GameSoundType::Goal);   // the first channel
        sounds->Play(GameSoundType::Crowd);  // the second
        Frame();
        // Both channels must be playing beforehand, or the later checks for silence would prove
        // nothing.
        ASSERT_TRUE(sounds->audioSource1->IsPlaying());
        ASSERT_TRUE(sounds->audioSource2->IsPlaying());
        auto& device = dynamic_cast<engine::audio::NullAudioDevice&>(engine.Audio());
        // Marks the end of the device's record so far; the loop below starts here and sees only
        // what the attempt caused.
        const size_t before = device.Records().size();

        checker->TryShowInterstitial();
        EXPECT_EQ(ads->shown, 1);
        EXPECT_FALSE(sounds->audioSource1->IsPlaying());
        EXPECT_FALSE(sounds->audioSource2->IsPlaying());
        std::vector<std::string> stopped;
        for (size_t i = before; i < device.Records().size(); ++i)
            if (device.Records()[i].action == engine::audio::AudioAction::Stop) stopped.push_back(device.Records()[i].clip);
        // The order matters, not just the set: the crowd on the second channel stops before the
        // goal on the first.
        EXPECT_EQ(stopped, (std::vector<std::string>{"Sounds/Crowd", "Sounds/Goal"}));
    }
}

TEST_F(AdPolicyTest, ACompletedLevelTriesAfterHalfASecond) {
    Build(5);
    LevelManager::OnLevelCompleted.Raise(LevelType::Game);
    // At 0.2 s nothing may have been asked yet. The 30 frames of 0.02 s add 0.6 s, which brings
    // the total to 0.8 s and past the half second.
    Frame(0.2f);
    EXPECT_TRUE(ads->placements.empty());
    for (int i = 0; i < 30; ++i) Frame(0.02f);
    EXPECT_EQ(ads->shown, 1);
}

TEST_F(AdPolicyTest, TheStartBannerNeedsTwoCompletedLevelsWhenTheRemoteOptionsArrive) {
    for (int completed : {1, 2}) {
        SCOPED_TRACE(completed);
        DestroyScene();
        prefs->DeleteAll();
        ads = std::make_shared<PolicyAds>();
        Build(completed);
        EXPECT_EQ(ads->bannerShows, 0) << "the remote options have not arrived";
        // Stands in for the arrival of the options. With 1 completed level no banner follows, with
        // 2 exactly one does, and the second raise below must not add another.
        Managers::RemoteConfigManager::Instance().OnInitialized.Raise();
        EXPECT_EQ(ads->bannerShows, completed >= 2 ? 1 : 0);
        Managers::RemoteConfigManager::Instance().OnInitialized.Raise();
        EXPECT_LE(ads->bannerShows, 1) << "the start banner is checked once";
    }
}

TEST_F(AdPolicyTest, ABannerLoadedWhileTheShopIsOpenStaysHiddenUntilTheShopIsLeft) {
    Build(5);
    // Brings the banner up first, so that there is one to hide when the shop opens.
    checker->TryShowInterstitial();
    const int shows = ads->bannerShows;
    MenuScreen::OnOpenShop.Raise();
    EXPECT_TRUE(banner->isInShop);
    ads->EventBannerLoaded.Raise();
    EXPECT_EQ(ads->bannerShows, shows);
    // One hide comes from opening the shop and one from the banner that loaded while it was open.
    EXPECT_GE(ads->bannerHides, 2);
    Ui::Screens::Shop::ShopWindow::OnBackClicked.Raise();
    EXPECT_FALSE(banner->isInShop);
    EXPECT_EQ(ads->bannerShows, shows + 1);
}

TEST_F(AdPolicyTest, TheRestartScreenTriesAnInterstitialAtOnce) {
    Build(5);
    UiManager::OnRestart.Raise();
    EXPECT_EQ(ads->shown, 1) << "no waiting time before the restart screen";
    DestroyScene();
    // The service has no waiting time here, so a listener left over from the destroyed scene would
    // raise the count to 2.
    UiManager::OnRestart.Raise();
    EXPECT_EQ(ads->shown, 1) << "a destroyed policy hears nothing";
}

TEST_F(AdPolicyTest, TheLevelMapHidesTheBannerWhileItIsOpen) {
    Build(5);
    checker->TryShowInterstitial();
    const int shows = ads->bannerShows;
    const int hides = ads->bannerHides;
    // No map object is passed: the banner has to react to the event itself.
    Map::OnMapCreated.Raise(nullptr);
    EXPECT_EQ(ads->bannerHides, hides + 1);
    Map::OnMapDestroyed.Raise();
    EXPECT_EQ(ads->bannerShows, shows + 1);
}

}  // namespace

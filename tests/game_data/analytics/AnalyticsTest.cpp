/*
 * Checks what an analytics event carries once it leaves the static LogEvent call. Each test
 * changes the stored progress or the profile, logs an event and reads it back from the recording
 * double that the fixture handed to the manager. The standard parameters come from the calendar
 * clock, the profile, the goods table and the last completed levels, and are appended behind the
 * caller's own. Because the first value of a key wins, that order decides which one is sent.
 */
#include "../StatisticsSceneFixture.h"

#include "engine/core/Log.h"
#include "game_data/analytics/AnalyticsKeys.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/shop/CoinCurrency.h"

#include <string>
#include <vector>

namespace {

using engine::PlayerPrefs;
using gamedatatest::GameDataScene;
using gamedatatest::RecordingAnalytics;
using V = std::vector<std::string>;

// Listed in sending order, since the tests compare whole key vectors and not sets.
const V kStandard{"event_timestamp", "character", "ball", "level_number", "coins", "challenge_level_number"};

class AnalyticsTest : public GameDataScene {
protected:
    void SetUp() override {
        // Stored before the scene is built, because the creation hooks and the first frame already
        // run against the store.
        PlayerPrefs::SetInt("First_Game_Start", 1);
        BuildScene();
        Frame();
        // Drops whatever start-up logged, so a test counts only its own events.
        analytics->events.clear();
    }
    // Needs at least one recorded event, as back() on an empty list is undefined.
    const RecordingAnalytics::Sent& Last() { return analytics->events.back(); }
};

// The stored values are the last completed ones and the event reports the level being played: 6 is
// sent as 7 and challenge 2 as 3.
TEST_F(AnalyticsTest, EventWithoutOwnParametersCarriesExactlyTheStandardOnes) {
    PlayerPrefs::SetInt("LastCompletedLevel", 6);
    PlayerPrefs::SetInt("LastCompletedChallenge", 2);
    auto profile = statistics->UserProfileModel();
    ASSERT_TRUE(profile);
    profile->UpdateWallet<Shop::Impl::CoinCurrency>(250);
    profile->SetCurrentSkinId("zombie_id");

    // A null list is accepted and means no parameters of the caller's own. The last argument asks
    // for the standard ones.
    AnalyticsManager::LogEvent(AnalyticsKeys::EventName::RATE_US, nullptr, false, true);
    // A count of one also shows that the wallet and skin changes above logged nothing.
    ASSERT_EQ(analytics->events.size(), 1u);
    const auto& e = Last();
    EXPECT_EQ(e.name, "RATE_US");
    EXPECT_EQ(RecordingAnalytics::Keys(e), kStandard);
    // Milliseconds since the epoch in UTC. The clock's two-hour local offset must not enter, or
    // the value would be 7200000 higher.
    const double expectedMs = 1710428400000.0;  // 2024-03-14 15:00 UTC
    EXPECT_EQ(e.parameters.at("event_timestamp"), expectedMs);
    EXPECT_EQ(e.parameters.at("character"), "Zombie");
    EXPECT_EQ(e.parameters.at("ball"), "Default Ball");
    EXPECT_EQ(e.parameters.at("level_number"), 7.0);
    EXPECT_EQ(e.parameters.at("coins"), 250.0);
    EXPECT_EQ(e.parameters.at("challenge_level_number"), 3.0);
    EXPECT_EQ(e.type, Orvik::Core::Platform::Analytics::AnalyticsType::Amplitude);
    EXPECT_TRUE(e.trackDefaultParams);
}

// The seven entries hold six distinct keys and the standard set adds five more, as its
// level_number is already taken by 42. Booleans arrive as the texts True and False, integers as
// floating-point numbers and a null text as a JSON null.
TEST_F(AnalyticsTest, FirstValueOfAKeyWinsAndValuesKeepTheirKind) {
    std::vector<CustomParameter> list{{"level_number", 42},
                                      {"accepted", true},
                                      {"refused", false},
                                      {"count", 3},
                                      {"name", std::string("x")},
                                      {"nothing", static_cast<const char*>(nullptr)},
                                      {"count", 9}};
    AnalyticsManager::LogEvent("custom", &list, false, true);
    const auto& e = Last();
    EXPECT_EQ(RecordingAnalytics::Keys(e), (V{"level_number", "accepted", "refused", "count", "name", "nothing",
                                              "event_timestamp", "character", "ball", "coins", "challenge_level_number"}));
    EXPECT_EQ(e.parameters.at("level_number"), 42.0);
    EXPECT_EQ(e.parameters.at("accepted"), "True");
    EXPECT_EQ(e.parameters.at("refused"), "False");
    EXPECT_TRUE(e.parameters.at("count").is_number_float());
    EXPECT_EQ(e.parameters.at("count"), 3.0);
    EXPECT_EQ(e.parameters.at("name"), "x");
    EXPECT_TRUE(e.parameters.at("nothing").is_null());
    // All six standard entries are appended, the repeated level_number included. Duplicates are
    // dropped from the event that is sent, not from the list.
    EXPECT_EQ(list.size(), 7u + 6u) << "the caller's list is extended in place";
}

// With no stored progress the last completed level counts as 0, so the event says 1. The short
// form of LogEvent sends the standard parameters too.
TEST_F(AnalyticsTest, FreshPlayerIsOnLevelAndChallengeOne) {
    AnalyticsManager::LogEvent(AnalyticsKeys::Message::SHOP_OPEN);
    EXPECT_EQ(Last().name, "shop_open");
    EXPECT_EQ(Last().parameters.at("level_number"), 1.0);
    EXPECT_EQ(Last().parameters.at("challenge_level_number"), 1.0);
    EXPECT_EQ(Last().parameters.at("coins"), 0.0);
    EXPECT_EQ(Last().parameters.at("character"), "Default Man");
}

// A caller that wants current values needs a new list for each event. Here the second call appends
// level 10 behind the level 1 left by the first, and 1 is sent.
TEST_F(AnalyticsTest, ReusedListGetsASecondStandardSetAndTheFirstWins) {
    std::vector<CustomParameter> list;
    AnalyticsManager::LogEvent("a", &list, false, true);
    PlayerPrefs::SetInt("LastCompletedLevel", 9);
    AnalyticsManager::LogEvent("b", &list, false, true);
    EXPECT_EQ(list.size(), 12u);
    EXPECT_EQ(RecordingAnalytics::Keys(Last()), kStandard);
    EXPECT_EQ(Last().parameters.at("level_number"), 1.0) << "the first set's value stays";
}

TEST_F(AnalyticsTest, WithoutTheFlagOnlyTheCallersParametersGo) {
    AnalyticsManager::LogEvent("plain", {{"placement", "skip"}}, false, false);
    EXPECT_EQ(RecordingAnalytics::Keys(Last()), V{"placement"});
}

TEST_F(AnalyticsTest, SkinMissingFromTheGoodsTableIsSentAsTheDefault) {
    // The setter takes an id that no goods row has, so the name lookup for the event has to fall
    // back.
    statistics->UserProfileModel()->SetCurrentBallSkinId("retired_ball");
    AnalyticsManager::LogEvent("x");
    EXPECT_EQ(Last().parameters.at("ball"), "Default Ball");
}

// The day and timestamp are those of the manual clock when the scene was built. The country code
// is the one BuildScene sets before the hooks run.
TEST_F(AnalyticsTest, CreationRecordsDeviceFactsAndTheCountry) {
    EXPECT_EQ(analyticsManager->CountryCode(), "DE");
    EXPECT_TRUE(AnalyticsManager::IsInitialized());
    EXPECT_EQ(analyticsManager->OpenDay(), "2024-03-14");
    EXPECT_EQ(analyticsManager->OpenTimestamp(), 1710428400000LL);
    EXPECT_FALSE(analyticsManager->AdvertisingId().empty()) << "kept when the query answers";
}

TEST_F(AnalyticsTest, EventsWithoutAManagerAreDroppedWithAWarning) {
    // The recorder belongs to the fixture and not to the scene, so it can still be inspected after
    // the manager is gone.
    DestroyScene();
    engine::ScopedLogCapture log;
    AnalyticsManager::LogEvent("orphan");
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "orphan"));
}

}  // namespace

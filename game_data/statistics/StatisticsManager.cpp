/*
 * Keeps gameplay counters in PlayerPrefs and measures play sessions by the wall clock. Awake
 * prepares the first-start values, starts the clock and subscribes to gameplay events, whose
 * handlers raise or reset the counters. Pause saves the seconds played, and Resume either takes
 * the pause off the play time or, after a long one, calls LogSessionEnd. That sends the counters
 * before resetting them, and Start calls it too on later launches, for the session the previous
 * run left behind. Awake must come before Start, which relies on isFirstOpen_.
 */
#include "game_data/statistics/StatisticsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/RangeCheck.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PreferencesTransaction.h"
#include "game_data/analytics/AnalyticsKeys.h"
#include "game_data/analytics/AnalyticsManager.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/registry/ServiceLocator.h"
#include "gameplay/Ball.h"
#include "gameplay/Level.h"
#include "gameplay/LevelManager.h"
#include "gameplay/Stage.h"
#include "ui/screens/DeadScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>

using engine::PlayerPrefs;

namespace {

// These strings name values already saved on players' devices; changing one makes the old value
// read as absent.
constexpr const char* kLastCompletedLevel = "LastCompletedLevel";
constexpr const char* kLastCompletedLevelAfterRateUsUpdate = "LastCompletedLevelAfterRateUsUpdate";
constexpr const char* kIsFirstGift = "is_first_gift";
constexpr const char* kIsFirstChallenge = "IsFirstChallenge";
constexpr const char* kSessionId = "SessionId";
constexpr const char* kLastDailyTime = "LastDailyTime";
constexpr const char* kDaysInGame = "DaysInGame";
constexpr const char* kCurrentStageName = "CurrentStageName";
constexpr const char* kCurrentStageNumber = "CurrentStageNumber";
constexpr const char* kLevelAttemptsCount = "LevelAttemptsCount";
constexpr const char* kLevelRevivesCount = "LevelRevivesCount";
constexpr const char* kSessionAttemptsCount = "SessionAttemptsCount";
constexpr const char* kSessionRevivesCount = "SessionRevivesCount";
constexpr const char* kChallengeLevelAttemptsCount = "ChallengeLevelAttemptsCount";
constexpr const char* kChallengeLevelRevivesCount = "ChallengeLevelRevivesCount";
constexpr const char* kBonusLevelNumber = "BonusLevelNumber";
constexpr const char* kFirstOpenTime = "FirstOpenTime";
constexpr const char* kFirstGameStart = "First_Game_Start";
constexpr const char* kIsRateUsUpdatedUser = "IsRateUsUpdatedUser";
constexpr const char* kShowRateUs = "Show_RateUs";

// Date-time ticks are 100 ns since 0001-01-01; the top two bits carry the kind.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
// Ticks from 0001-01-01 to 1970-01-01, added when going from the system clock to ticks and taken
// off on the way back.
constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
// The last tick of the year 9999; FromBinary refuses a larger count.
constexpr int64_t kMaxTicks = 3155378975999999999LL;
// The low 62 bits, which hold the tick count without the kind.
constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFULL;
// The top bit alone, which marks the value as a local time.
constexpr uint64_t kLocalKind = 0x8000000000000000ULL;
// The span around the Unix epoch that the system clock can hold, in ticks.
constexpr int64_t kClockSpanTicks =
    std::chrono::duration_cast<Ticks>(std::chrono::system_clock::duration::max()).count() - 1;

// Taken from the platform's wall clock, so it can jump either way between two calls when the
// device's clock is changed.
std::chrono::system_clock::time_point Now() { return engine::Platform::WallClock().UtcNow(); }

// Negative when `to` lies before `from`, as after the clock has been set back.
double SecondsBetween(std::chrono::system_clock::time_point from, std::chrono::system_clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Whole seconds, halves to even; limited to the int range, so a wall clock set far off cannot
// overflow the conversion.
int RoundSeconds(double seconds) {
    // Infinity and NaN have no int value, and NaN would also pass through the clamp below.
    if (!std::isfinite(seconds)) return 0;
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(seconds);
    // The clamp must come before the cast, because converting a double outside the int range is
    // undefined. 1e12 seconds becomes 2147483647.
    return static_cast<int>(std::clamp(rounded, double(std::numeric_limits<int>::min()),
                                       double(std::numeric_limits<int>::max())));
}

}  // namespace

// Tells three cases apart: an absent key, a value of another kind and a number outside the range.
// With a range of 0 to 1000000, a saved -5 is answered as 0 and a saved 2000000 as 1000000.
int StatisticsManager::ReadCounter(const char* key, int defaultValue, int min, int max) const {
    if (!PlayerPrefs::HasKey(key)) return defaultValue;
    const int value = PlayerPrefs::GetInt(key, 0);
    // The store answers the default for a value of another kind: two defaults that both come
    // back mean the key holds something else.
    if (value == 0 && PlayerPrefs::GetInt(key, 1) != 0) {
        // insert reports true just the first time a key is added, which limits the log to one
        // message per key. The range check below shares this set.
        if (reportedKeys_.insert(key).second) {
            engine::Log::Warning("Saved value '{}' is not a whole number ('{}'); {} is used", key,
                                 engine::Log::Clip(PlayerPrefs::GetString(key)), defaultValue);
        }
        return defaultValue;
    }
    // A genuine saved 0 also gets here, since the second read with default 1 still answered 0.
    if (value >= min && value <= max) return value;
    if (reportedKeys_.insert(key).second) return engine::RangeCheck::Clamp(value, min, max, fmt::format("Saved value '{}'", key));
    return std::clamp(value, min, max);
}

// Compares before adding, because signed overflow is undefined.
int StatisticsManager::Incremented(int counter) {
    return counter < std::numeric_limits<int>::max() ? counter + 1 : counter;
}

int StatisticsManager::LastCompletedLevel() const { return ReadCounter(kLastCompletedLevel, 0, 0, kMaxLevel); }
// Each call counts as one more completed level, even when the value is the same as before or
// lower. The event comes last, so listeners read both new numbers.
void StatisticsManager::SetLastCompletedLevel(int value) {
    PlayerPrefs::SetInt(kLastCompletedLevel, value);
    SetLastCompletedLevelAfterRateUsUpdate(Incremented(LastCompletedLevelAfterRateUsUpdate()));
    OnCompletedLevelsChanged.Raise();
}
int StatisticsManager::LastCompletedLevelAfterRateUsUpdate() const {
    return ReadCounter(kLastCompletedLevelAfterRateUsUpdate, 0);
}
void StatisticsManager::SetLastCompletedLevelAfterRateUsUpdate(int value) {
    PlayerPrefs::SetInt(kLastCompletedLevelAfterRateUsUpdate, value);
}
// The presence of the key is the flag; its stored value is not read.
bool StatisticsManager::IsFirstGift() const { return !PlayerPrefs::HasKey(kIsFirstGift); }
void StatisticsManager::SetIsFirstGift(bool) { PlayerPrefs::SetInt(kIsFirstGift, 1); }
bool StatisticsManager::IsFirstChallenge() const { return !PlayerPrefs::HasKey(kIsFirstChallenge); }
void StatisticsManager::SetIsFirstChallenge(bool) { PlayerPrefs::SetInt(kIsFirstChallenge, 1); }
// The first session reads as 1 without anything being stored; LogSessionEnd then saves 2.
int StatisticsManager::SessionId() const { return ReadCounter(kSessionId, 1, 1); }
void StatisticsManager::SetSessionId(int value) { PlayerPrefs::SetInt(kSessionId, value); }
std::string StatisticsManager::LastDailyOpenTime() const { return PlayerPrefs::GetString(kLastDailyTime, ""); }
void StatisticsManager::SetLastDailyOpenTime(const std::string& value) { PlayerPrefs::SetString(kLastDailyTime, value); }
int StatisticsManager::DaysInGame() const { return ReadCounter(kDaysInGame, 0, 0, kMaxLevel); }
void StatisticsManager::SetDaysInGame(int value) { PlayerPrefs::SetInt(kDaysInGame, value); }
// "no" is also what SESSION_END carries when no stage name has been saved.
std::string StatisticsManager::CurrentStageName() const { return PlayerPrefs::GetString(kCurrentStageName, "no"); }
void StatisticsManager::SetCurrentStageName(const std::string& value) { PlayerPrefs::SetString(kCurrentStageName, value); }
int StatisticsManager::CurrentStageNumber() const { return ReadCounter(kCurrentStageNumber, 1); }
void StatisticsManager::SetCurrentStageNumber(int value) { PlayerPrefs::SetInt(kCurrentStageNumber, value); }
// Starts at 1, as the try in progress counts before any loss; LogSessionEnd resets it to the same
// value.
int StatisticsManager::LevelAttemptsCount() const { return ReadCounter(kLevelAttemptsCount, 1); }
void StatisticsManager::SetLevelAttemptsCount(int value) { PlayerPrefs::SetInt(kLevelAttemptsCount, value); }
int StatisticsManager::LevelRevivesCount() const { return ReadCounter(kLevelRevivesCount, 0); }
void StatisticsManager::SetLevelRevivesCount(int value) { PlayerPrefs::SetInt(kLevelRevivesCount, value); }
int StatisticsManager::SessionAttemptsCount() const { return ReadCounter(kSessionAttemptsCount, 0); }
void StatisticsManager::SetSessionAttemptsCount(int value) { PlayerPrefs::SetInt(kSessionAttemptsCount, value); }
int StatisticsManager::SessionRevivesCount() const { return ReadCounter(kSessionRevivesCount, 0); }
void StatisticsManager::SetSessionRevivesCount(int value) { PlayerPrefs::SetInt(kSessionRevivesCount, value); }
int StatisticsManager::ChallengeLevelAttemptsCount() const { return ReadCounter(kChallengeLevelAttemptsCount, 0); }
void StatisticsManager::SetChallengeLevelAttemptsCount(int value) {
    PlayerPrefs::SetInt(kChallengeLevelAttemptsCount, value);
}
int StatisticsManager::ChallengeLevelRevivesCount() const { return ReadCounter(kChallengeLevelRevivesCount, 0); }
void StatisticsManager::SetChallengeLevelRevivesCount(int value) {
    PlayerPrefs::SetInt(kChallengeLevelRevivesCount, value);
}
int StatisticsManager::BonusLevelNumber() const { return ReadCounter(kBonusLevelNumber, 1, 1, kMaxLevel); }
void StatisticsManager::SetBonusLevelNumber(int value) { PlayerPrefs::SetInt(kBonusLevelNumber, value); }
std::string StatisticsManager::FirstOpenTime() const { return PlayerPrefs::GetString(kFirstOpenTime, ""); }
void StatisticsManager::SetFirstOpenTime(const std::string& value) { PlayerPrefs::SetString(kFirstOpenTime, value); }
int StatisticsManager::LastSecInGame() const {
    // Half the int maximum is 1073741823, so two such readings can be added without overflow.
    return ReadCounter(LST_SEC_IN_GAME, 0, 0, std::numeric_limits<int>::max() / 2);
}
void StatisticsManager::SetLastSecInGame(int value) { PlayerPrefs::SetInt(LST_SEC_IN_GAME, value); }

// The kind says local, but the ticks hold the UTC instant, hence the offset is taken off first.
// For 02:00 at an offset of +2 hours the ticks are those of 00:00 UTC. The kind sits in the sign
// bit, so the result is negative for dates in the valid range.
int64_t StatisticsManager::ToBinary(const engine::LocalDateTime& localTime) {
    const auto utc = localTime.time - localTime.utcOffset;
    const int64_t ticks = kUnixEpochTicks + std::chrono::duration_cast<Ticks>(utc.time_since_epoch()).count();
    return static_cast<int64_t>((static_cast<uint64_t>(ticks) & kTicksMask) | kLocalKind);
}

// Returns none for a value that is not a date the system clock can hold. The kind is dropped, and
// the ticks are read as UTC whichever of the accepted kinds is set.
std::optional<std::chrono::system_clock::time_point> StatisticsManager::FromBinary(int64_t binary) {
    const uint64_t bits = static_cast<uint64_t>(binary);
    // Both top bits set is a form ToBinary does not write; small negative numbers such as -1 fall
    // out here.
    if ((bits >> 62) == 3) return std::nullopt;
    const int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
    if (ticks > kMaxTicks) return std::nullopt;
    // Cannot overflow: ticks lies between 0 and kMaxTicks by now.
    const int64_t sinceEpoch = ticks - kUnixEpochTicks;
    // Must come before the cast below, which would overflow where the system clock's unit is finer
    // than a tick and its span shorter than the calendar.
    if (sinceEpoch > kClockSpanTicks || sinceEpoch < -kClockSpanTicks) return std::nullopt;
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(Ticks(sinceEpoch)));
}

std::optional<std::chrono::system_clock::time_point> StatisticsManager::LastDailyOpenDateTime() const {
    const std::string text = LastDailyOpenTime();
    if (text.empty()) return std::nullopt;
    int64_t binary = 0;
    // from_chars stops at the first character that does not fit, so the end pointer is compared as
    // well: "123abc" parses as 123 but is refused.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), binary);
    std::optional<std::chrono::system_clock::time_point> time;
    if (ec == std::errc() && ptr == text.data() + text.size()) time = FromBinary(binary);
    if (!time) {
        engine::Log::Error("Saved \"{}\" value \"{}\" is not a date; treating it as never claimed", kLastDailyTime,
                           engine::Log::Clip(text));
        // With the key gone, the next call finds empty text and returns at once instead of logging
        // the same error again.
        PlayerPrefs::DeleteKey(kLastDailyTime);
    }
    return time;
}

void StatisticsManager::SetLastDailyOpenDateTime(const engine::LocalDateTime& localTime) {
    SetLastDailyOpenTime(std::to_string(ToBinary(localTime)));
}

int StatisticsManager::SecInSession() {
    // lastTime_ holds the pauses to leave out. A session opened 600 seconds ago with one pause of
    // 45 seconds gives 555.
    secInSession_ = RoundSeconds(SecondsBetween(openTime_, Now())) - lastTime_;
    return secInSession_;
}

// Exposes the longest pause, in seconds, that still belongs to the same session.
void StatisticsManager::Fields(engine::FieldVisitor& v) { v.Field("pauseDuration", pauseDuration_); }

void StatisticsManager::Awake() {
    // Must run before the kIsRateUsUpdatedUser block, which uses isFirstOpen_ to tell a new
    // install from an existing one.
    if (!PlayerPrefs::HasKey(kFirstGameStart)) {
        PlayerPrefs::SetInt(kFirstGameStart, 1);
        isFirstOpen_ = true;
        const engine::LocalDateTime local = engine::Platform::WallClock().LocalNow();
        // The instant of local midnight on the day of the first start. 15:30 at an offset of +2
        // hours is floored to 00:00 local, which is 22:00 UTC of the day before.
        const auto midnight = std::chrono::floor<std::chrono::days>(local.time) - local.utcOffset;
        const auto unixSeconds = std::chrono::duration_cast<std::chrono::seconds>(midnight.time_since_epoch()).count();
        SetFirstOpenTime(std::to_string(unixSeconds));
    }
    // Runs once per install: an existing player is stored as 1, a new one as 0. Later launches
    // find the key and keep that answer.
    if (!PlayerPrefs::HasKey(kIsRateUsUpdatedUser)) {
        PlayerPrefs::DeleteKey(kShowRateUs);
        PlayerPrefs::SetInt(kIsRateUsUpdatedUser, isFirstOpen_ ? 0 : 1);
    }
    isRateUsUpdatedUser_ = PlayerPrefs::GetInt(kIsRateUsUpdatedUser, 0) == 1;

    // Stays set until the first Resume, which therefore cannot end a session.
    isOpen_ = true;
    instance_ = this;
    openTime_ = Now();
    if (auto* locator = ServiceLocator::Instance()) {
        try {
            // On failure the component carries on with a null model, so users of
            // UserProfileModel() must expect null.
            userProfileModel_ = locator->Get<Profile::IUserProfileModel>();
        } catch (const std::exception& e) {
            engine::Log::Error("StatisticsManager: no profile model in the service registry: {}", e.what());
        }
    } else {
        engine::Log::Error("StatisticsManager: created before the ServiceLocator; it has no profile model");
    }

    // The callbacks capture `this`, so the subscriptions are kept as members and dropped in
    // OnDestroy.
    subscriptions_.push_back(Level::OnLevelLosed.Subscribe([this] { OnLevelLosed(); }));
    subscriptions_.push_back(Level::OnStageCompleted.Subscribe([this](int index) { OnStageCompleted(index); }));
    subscriptions_.push_back(LevelManager::OnLevelCompleted.Subscribe([this](LevelType t) { OnLevelCompleted(t); }));
    subscriptions_.push_back(DeadScreen::OnReborn.Subscribe([this] { OnReborn(); }));
    subscriptions_.push_back(Level::OnBallCreated.Subscribe([this](Ball* ball) { OnBallCreated(ball); }));
}

void StatisticsManager::Start() {
    // A run that simply stops sends no session end, so its saved counters are reported now, before
    // the new session starts. A first launch has no earlier session.
    if (!isFirstOpen_) LogSessionEnd();
    std::vector<CustomParameter> parameters;
    AnalyticsManager::LogEvent(AnalyticsKeys::Message::SESSION_START, &parameters, false, true);
}

void StatisticsManager::OnDestroy() {
    subscriptions_.clear();
    ballSubscription_.Unsubscribe();
    // A newer instance may have replaced this one in its Awake; its reference must stay.
    if (instance_.Get() == this) instance_.Reset();
}

void StatisticsManager::LogSessionEnd() {
    using P = AnalyticsKeys::ParameterName;
    // The values are read before the resets below; read later, they would describe the new
    // session.
    std::vector<CustomParameter> parameters{
        {P::LAST_LEVEL_ATTEMPTS_COUNT, LevelAttemptsCount()},
        {P::LAST_LEVEL_REVIVES_COUNT, LevelRevivesCount()},
        {P::SESSION_REVIVES_COUNT, SessionRevivesCount()},
        {P::SESSION_ATTEMPTS_COUNT, SessionAttemptsCount()},
        {P::LAST_CHALLENGE_REVIVES_COUNT, ChallengeLevelRevivesCount()},
        {P::LAST_CHALLENGE_ATTEMPTS_COUNT, ChallengeLevelAttemptsCount()},
        {P::STAGES_NUMBER, CurrentStageNumber()},
        {P::STAGES_NAME, CurrentStageName()},
    };
    AnalyticsManager::LogEvent(AnalyticsKeys::EventName::SESSION_END, &parameters, false, true);

    // One change to the store: a process killed halfway must not leave a new session number
    // over the old session's counters.
    engine::PreferencesTransaction transaction;
    // The transaction stays open to the end of the function, so the writes from here on belong to
    // it.
    SetSessionId(Incremented(SessionId()));
    SetLevelAttemptsCount(1);
    SetLevelRevivesCount(0);
    SetChallengeLevelAttemptsCount(0);
    SetChallengeLevelRevivesCount(0);
    SetSessionRevivesCount(0);
    SetSessionAttemptsCount(1);
    // Must be reset together with openTime_: 45 paused seconds kept from the old session would
    // make the new one start at -45.
    lastTime_ = 0;
    secInSession_ = 0;
    // The next play session counts its seconds from here, not from the opening of the game.
    openTime_ = Now();
}

// Engine callback that passes the two states on; repeated reports of one state are handled in
// Pause and Resume.
void StatisticsManager::OnApplicationPause(bool paused) {
    if (paused) {
        Pause();
    } else {
        Resume();
    }
}

void StatisticsManager::Pause() {
    // The same pause reported twice keeps the time it began.
    if (paused_) return;
    paused_ = true;
    pauseTime_ = Now();
    // Saved on going to the background, so the number is in the store even if the game never
    // resumes. It comes before the event, so listeners already see it.
    SetLastSecInGame(SecInSession());
    OnApplicationPaused.Raise(true);
}

void StatisticsManager::Resume() {
    const bool afterPause = paused_;
    paused_ = false;
    // Done on every resume, even one with no recorded pause.
    engine::Time::SetTimeScale(1.f);
    // A resume with no pause before it has no pause to measure. The first resume after
    // start-up never ends a session, but a pause it closes is still no play time.
    if (afterPause) {
        const double pause = SecondsBetween(pauseTime_, Now());
        // With the default of 120, a pause of 120 seconds continues the session and one of 121
        // ends it. A clock set back during the pause gives a negative length, which does neither
        // and is not deducted.
        if (!isOpen_ && pause > pauseDuration_) {
            // Cleared because the session that follows is no longer the player's first.
            isFirstOpen_ = false;
            LogSessionEnd();
        } else if (pause > 0.0) {
            // SecInSession subtracts this sum, so short pauses add up over the session.
            lastTime_ += RoundSeconds(pause);
        }
    }
    isOpen_ = false;
    OnApplicationPaused.Raise(false);
}

// Without a level manager the level counts as a normal one.
bool StatisticsManager::IsChallengeLevel() {
    auto* levelManager = LevelManager::Instance();
    return levelManager && levelManager->CurrentLevelType() == LevelType::Challenge;
}

// Losses in challenge levels are not counted here; OnReborn raises the challenge attempts instead.
void StatisticsManager::OnLevelLosed() {
    if (IsChallengeLevel()) return;
    SetLevelAttemptsCount(Incremented(LevelAttemptsCount()));
    SetSessionAttemptsCount(Incremented(SessionAttemptsCount()));
}

// A normal level gains just a revive, as its attempts are counted in OnLevelLosed. The session's
// revives cover both kinds of level.
void StatisticsManager::OnReborn() {
    if (IsChallengeLevel()) {
        SetChallengeLevelRevivesCount(Incremented(ChallengeLevelRevivesCount()));
        SetChallengeLevelAttemptsCount(Incremented(ChallengeLevelAttemptsCount()));
    } else {
        SetLevelRevivesCount(Incremented(LevelRevivesCount()));
    }
    SetSessionRevivesCount(Incremented(SessionRevivesCount()));
}

// Both challenge counters start again from 0 for the next challenge; the normal level's counters
// are left as they are.
void StatisticsManager::OnLevelCompleted(LevelType levelType) {
    if (levelType != LevelType::Challenge) return;
    SetChallengeLevelAttemptsCount(0);
    SetChallengeLevelRevivesCount(0);
}

// The index counts from 0, so completing index 2 stores 3.
void StatisticsManager::OnStageCompleted(int index) { SetCurrentStageNumber(index + 1); }

void StatisticsManager::OnBallCreated(Ball* ball) {
    // A null ball leaves the current subscription in place.
    if (!ball) return;
    // One ball is in play at a time; the previous one has gone with its level.
    ballSubscription_ = ball->OnBallOnNewStage.Subscribe([this](Stage* stage) {
        // Saves the name of the stage's game object, which SESSION_END reports later.
        if (stage) SetCurrentStageName(stage->GetGameObject().Name());
    });
}

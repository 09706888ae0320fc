#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/platform/IWallClock.h"
#include "gameplay/LevelType.h"
#include "services/crosspromo/IGameStatsProvider.h"

#include <chrono>
#include <limits>
#include <memory>
#include <set>
#include <optional>
#include <string>
#include <vector>

namespace Profile {
class IUserProfileModel;
}
class Ball;
class Stage;

// Keeps the player's saved counters and the play-session bookkeeping of the game scene. Every
// saved property reads the preferences store and writes it at once.
class StatisticsManager : public engine::Component, public Vantreo::CrossPromo::IGameStatsProvider {
public:
    static constexpr const char* LST_SEC_IN_GAME = "LastSecsInGame";

    static StatisticsManager* Instance() { return instance_.Get(); }

    static inline engine::Event<> OnCompletedLevelsChanged;
    // True on pause, false on resume.
    static inline engine::Event<bool> OnApplicationPaused;

    const std::shared_ptr<Profile::IUserProfileModel>& UserProfileModel() const { return userProfileModel_; }

    int LastCompletedLevel() const override;
    // Also raises LastCompletedLevelAfterRateUsUpdate by 1 and then OnCompletedLevelsChanged.
    void SetLastCompletedLevel(int value);
    int LastCompletedLevelAfterRateUsUpdate() const;
    void SetLastCompletedLevelAfterRateUsUpdate(int value);
    // True while the key is absent; setting it, with any value, stores 1.
    bool IsFirstGift() const;
    void SetIsFirstGift(bool value);
    bool IsFirstChallenge() const;
    void SetIsFirstChallenge(bool value);
    int SessionId() const;
    void SetSessionId(int value);
    // The saved text: the local date-time as a 64-bit tick count with its kind in the top bits.
    std::string LastDailyOpenTime() const;
    void SetLastDailyOpenTime(const std::string& value);
    // The saved time of the last daily claim; none when absent. A text that does not parse is
    // logged, deleted and read as absent.
    std::optional<std::chrono::system_clock::time_point> LastDailyOpenDateTime() const;
    void SetLastDailyOpenDateTime(const engine::LocalDateTime& localTime);
    int DaysInGame() const;
    void SetDaysInGame(int value);
    std::string CurrentStageName() const;
    void SetCurrentStageName(const std::string& value);
    int CurrentStageNumber() const;
    void SetCurrentStageNumber(int value);
    int LevelAttemptsCount() const;
    void SetLevelAttemptsCount(int value);
    int LevelRevivesCount() const;
    void SetLevelRevivesCount(int value);
    int SessionAttemptsCount() const;
    void SetSessionAttemptsCount(int value);
    int SessionRevivesCount() const;
    void SetSessionRevivesCount(int value);
    int ChallengeLevelAttemptsCount() const;
    void SetChallengeLevelAttemptsCount(int value);
    int ChallengeLevelRevivesCount() const;
    void SetChallengeLevelRevivesCount(int value);
    int BonusLevelNumber() const;
    void SetBonusLevelNumber(int value);
    std::string FirstOpenTime() const;
    void SetFirstOpenTime(const std::string& value);
    int LastSecInGame() const;
    void SetLastSecInGame(int value);

    // Whole seconds since creation, less the short pauses.
    int SecInSession();
    bool IsAllCharacterOpen() const { return isAllCharacterOpen_; }
    void SetIsAllCharacterOpen(bool value) { isAllCharacterOpen_ = value; }
    bool IsFirstOpen() const { return isFirstOpen_; }
    bool IsRateUsUpdatedUser() const { return isRateUsUpdatedUser_; }

    // Ends a play session: sends "SESSION_END" with the counters, then resets them.
    void LogSessionEnd();

    // The 64-bit serialised form of a local date-time and back (to the UTC instant).
    static int64_t ToBinary(const engine::LocalDateTime& localTime);
    static std::optional<std::chrono::system_clock::time_point> FromBinary(int64_t binary);

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Only pause and resume drive play sessions; focus is not a pause.
    void OnApplicationPause(bool paused) override;

    // A saved counter one up, held at the int maximum instead of overflowing.
    static int Incremented(int counter);

    // Far more levels or days than any player reaches: the numbers that the game counts on from
    // (the next level, the next bonus level, the next daily reward) stay below it.
    static constexpr int kMaxLevel = 1'000'000;

private:
    // A saved whole number: `defaultValue` when absent; a value of another kind (text) or outside
    // [min, max] is logged once per key, naming it and the value, and answered as the default or
    // the nearer end of the range. The stored value is left as it is.
    int ReadCounter(const char* key, int defaultValue, int min = 0, int max = std::numeric_limits<int>::max()) const;
    void Pause();
    void Resume();
    void OnLevelLosed();
    void OnReborn();
    void OnLevelCompleted(LevelType levelType);
    void OnStageCompleted(int index);
    void OnBallCreated(Ball* ball);
    static bool IsChallengeLevel();

    static inline engine::Ref<StatisticsManager> instance_;

    std::shared_ptr<Profile::IUserProfileModel> userProfileModel_;
    std::chrono::system_clock::time_point openTime_{};
    std::chrono::system_clock::time_point pauseTime_{};
    int lastTime_ = 0;
    int secInSession_ = 0;
    float pauseDuration_ = 120.f;
    bool isOpen_ = false;
    bool isFirstOpen_ = false;
    bool isRateUsUpdatedUser_ = false;
    bool isAllCharacterOpen_ = false;
    bool paused_ = false;
    mutable std::set<std::string, std::less<>> reportedKeys_;

    std::vector<engine::Subscription> subscriptions_;
    engine::Subscription ballSubscription_;
};

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/ResourceRef.h"
#include "engine/platform/PlayerPrefs.h"
#include "gameplay/Ball.h"
#include "gameplay/ChallengeType.h"
#include "gameplay/Conten.h"
#include "gameplay/Level.h"
#include "gameplay/LevelType.h"
#include "gameplay/StageType.h"

#include <memory>
#include <string>
#include <vector>

class Generator;
class Stage;

namespace Shop {
class IShop;
class IShopItem;
}  // namespace Shop

// Owns the run of levels: builds each level through the generator and hands it to the level in
// play, starts challenges, counts a completed level, revives, restarts and skips, and between
// two levels runs the after-level chain of popups (daily reward, rate-us, key chest, gift, skin
// offer), which always ends by building the next level.
class LevelManager : public engine::Component {
public:
    static constexpr const char* LAST_COMPLETED_CHALLENGE = "LastCompletedChallenge";
    static constexpr const char* HUMAN_BUY_TRY_COUNT_PREFIX = "human_buy_try_count_";
    static constexpr const char* HUMAN_POPUP_DISPLAY_COUNT = "HumanPopupDisplayCount";
    static constexpr const char* SHOW_RATE_US = "Show_RateUs";
    static constexpr int kDefaultLevelForDailyReward = 1;

    static LevelManager* Instance() { return instance_.Get(); }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The next normal, bonus or special level from the generator, for the player's progress.
    // Without a generator (a level manager whose levels are built elsewhere) it logs an error;
    // at start it then builds nothing.
    void CreateNewLevel();
    // A level built elsewhere (its stages instantiated, in play order) handed to the level in
    // play, then OnLevelCreated. A challenge takes its kind from stage 0.
    void CreateNewLevel(const std::vector<Stage*>& stages, LevelType levelType);
    // The level's progress in whole percent.
    int CalcProgressPercent() const;

    // The skin the offer popup shows: a follow-priced one, else the cheapest affordable coin one
    // not offered before; none when nothing qualifies.
    std::shared_ptr<Shop::IShopItem> ShopItemForHumanPopup() const;
    static bool IsHumanShowAvailable(const std::string& id);
    static void SetHumanShowNotAvailable(const std::string& id);
    void SetDebugChallengeNumber(int number) { SetLastCompletedChallenge(number); }

    // What the screens and popups ask for (each is also what their class-level event leads to).
    void OnChallengeStart();
    void OnChallengeClose();
    // A loss's restart from the lose screen: the same challenge again, else the chain.
    void OnDeadRestart();
    void OnRestartNew();
    void OnNextLevel();
    void OnSkip();
    void OnHumanPopupSkip();
    void OnSetLevel(int level);

    // The after-level chain; every path ends by building the next level.
    void ClaimReward(bool isLose, bool isSkip);

    LevelType CurrentLevelType() const { return currentLevelType_; }
    void SetCurrentLevelType(LevelType type) { currentLevelType_ = type; }
    ChallengeType CurrentChallengeType() const { return currentChallengeType_; }
    void SetCurrentChallengeType(ChallengeType type) { currentChallengeType_ = type; }
    int CurrentStagesCount() const { return currentStagesCount_; }
    void SetCurrentStagesCount(int count) { currentStagesCount_ = count; }
    // Index of the stage being played.
    int CurrentStageNumber() const { return currentStageNumber_; }
    bool IsSpecialLevel() const { return isSpecialLevel_; }
    // The scene light made for the level in play (none when its template is not set).
    const engine::GameObject* CurrentLight() const { return currentLight_.Get(); }
    void SetIsSpecialLevel(bool value) { isSpecialLevel_ = value; }
    bool IsRebornedLevel() const { return isRebornedLevel_; }
    int LastCompletedChallenge() const { return engine::PlayerPrefs::GetInt(LAST_COMPLETED_CHALLENGE, 0); }
    void SetLastCompletedChallenge(int value) { engine::PlayerPrefs::SetInt(LAST_COMPLETED_CHALLENGE, value); }
    int HumanPopupDisplayCount() const { return engine::PlayerPrefs::GetInt(HUMAN_POPUP_DISPLAY_COUNT, 0); }
    Level* GetLevel() const { return level.Get(); }
    Generator* GetGenerator() const { return generator.Get(); }
    // The location of the level in play (the open field when there is none).
    StageType CurrentStagesType() const { return level ? level->LevelLocationType() : StageType::Field; }
    bool IsMap() const { return isMap; }
    // The completed levels from which the daily reward can be offered.
    int LevelForDailyReward() const { return levelForDailyReward; }
    // The content asset; null (logged) when it is not set or cannot be loaded.
    const Conten* Content() const { return content.Get(); }
    // The key template that stages put on their goal; null when not set.
    const engine::GameObject* GameKeyPrefab() const { return gameKeyPrefab.Get(); }
    // The ball of the level in play (the last one the level created).
    Ball* GetBall() const { return ball_.Get(); }
    int LevelsCountForPrize() const { return levelsCountForPrize_; }
    int LeftLevelsCountForHumanPopup() const { return leftLevelsCountForHumanPopup_; }
    bool IsNeedShowRateUs() const { return isNeedShowRateUs_; }

    static inline engine::Event<const std::vector<Stage*>&> OnLevelCreated;
    static inline engine::Event<LevelType> OnLevelCompleted;
    static inline engine::Event<> OnLevelDestroyed;
    // Each step of the after-level chain as it is taken ("daily", "rate us", "key chest",
    // "gift", "skin offer", "next level"), for the run's transcript.
    static inline engine::Event<const std::string&> OnChainStep;

    engine::ResourceRef<engine::GameObject> usualLightPrefab;
    engine::ResourceRef<engine::GameObject> halloweenLightPrefab;
    engine::Ref<Level> level;
    engine::Ref<Generator> generator;
    engine::ResourceRef<Conten> content;
    engine::ResourceRef<engine::GameObject> gameKeyPrefab;
    int minLevelsForGift = 3;
    int minLevelsBetweenHumanPopup = 2;
    int levelForDailyReward = kDefaultLevelForDailyReward;
    int defaultLevelForRateUs = 2;

private:
    void ListenToLevel();
    void OnLevelComplete(LevelType type, int coins);
    void OnReborn();
    void ApplyRemoteOptions();
    void HandToLevel(const std::vector<Stage*>& stages, LevelType levelType);
    bool FindGenerator();
    void Step(const std::string& name);
    // The chain from its rate-us step on.
    void ClaimRewardAfterDaily(bool isLose, bool isSkip);
    // The chain's last step, whichever popup it ends on.
    void GoToNextLevel();
    bool TryShowRateUs();
    bool TryShowGiftPopup();
    void FinalStep();
    bool TryShowBuyHumanPopup();
    std::shared_ptr<Shop::IShop> ShopService() const;

    static inline engine::Ref<LevelManager> instance_;
    LevelType currentLevelType_ = LevelType::Game;
    ChallengeType currentChallengeType_ = ChallengeType::None;
    int currentStagesCount_ = 0;
    int currentStageNumber_ = 0;
    bool isSpecialLevel_ = false;
    bool isRebornedLevel_ = false;
    bool isMap = false;  // nothing sets it
    int levelsCountForPrize_ = 0;
    int leftLevelsCountForHumanPopup_ = 0;
    bool isNeedShowRateUs_ = false;
    engine::Ref<engine::GameObject> currentLight_;
    engine::Ref<Ball> ball_;
    engine::Ref<Level> listenedLevel_;
    std::shared_ptr<Shop::IShop> zestoShop_;
    engine::Subscription levelComplete_;
    std::vector<engine::Subscription> subscriptions_;
};

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/platform/PlayerPrefs.h"
#include "gameplay/ChallengeType.h"
#include "gameplay/LevelType.h"

#include <vector>

class Stage;

// Runs the level flow (minimal: what the player-data services read and hear).
class LevelManager : public engine::Component {
public:
    static constexpr const char* LAST_COMPLETED_CHALLENGE = "LastCompletedChallenge";

    static LevelManager* Instance() { return instance_.Get(); }

    std::string TypeName() const override { return "LevelManager"; }
    void Awake() override { instance_ = this; }

    LevelType CurrentLevelType() const { return currentLevelType_; }
    void SetCurrentLevelType(LevelType type) { currentLevelType_ = type; }
    ChallengeType CurrentChallengeType() const { return currentChallengeType_; }
    void SetCurrentChallengeType(ChallengeType type) { currentChallengeType_ = type; }
    int LastCompletedChallenge() const { return engine::PlayerPrefs::GetInt(LAST_COMPLETED_CHALLENGE, 0); }

    static inline engine::Event<const std::vector<Stage*>&> OnLevelCreated;
    static inline engine::Event<LevelType> OnLevelCompleted;
    static inline engine::Event<> OnLevelDestroyed;

private:
    static inline engine::Ref<LevelManager> instance_;
    LevelType currentLevelType_ = LevelType::Game;
    ChallengeType currentChallengeType_ = ChallengeType::None;
};

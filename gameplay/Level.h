#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "gameplay/StageType.h"

class Ball;
class Stage;

// The level in play (minimal: the class-level events others hear and the level's location).
class Level : public engine::Component {
public:
    std::string TypeName() const override { return "Level"; }

    StageType LevelLocationType() const { return levelLocationType_; }
    void SetLevelLocationType(StageType type) { levelLocationType_ = type; }

    static inline engine::Event<int> OnStageCompleted;
    static inline engine::Event<Stage*> OnNextStageReady;
    static inline engine::Event<Ball*> OnBallCreated;
    static inline engine::Event<> OnLevelLosed;

private:
    StageType levelLocationType_ = StageType::Field;
};

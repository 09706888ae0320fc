#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Ball;

// The level in play (minimal: the class-level events others hear).
class Level : public engine::Component {
public:
    std::string TypeName() const override { return "Level"; }

    static inline engine::Event<int> OnStageCompleted;
    static inline engine::Event<Ball*> OnBallCreated;
    static inline engine::Event<> OnLevelLosed;
};

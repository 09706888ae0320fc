#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "gameplay/AnimationInfo.h"

#include <glm/glm.hpp>

// The settings of one coin flight into the coin bar, held by each screen or popup that pays
// coins.
struct CoinAnimationInfo {
    int animationsCoinsCount = 5;               // coins that fly
    engine::Ref<engine::Transform> coinTransform;  // where they appear
    glm::vec2 minBezieOffset{-150.f, -150.f};   // range of the random bend of each coin's path
    glm::vec2 maxBezieOffset{150.f, 150.f};
    AnimationInfo moveAnimationInfo;            // the flight
    AnimationInfo startMoveAnimationInfo;       // the burst before it
    float delayAfterAnimation = 0.f;            // after the last coin, before the caller's callback
    float delayForStartFly = 0.4f;

    void Fields(engine::FieldVisitor& v) {
        v.Field("animationsCoinsCount", animationsCoinsCount);
        v.Field("coinTransform", coinTransform);
        v.Field("minBezieOffset", minBezieOffset);
        v.Field("maxBezieOffset", maxBezieOffset);
        v.Field("moveAnimationInfo", moveAnimationInfo);
        v.Field("startMoveAnimationInfo", startMoveAnimationInfo);
        v.Field("delayAfterAnimation", delayAfterAnimation);
        v.Field("delayForStartFly", delayForStartFly);
    }
};

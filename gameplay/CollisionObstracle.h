#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "gameplay/ObstracleType.h"

// Tags an obstacle with its kind and reports the ball hitting it, at most once per 0.2 s.
class CollisionObstracle : public engine::Component {
public:
    // Contacts within this time after a reported one are not reported.
    static constexpr float kQuietTime = 0.2f;

    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;
    void OnCollisionEnter(engine::Collision& collision) override;

    // The ball hit an obstacle of this kind.
    static inline engine::Event<ObstracleType> OnCollisionWithObstracle;

    ObstracleType obstracleType = ObstracleType::Tree;

private:
    bool isCollision = false;
};

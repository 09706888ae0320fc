#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ResourceRef.h"

#include <glm/glm.hpp>

#include <vector>

class Ball;

// A stage's goal. The ball entering its net trigger scores once; it opens again only through
// ResetGoal. Once a stage has claimed the goal (SetBallInPlay), only the ball it names scores,
// and only after a kick: a ball left rolling from another stage, a ball on its way out of the
// scene or any other object entering the net counts for nothing. The ball touching a frame part (a collider tagged "Barbells") plays the frame-hit
// effect every time, goal or not. The goal's body carries the net trigger and the frame parts
// as child colliders, so their contacts reach this component.
class FootballGoal : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(engine::Collision& collision) override;

    // The ball that may score here: the stage's ball while it is placed on the goal's stage,
    // none otherwise.
    void SetBallInPlay(const Ball* ball);
    // Opens the goal for the next shot.
    void ResetGoal() { isGoal = false; }
    bool IsGoal() const { return isGoal; }
    // Where the stage places its key on this goal; null when not set.
    engine::Transform* KeyTransform() const { return keyTransform.Get(); }

    // A goal was scored here, with the ball's position.
    engine::Event<glm::vec3> OnGoal;
    // A goal was scored in some goal; raised after that goal's OnGoal.
    static inline engine::Event<> OnAnnouncerGoal;

    // Editor settings.
    engine::Ref<engine::Transform> keyTransform;
    engine::ResourceRef<engine::GameObject> hitEffect;
    engine::ResourceRef<engine::GameObject> goalEffect;
    engine::ResourceRef<engine::GameObject> goalBigEffect;
    std::vector<engine::Ref<engine::Transform>> goalBigTransforms;
    float goalBigEffectDelay = 0.f;

private:
    void PlayBigEffects();
    bool MayScore(const engine::Collider& other) const;

    bool isGoal = false;
    bool isClaimedByStage = false;
    engine::Ref<const Ball> ballInPlay;
};

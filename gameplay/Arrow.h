#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/motion/AnimationCurve.h"

class Ragdoll;

// The marker above an opponent of a knock-down challenge: spins and bobs every frame, and goes
// away the moment its opponent falls.
class Arrow : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetRagdoll(Ragdoll* value) { ragdoll = value; }
    ::Ragdoll* Ragdoll() const { return ragdoll.Get(); }

    // Editor settings: degrees per rendered frame, seconds per bob, the bob's height factor.
    float rotationSpeed = 0.f;
    float moveSpeed = 0.f;
    engine::AnimationCurve moveCurve;

private:
    engine::Ref<::Ragdoll> ragdoll;
    engine::Subscription ragdollEnabled;
    float positionY = 0.f;
    float bobTime = 0.f;
};

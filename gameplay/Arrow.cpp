/*
 * Spins the arrow and moves its local height along a looping curve, until the ragdoll's event
 * deactivates the object. SetRagdoll must come before Start, which subscribes once.
 */
#include "gameplay/Arrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"
#include "gameplay/CurveField.h"
#include "gameplay/Ragdoll.h"

void Arrow::Fields(engine::FieldVisitor& v) {
    v.Field("rotationSpeed", rotationSpeed);
    v.Field("moveSpeed", moveSpeed);
    CurveField(v, "moveCurve", moveCurve);
}

void Arrow::Start() {
    if (::Ragdoll* marked = ragdoll.Get()) {
        ragdollEnabled = marked->OnRagdollEnable.Subscribe([this] { GetGameObject().SetActive(false); });
    }
    positionY = GetTransform().LocalPosition().y;
    bobTime = 0.f;
}

void Arrow::Update() {
    // The spin is per frame, as the editor values were tuned, not per second.
    GetTransform().Rotate(glm::vec3(0.f, 0.f, -rotationSpeed));
    // moveSpeed is the divisor below, so zero or less leaves just the spin.
    if (!(moveSpeed > 0.f)) return;
    bobTime += engine::Time::DeltaTime() / moveSpeed;
    if (bobTime >= 1.f) bobTime = 0.f;
    glm::vec3 position = GetTransform().LocalPosition();
    // The curve scales the starting height: 1.5 on a height of 2 gives 3.
    position.y = moveCurve.Evaluate(bobTime) * positionY;
    GetTransform().SetLocalPosition(position);
}

void Arrow::OnDestroy() { ragdollEnabled = {}; }

/*
 * Switches a figure between animated and fallen. Play gathers the components that drive its
 * animation, then either drops the figure at once or stands it up and subscribes to its bones. A
 * hit that reaches the speed threshold stops the drivers, frees the bones, breaks the equipment
 * off except on the moon stage, and spreads forces over the bones. The bone list must be filled
 * before Play, because both the subscriptions and the switch walk the list as it is at that
 * moment.
 */
#include "gameplay/Ragdoll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/Bone.h"
#include "gameplay/Equipment.h"
#include "gameplay/IAnimation.h"
#include "gameplay/LevelManager.h"

#include <algorithm>
#include <cmath>

namespace {

// Without a level manager this is false, so equipment breaks off as on an ordinary stage.
bool IsMoon() {
    LevelManager* manager = LevelManager::Instance();
    return manager && manager->CurrentStagesType() == StageType::Moon;
}

// Each axis kept within +-limit of that axis, its sign kept.
glm::vec3 ClampPerAxis(const glm::vec3& value, const glm::vec3& limit) {
    glm::vec3 out;
    for (int i = 0; i < 3; ++i) {
        // The absolute value keeps the two bounds in order even for a negative limit, which
        // std::clamp requires. With a limit of 100 on each axis, (150, -20, -130) becomes (100,
        // -20, -100); a limit of 0 removes that axis altogether.
        const float bound = std::abs(limit[i]);
        out[i] = std::clamp(value[i], -bound, bound);
    }
    return out;
}

}  // namespace

void Ragdoll::Fields(engine::FieldVisitor& v) {
    v.Field("startRagdollOnStart", startRagdollOnStart);
    v.Field("boneForce", boneForce);
    v.Field("bones", bones);
    v.Field("velocityForStart", velocityForStart);
    v.Field("radiusHit", radiusHit);
    v.Field("maxForce", maxForce);
    v.Field("forceCoefficientsBall", forceCoefficientsBall);
    v.Field("forceCoefficientsHuman", forceCoefficientsHuman);
    v.Field("maxAdditionalForce", maxAdditionalForce);
    v.Field("additionalForceCoefficientBall", additionalForceCoefficientBall);
    v.Field("additionalForceCoefficientHuman", additionalForceCoefficientHuman);
}

void Ragdoll::FillBones(const std::vector<engine::Ref<Bone>>& humanBones) { bones = humanBones; }

void Ragdoll::Play(const std::vector<engine::Ref<Equipment>>& humanEquipments) {
    // Old subscriptions and the armed flag go first, so the two fallen branches below can return
    // without listening, and a later OnEnable does not subscribe either.
    boneHits_.clear();
    armed_ = false;
    equipments = humanEquipments;
    animations.clear();
    for (auto& component : GetGameObject().Components()) {
        if (dynamic_cast<IAnimation*>(component.get()) && !component->IsDestroyRequested())
            animations.emplace_back(component.get());
    }

    if (startRagdollOnStart) {
        // Lying there from the start is no knock-down: nobody hit it.
        SwitchToRagdoll(false);
        const glm::vec3 at = GetTransform().Position();
        for (auto& bone : bones) {
            if (Bone* b = bone.Get(); b && b->Body()) b->Body()->AddForceAtPosition(boneForce, at, engine::ForceMode::Force);
        }
        for (auto& equipment : equipments) {
            if (Equipment* e = equipment.Get()) e->Disable();
        }
        return;
    }
    if (inRagdoll) {
        // A new model of a fallen figure (a skin change) falls too: nothing stands it up again.
        SwitchToRagdoll(false);
        return;
    }
    DisableRagdoll();
    // Armed even while the component is inactive; OnEnable then makes the subscriptions.
    armed_ = true;
    if (IsActiveAndEnabled()) ListenToBones();
}

void Ragdoll::OnEnable() {
    if (armed_) ListenToBones();
}

void Ragdoll::OnDisable() { boneHits_.clear(); }

void Ragdoll::ListenToBones() {
    // Play and OnEnable can both get here for the same bones, so the old subscriptions are dropped
    // first; otherwise one collision would be reported twice.
    boneHits_.clear();
    for (auto& bone : bones) {
        if (Bone* b = bone.Get()) {
            boneHits_.push_back(b->OnBoneCollision.Subscribe(
                [this](const glm::vec3& position, const glm::vec3& velocity, bool ball) {
                    OnBoneHit(position, velocity, ball);
                }));
        }
    }
}

void Ragdoll::OnBoneHit(const glm::vec3& position, const glm::vec3& velocity, bool ballCollision) {
    // Falling sets inRagdoll, so later hits stop here and only the hit that fells the figure hands
    // out forces. A speed exactly equal to velocityForStart is enough.
    if (inRagdoll || glm::length(velocity) < velocityForStart) return;
    // Comes before the forces, so the bones have already been switched to free bodies when they
    // are pushed. Listeners of the knock-down events also run before any force or breakage.
    EnableRagdoll();

    if (!IsMoon()) {
        engine::Transform* parent = GetTransform().Parent();
        for (auto& equipment : equipments) {
            Equipment* e = equipment.Get();
            if (!e) continue;
            // Moved up to the figure's own parent, so a broken piece no longer hangs below the
            // figure in the hierarchy.
            e->GetTransform().SetParent(parent);
            e->Break(velocity, position);
        }
    }

    std::vector<Bone*> hit;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(position, radiusHit)) {
        for (auto& bone : bones) {
            Bone* b = bone.Get();
            // Bones are matched by their main collider alone, and each is taken once even if it is
            // listed or overlapped twice.
            if (b && b->MainCollider() == collider && std::find(hit.begin(), hit.end(), b) == hit.end()) hit.push_back(b);
        }
    }
    const glm::vec3 k = ballCollision ? forceCoefficientsBall : forceCoefficientsHuman;
    for (Bone* b : hit) {
        const float gap = glm::distance(position, b->MainCollider()->ClosestPoint(position));
        const float a = radiusHit > 0.f ? std::clamp(gap / radiusHit, 0.f, 1.f) : 0.f;
        const glm::vec3 force = ClampPerAxis(velocity * a * k, maxForce);
        b->AddForce(force, position);
    }

    const glm::vec3 k2 = ballCollision ? additionalForceCoefficientBall : additionalForceCoefficientHuman;
    // The horizontal part is turned against the hit while the vertical part keeps its direction. A
    // velocity of (10, 2, 0) with coefficients of 3 gives (-30, 6, 0) before clamping. While
    // maxAdditionalForce keeps its default of zero, the result is always zero.
    const glm::vec3 push = ClampPerAxis({-velocity.x * k2.x, velocity.y * k2.y, -velocity.z * k2.z}, maxAdditionalForce);
    for (auto& bone : bones) {
        Bone* b = bone.Get();
        if (b && std::find(hit.begin(), hit.end(), b) == hit.end()) b->AddForce(push, position);
    }
}

void Ragdoll::EnableRagdoll() {
    if (inRagdoll) return;
    SwitchToRagdoll(true);
}

void Ragdoll::SwitchToRagdoll(bool announce) {
    for (auto& animation : animations) {
        // The list stores plain components, so the interface is recovered by a cast. A reference
        // that has gone null casts to null and is skipped.
        if (auto* driver = dynamic_cast<IAnimation*>(animation.Get())) driver->DisableAnimation();
    }
    for (auto& bone : bones) {
        if (Bone* b = bone.Get()) b->EnableRagdoll();
    }
    // Set before the events are raised, so a listener that asks InRagdoll gets true and one that
    // calls EnableRagdoll again returns at once.
    inRagdoll = true;
    if (announce) {
        OnRagdollEnablePublic.Raise();
        OnRagdollEnable.Raise();
    }
}

// Raises no event and leaves the bone subscriptions alone, so a figure that is still listening can
// be knocked down again.
void Ragdoll::DisableRagdoll() {
    for (auto& animation : animations) {
        if (auto* driver = dynamic_cast<IAnimation*>(animation.Get())) driver->EnableAnimation();
    }
    for (auto& bone : bones) {
        if (Bone* b = bone.Get()) b->DisableRagdoll();
    }
    inRagdoll = false;
}

bool Ragdoll::IsContainColliderInBone(const engine::Collider* collider) const {
    // Without this check, a null argument would match a bone that has no main collider.
    if (!collider) return false;
    return std::any_of(bones.begin(), bones.end(), [collider](const engine::Ref<Bone>& bone) {
        return bone && bone->MainCollider() == collider;
    });
}

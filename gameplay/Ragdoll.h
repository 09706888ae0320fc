#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class Collider;
}
class Bone;
class Equipment;

// An opponent's fall: animated until the ball or a falling human hits one of its bones hard
// enough, then every bone becomes a free body; the bones near the hit are thrown along the
// hit, the rest get a counter-push, and its breakable attachments fly off. Once down it stays
// down for the stage.
class Ragdoll : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void FillBones(const std::vector<engine::Ref<Bone>>& humanBones);
    // Arms the ragdoll with the model's breakable attachments (or starts it fallen).
    void Play(const std::vector<engine::Ref<Equipment>>& humanEquipments);
    // Knocks the figure down; nothing when it is down already.
    void EnableRagdoll();
    void DisableRagdoll();
    bool IsContainColliderInBone(const engine::Collider* collider) const;
    bool InRagdoll() const { return inRagdoll; }
    const std::vector<engine::Ref<Bone>>& Bones() const { return bones; }

    // This opponent was knocked down.
    engine::Event<> OnRagdollEnable;
    // Some opponent was knocked down; raised before its own OnRagdollEnable.
    static inline engine::Event<> OnRagdollEnablePublic;

    // Editor settings.
    bool startRagdollOnStart = false;
    glm::vec3 boneForce{0.f};
    std::vector<engine::Ref<Bone>> bones;
    float velocityForStart = 0.f;
    float radiusHit = 0.f;
    glm::vec3 maxForce{100.f, 100.f, 100.f};
    glm::vec3 forceCoefficientsBall{0.f};
    glm::vec3 forceCoefficientsHuman{0.f};
    glm::vec3 maxAdditionalForce{0.f};
    glm::vec3 additionalForceCoefficientBall{0.f};
    glm::vec3 additionalForceCoefficientHuman{0.f};

private:
    // The bones turn into free bodies and the drivers stop; `announce` raises the knock-down.
    void SwitchToRagdoll(bool announce);
    void ListenToBones();
    void OnBoneHit(const glm::vec3& position, const glm::vec3& velocity, bool ballCollision);

    bool inRagdoll = false;
    bool armed_ = false;  // played and listening for hits (not fallen from the start)
    std::vector<engine::Ref<engine::Component>> animations;
    std::vector<engine::Ref<Equipment>> equipments;
    std::vector<engine::Subscription> boneHits_;
};

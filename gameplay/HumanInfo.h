#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/data/ResourceRef.h"
#include "engine/render/Material.h"
#include "gameplay/EmojiShowType.h"
#include "gameplay/RendererMaterials.h"

#include <string>
#include <vector>

namespace engine {
class SkinnedMeshRenderer;
class Transform;
}
namespace engine::anim {
class Animator;
}
class Bone;
class Emoji;
class EnemyAnimationEvent;
class Equipment;
class PlayerAnimationEvent;

// The root of a skin model: dresses it for its role (the kicker's or an opponent's materials,
// the float ring, the hat, the emoji bubble) and knows its bones, animator and event relays.
class HumanInfo : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    // Dresses the model and returns its breakable attachments (the hat's among them when one
    // is put on).
    std::vector<engine::Ref<Equipment>> CreateHuman(bool isPlayer, bool isFlamingoAvailable, bool isHatAvailable,
                                                    bool isEmoji);
    void TryShowEmoji(EmojiShowType type);
    virtual void SetMaterials(bool isPlayer);

    Emoji* GetEmoji() const { return emoji.Get(); }
    engine::anim::Animator* GetAnimator() const { return animator.Get(); }
    PlayerAnimationEvent* GetPlayerAnimationEvent() const { return playerAnimationEvent.Get(); }
    EnemyAnimationEvent* GetEnemyAnimationEvent() const { return enemyAnimationEvent.Get(); }
    const std::vector<engine::Ref<Bone>>& Bones() const { return bones; }
    engine::Transform* FlamingoTransform() const { return flamingoTransform.Get(); }
    engine::Transform* CosmosHatTransform() const { return cosmosHatTransform.Get(); }

    // Editor settings.
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMesh;
    std::vector<engine::ResourceRef<engine::Material>> playerMaterials;
    std::vector<engine::ResourceRef<engine::Material>> enemyMaterials;
    engine::Ref<engine::Transform> flamingoTransform;
    engine::Ref<engine::Transform> cosmosHatTransform;
    std::vector<engine::Ref<Equipment>> equipments;
    std::vector<RendererMaterials> rendererMaterials;
    std::vector<engine::Ref<Bone>> bones;
    engine::Ref<engine::anim::Animator> animator;
    engine::Ref<PlayerAnimationEvent> playerAnimationEvent;
    engine::Ref<EnemyAnimationEvent> enemyAnimationEvent;

protected:
    // The fields of a derived model go after these.
    void HumanFields(engine::FieldVisitor& v);
    static std::vector<std::string> Paths(const std::vector<engine::ResourceRef<engine::Material>>& materials);

private:
    // A copy of a template under `parent`, at its origin; null (logged) when it cannot be made.
    static engine::GameObject* Attach(const std::string& templatePath, engine::Transform& parent, const char* what);

    engine::Ref<Emoji> emoji;
    engine::Subscription remoteConfigInitialized_;
};

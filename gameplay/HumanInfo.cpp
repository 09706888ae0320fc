/*
 * Dresses a skin model and passes emoji requests on to its bubble. CreateHuman hangs the optional
 * attachments on the model, applies the materials of its role and returns the list of equipment.
 * The bubble it creates is remembered, and TryShowEmoji uses it later, either on a direct call or
 * when the remote configuration reports that it is initialized.
 */
#include "gameplay/HumanInfo.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Instantiate.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game_data/remote_options/RemoteConfigManager.h"
#include "gameplay/Bone.h"
#include "gameplay/Conten.h"
#include "gameplay/Emoji.h"
#include "gameplay/EnemyAnimationEvent.h"
#include "gameplay/Equipment.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PlayerAnimationEvent.h"

namespace {

// The emoji bubble hangs under this child of the model (the anchor over the head).
constexpr size_t kEmojiAnchorChild = 1;

}  // namespace

void HumanInfo::Fields(engine::FieldVisitor& v) { HumanFields(v); }

void HumanInfo::HumanFields(engine::FieldVisitor& v) {
    v.Field("skinnedMesh", skinnedMesh);
    v.Field("playerMaterials", playerMaterials);
    v.Field("enemyMaterials", enemyMaterials);
    v.Field("flamingoTransform", flamingoTransform);
    v.Field("cosmosHatTransform", cosmosHatTransform);
    v.Field("equipments", equipments);
    v.Field("rendererMaterials", rendererMaterials);
    v.Field("bones", bones);
    v.Field("animator", animator);
    v.Field("playerAnimationEvent", playerAnimationEvent);
    v.Field("enemyAnimationEvent", enemyAnimationEvent);
}

void HumanInfo::Awake() {
    // This may fire before CreateHuman has made a bubble; TryShowEmoji then does nothing.
    remoteConfigInitialized_ = Managers::RemoteConfigManager::Instance().OnInitialized.Subscribe(
        [this] { TryShowEmoji(EmojiShowType::OnNewStage); });
}

engine::GameObject* HumanInfo::Attach(const std::string& templatePath, engine::Transform& parent, const char* what) {
    if (templatePath.empty()) {
        // The text in `what` serves only this message.
        engine::Log::Error("The content has no {} template", what);
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(templatePath, &parent);
    // Drops any offset stored in the template, so the parent transform alone decides where the
    // attachment sits.
    if (copy) copy->GetTransform().SetLocalPosition(glm::vec3(0.f));
    return copy;
}

std::vector<engine::Ref<Equipment>> HumanInfo::CreateHuman(bool isPlayer, bool isFlamingoAvailable,
                                                           bool isHatAvailable, bool isEmoji) {
    // Works on a copy: the hat joins the returned list but not the model's own setting, so a
    // second call does not find the first hat in it.
    std::vector<engine::Ref<Equipment>> result = equipments;
    // Looked up only when an attachment is wanted. When it is null all three attachments are
    // skipped, but the materials are still applied.
    const Conten* content = (isFlamingoAvailable || isHatAvailable || isEmoji) ? Conten::Find() : nullptr;

    if (isFlamingoAvailable && flamingoTransform && content)
        Attach(content->FlamingoPrefab(), *flamingoTransform, "float ring");
    if (isHatAvailable && cosmosHatTransform && content) {
        if (engine::GameObject* hat = Attach(content->ChristmasHatPrefab(), *cosmosHatTransform, "hat")) {
            // A hat without an Equipment component is still worn; it is just not reported to the
            // caller.
            if (auto* equipment = hat->GetComponent<Equipment>()) result.emplace_back(equipment);
        }
    }

    // A virtual call, so a derived model can apply its own materials here.
    SetMaterials(isPlayer);

    LevelManager* manager = LevelManager::Instance();
    // The map shows no bubble. Without a level manager the model counts as not being on the map.
    if (isEmoji && content && !(manager && manager->IsMap())) {
        engine::Transform* anchor = GetTransform().GetChild(kEmojiAnchorChild);
        if (!anchor) {
            engine::Log::Error("Skin model '{}' has no emoji anchor (child {}); the bubble goes on its root",
                               GetGameObject().Name(), kEmojiAnchorChild);
            anchor = &GetTransform();
        }
        if (engine::GameObject* bubble = Attach(content->EmojiPrefab(), *anchor, "emoji"))
            emoji = bubble->GetComponent<Emoji>();
    }
    return result;
}

// Keeps one path per entry, in order, so that the position in the list remains the material slot.
std::vector<std::string> HumanInfo::Paths(const std::vector<engine::ResourceRef<engine::Material>>& materials) {
    std::vector<std::string> paths;
    paths.reserve(materials.size());
    for (const auto& material : materials) paths.push_back(material.Path());
    return paths;
}

void HumanInfo::SetMaterials(bool isPlayer) {
    if (engine::SkinnedMeshRenderer* body = skinnedMesh.Get()) {
        body->SetSharedMaterials(Paths(isPlayer ? playerMaterials : enemyMaterials));
        // The body wears its own copies, so tinting one figure leaves the others alone.
        for (size_t slot = 0; slot < body->MaterialCount(); ++slot) body->GetMaterial(slot);
    }
    // These extra renderers get the shared materials only; no copies per figure are requested for
    // them as they are for the body.
    for (RendererMaterials& entry : rendererMaterials) {
        if (engine::Renderer* renderer = entry.renderer.Get())
            renderer->SetSharedMaterials(Paths(isPlayer ? entry.playerMaterials : entry.enemyMaterials));
    }
}

void HumanInfo::TryShowEmoji(EmojiShowType type) {
    Emoji* bubble = emoji.Get();
    // Null until CreateHuman makes a bubble, and still null if it was told not to, so callers need
    // not check first.
    if (!bubble) return;
    switch (type) {
        case EmojiShowType::OnGoal: bubble->ShowOnGoal(); break;
        case EmojiShowType::OnNewStage: bubble->ShowOnNewStage(); break;
        case EmojiShowType::OnTarget: bubble->ShowOnTarget(); break;
        case EmojiShowType::OnRagdoll: bubble->ShowOnRagdoll(); break;
        case EmojiShowType::None: break;
    }
}

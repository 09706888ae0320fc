/*
 * Instantiates an effect template under a parent, centres it there and starts its EffectHandler,
 * either looping or for a given time.
 */
#include "ui/popups/PopupEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "gameplay/EffectHandler.h"

namespace {

// An empty path gives null without an attempt to load, so an effect left unset in the editor is
// simply skipped.
engine::GameObject* Make(const std::string& templatePath, engine::Transform* parent) {
    if (templatePath.empty()) return nullptr;
    engine::GameObject* effect = engine::Instantiate(templatePath, parent);
    if (effect) effect->GetTransform().SetLocalPosition(glm::vec3(0.f));
    return effect;
}

}  // namespace

engine::GameObject* PopupEffects::Loop(const std::string& templatePath, engine::Transform* parent) {
    engine::GameObject* effect = Make(templatePath, parent);
    // An effect without an EffectHandler is still returned to the caller, only not started.
    if (effect)
        if (auto* handler = effect->GetComponent<EffectHandler>()) handler->PlayLoopingEffect(true);
    return effect;
}

engine::GameObject* PopupEffects::PlayOnce(const std::string& templatePath, engine::Transform* parent, float lifeTime) {
    engine::GameObject* effect = Make(templatePath, parent);
    if (effect)
        if (auto* handler = effect->GetComponent<EffectHandler>()) handler->PlayEffect(lifeTime);
    return effect;
}

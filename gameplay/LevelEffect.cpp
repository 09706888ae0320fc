/*
 * Turns an effect reference into an object in the scene, either a pooled copy or a freshly
 * instantiated one. Both ways first pass through one shared check that resolves the reference and
 * logs why it failed, so they go on with a usable prototype or stop. No state is kept between
 * calls, and the owner serves only to word the log.
 */
#include "gameplay/LevelEffect.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Instantiate.h"
#include "gameplay/EffectHandler.h"
#include "gameplay/PoolManager.h"

#include <glm/gtc/quaternion.hpp>

// The two failures are logged apart: an empty reference has no path to report, while one that
// fails to load is named by its path. Either way the result is null.
const engine::GameObject* LevelEffect::Load(const engine::ResourceRef<engine::GameObject>& effect,
                                            const engine::Component& owner, std::string_view field) {
    if (effect.Empty()) {
        engine::Log::Error("{} on \"{}\": {} is not set; no effect is played", owner.TypeName(), owner.Name(), field);
        return nullptr;
    }
    const engine::GameObject* prototype = effect.Get();
    if (!prototype) {
        engine::Log::Error("{} on \"{}\": {} '{}' could not be loaded; no effect is played", owner.TypeName(),
                           owner.Name(), field, effect.Path());
    }
    return prototype;
}

EffectHandler* LevelEffect::Play(const engine::ResourceRef<engine::GameObject>& effect, const glm::vec3& position,
                                 engine::Transform* parent, float destroyTime, const engine::Component& owner,
                                 std::string_view field) {
    const engine::GameObject* prototype = Load(effect, owner, field);
    if (!prototype) return nullptr;
    // Looked up on the prototype before the pool is asked, so no copy is taken of a template that
    // could not be played.
    if (!prototype->GetComponent<EffectHandler>()) {
        engine::Log::Error("{} on \"{}\": {} '{}' has no EffectHandler; no effect is played", owner.TypeName(),
                           owner.Name(), field, effect.Path());
        return nullptr;
    }
    PoolManager* pool = PoolManager::Instance();
    if (!pool) {
        engine::Log::Error("{} on \"{}\": no PoolManager to take {} from; no effect is played", owner.TypeName(),
                           owner.Name(), field);
        return nullptr;
    }
    EffectHandler* handler = pool->Pop<EffectHandler>(prototype, position, parent);
    if (handler) handler->PlayEffect(destroyTime);
    return handler;
}

engine::GameObject* LevelEffect::Spawn(const engine::ResourceRef<engine::GameObject>& effect,
                                       const glm::vec3& position, engine::Transform* parent,
                                       const engine::Component& owner, std::string_view field) {
    const engine::GameObject* prototype = Load(effect, owner, field);
    if (!prototype) return nullptr;
    // glm's quaternion constructor takes w first, so this is the identity rotation.
    return engine::Instantiate(*prototype, position, glm::quat(1.f, 0.f, 0.f, 0.f), parent);
}

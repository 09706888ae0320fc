#pragma once

#include "engine/data/ResourceRef.h"

#include <glm/glm.hpp>

#include <string_view>

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine
class EffectHandler;

// Effects the level objects set off. An effect field left empty, a template that does not load
// or has no EffectHandler gives no effect and a logged error naming the owner and the field;
// the caller goes on as if the effect had played.
class LevelEffect {
public:
    // A pooled copy of the effect at `position` (world) under `parent`, played for `destroyTime`
    // seconds; null when there is none.
    static EffectHandler* Play(const engine::ResourceRef<engine::GameObject>& effect, const glm::vec3& position,
                               engine::Transform* parent, float destroyTime, const engine::Component& owner,
                               std::string_view field);
    // A new copy (not pooled) of the effect at `position` under `parent`; it plays by itself.
    static engine::GameObject* Spawn(const engine::ResourceRef<engine::GameObject>& effect, const glm::vec3& position,
                                     engine::Transform* parent, const engine::Component& owner,
                                     std::string_view field);

private:
    static const engine::GameObject* Load(const engine::ResourceRef<engine::GameObject>& effect,
                                          const engine::Component& owner, std::string_view field);
};

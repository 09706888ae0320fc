#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

// Keeps deactivated copies of objects by pool name (their PoolObject), so effects, coins and aim
// dots are reused instead of created and destroyed. Parked objects are inactive children of
// this object, at local position zero, oldest first in each pool. Pools have no size limit.
class PoolManager : public engine::Component {
public:
    // The last pool manager created that is still alive.
    static PoolManager* Instance() { return instance_.Get(); }

    void Awake() override;

    // The T of a parked or new copy of the template's object, placed at `position` (world) under
    // `parent` (null: a root object), with the template's local scale, active. Null for a null
    // template.
    template <class T>
    T* Pop(const T* templateComponent, const glm::vec3& position, engine::Transform* parent) {
        if (!templateComponent) return nullptr;
        engine::GameObject* object = PopObject(templateComponent->GetGameObject(), position, parent);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // The same for a template given as its object; null when it has no T.
    template <class T>
    T* Pop(const engine::GameObject* templateObject, const glm::vec3& position, engine::Transform* parent) {
        return templateObject ? Pop<T>(templateObject->GetComponent<T>(), position, parent) : nullptr;
    }

    // Parks the object in its pool; an object without a pool name is destroyed.
    void Push(engine::GameObject* object);
    // The same after `delay` seconds of game time. Nothing happens when the object is gone by then,
    // or when it was parked meanwhile by another push (it may be out again for another user).
    void Push(engine::GameObject* object, float delay);
    // The object's pool holds at least one parked object.
    bool HasPools(const engine::GameObject* object) const;

    // Parked objects of a pool, oldest first (tests and tools).
    std::vector<engine::GameObject*> Parked(const std::string& poolName) const;

private:
    struct PendingPushes {
        int count = 0;            // delayed pushes still waiting for this object
        uint64_t generation = 0;  // bumped each time the object is parked
    };

    engine::GameObject* PopObject(const engine::GameObject& templateObject, const glm::vec3& position,
                                  engine::Transform* parent);
    engine::GameObject* TakeParked(const std::string& poolName);
    void OnDelayedPush(const engine::Ref<engine::GameObject>& object, uint64_t objectId, uint64_t generation);

    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> pools_;
    std::unordered_map<uint64_t, PendingPushes> pending_;  // by the object's instance id

    static inline engine::Ref<PoolManager> instance_;
};

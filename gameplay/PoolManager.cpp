/*
 * Hands out copies of a template and takes them back for reuse. A pop takes the oldest usable
 * parked copy filed under the template's pool name, or instantiates one, then places and activates
 * it. A push deactivates the object and files it under its own pool name. Delayed pushes wait in a
 * tween sequence and remember the object's generation number, which a parking raises, so a push
 * scheduled before that parking has no effect.
 */
#include "gameplay/PoolManager.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/motion/TweenManager.h"
#include "gameplay/PoolObject.h"

#include <algorithm>

namespace {

// Null for an object with no PoolObject or with an empty name: a pop then goes straight to
// instantiation and a push destroys. The pointer leads into the component, so use it only while
// that component lives.
const std::string* PoolNameOf(const engine::GameObject& object) {
    const auto* poolObject = object.GetComponent<PoolObject>();
    if (!poolObject || poolObject->Name().empty()) return nullptr;
    return &poolObject->Name();
}

}  // namespace

void PoolManager::Awake() { instance_ = this; }

engine::GameObject* PoolManager::PopObject(const engine::GameObject& templateObject, const glm::vec3& position,
                                           engine::Transform* parent) {
    engine::GameObject* object = nullptr;
    if (const std::string* poolName = PoolNameOf(templateObject)) object = TakeParked(*poolName);
    if (!object) object = engine::Instantiate(templateObject);
    if (!object) return nullptr;

    engine::Transform& transform = object->GetTransform();
    transform.SetPosition(position);
    transform.SetParent(parent, true);
    // Set after the parenting, so the template's value stands whatever the change of parent did to
    // the local scale. Activation comes last, when the object is already in its final place.
    transform.SetLocalScale(templateObject.GetTransform().LocalScale());
    object->SetActive(true);
    return object;
}

engine::GameObject* PoolManager::TakeParked(const std::string& poolName) {
    auto pool = pools_.find(poolName);
    if (pool == pools_.end()) return nullptr;
    auto& parked = pool->second;
    // A parked object destroyed by someone else is skipped.
    while (!parked.empty()) {
        engine::GameObject* object = parked.front().Get();
        // The entry leaves the pool before it is judged, so dead references are cleared out as
        // they are met.
        parked.erase(parked.begin());
        if (object && !object->IsDestroyRequested()) return object;
    }
    return nullptr;
}

void PoolManager::Push(engine::GameObject* object) {
    if (!object || object->IsDestroyRequested()) return;
    const std::string* poolName = PoolNameOf(*object);
    if (!poolName) {
        engine::Lifecycle::Destroy(*object);
        return;
    }
    // Parking makes the object a child of this one. With the manager already below the object,
    // that would close a loop in the hierarchy.
    if (GetTransform().IsChildOf(object->GetTransform())) {
        engine::Log::Error("PoolManager: \"{}\" holds the pool manager itself and cannot be parked", object->Name());
        return;
    }
    auto& parked = pools_[*poolName];
    const bool alreadyParked = std::any_of(parked.begin(), parked.end(), [&](const auto& ref) { return ref == object; });
    if (alreadyParked) {
        engine::Log::Warning("PoolManager: \"{}\" is parked already in pool \"{}\"; the second push is ignored",
                             object->Name(), *poolName);
        return;
    }

    object->SetActive(false);
    object->GetTransform().SetParent(&GetTransform(), true);
    object->GetTransform().SetLocalPosition(glm::vec3(0.f));
    parked.emplace_back(object);

    // Only an object with delayed pushes still waiting has an entry here. Say one was scheduled at
    // generation 0, then the object is parked directly (generation 1) and popped again: when the
    // delay ends, 0 differs from 1 and the new user keeps the object.
    if (auto pending = pending_.find(object->InstanceId()); pending != pending_.end()) ++pending->second.generation;
}

void PoolManager::Push(engine::GameObject* object, float delay) {
    if (!object) return;
    const uint64_t objectId = object->InstanceId();
    // The first delayed push creates the entry with zeros; later ones for the same object share it
    // and raise the count.
    PendingPushes& pending = pending_[objectId];
    ++pending.count;
    const uint64_t generation = pending.generation;
    engine::Ref<engine::GameObject> target(object);
    auto sequence = engine::TweenManager::CreateSequence();
    sequence.AppendInterval(delay);
    sequence.AppendCallback([this, target, objectId, generation] { OnDelayedPush(target, objectId, generation); });
    // Tagged with (and linked to) the pool manager: it goes, and so do its waiting pushes.
    sequence.SetTarget(this);
}

void PoolManager::OnDelayedPush(const engine::Ref<engine::GameObject>& object, uint64_t objectId, uint64_t generation) {
    auto pending = pending_.find(objectId);
    if (pending == pending_.end()) return;
    const bool parkedMeanwhile = pending->second.generation != generation;
    // The generation was compared above because this may erase the entry. With two pushes waiting
    // at generation 0, the first lowers the count to 1 and parks the object, raising the
    // generation to 1; the second sees the mismatch, removes the entry and stops.
    if (--pending->second.count <= 0) pending_.erase(pending);
    if (parkedMeanwhile) return;
    if (engine::GameObject* live = object.Get()) Push(live);
}

bool PoolManager::HasPools(const engine::GameObject* object) const {
    if (!object) return false;
    const std::string* poolName = PoolNameOf(*object);
    if (!poolName) return false;
    auto pool = pools_.find(*poolName);
    if (pool == pools_.end()) return false;
    return std::any_of(pool->second.begin(), pool->second.end(), [](const auto& ref) { return ref.IsAlive(); });
}

std::vector<engine::GameObject*> PoolManager::Parked(const std::string& poolName) const {
    std::vector<engine::GameObject*> out;
    auto pool = pools_.find(poolName);
    if (pool == pools_.end()) return out;
    for (const auto& ref : pool->second) {
        if (auto* object = ref.Get()) out.push_back(object);
    }
    return out;
}

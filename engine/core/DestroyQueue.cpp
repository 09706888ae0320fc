/*
 * Holds pending destroys and the memory of what is already destroyed. The take methods and
 * ReleaseDead move a list out before it is worked through, so anything added meanwhile lands in
 * the member list and not in the one being walked.
 */
#include "engine/core/DestroyQueue.h"

#include "engine/core/Log.h"

namespace engine {

std::vector<Ref<Component>> DestroyQueue::TakeComponents() {
    auto taken = std::move(components_);
    components_.clear();
    return taken;
}

std::vector<Ref<GameObject>> DestroyQueue::TakeObjects() {
    auto taken = std::move(objects_);
    objects_.clear();
    return taken;
}

void DestroyQueue::Bury(std::unique_ptr<Component> component) { deadComponents_.push_back(std::move(component)); }

void DestroyQueue::Bury(std::unique_ptr<GameObject> object) { deadObjects_.push_back(std::move(object)); }

void DestroyQueue::ReleaseDead() {
    for (int round = 0; !deadComponents_.empty() || !deadObjects_.empty(); ++round) {
        if (round == kMaxReleaseRounds) {
            Log::Error("Freeing destroyed objects: destructors kept destroying more after {} rounds; the rest is "
                       "freed later", kMaxReleaseRounds);
            break;
        }
        auto components = std::move(deadComponents_);
        auto objects = std::move(deadObjects_);
        deadComponents_.clear();
        deadObjects_.clear();
        for (auto& c : components) c.reset();
        for (auto& o : objects) o.reset();  // children were buried before their parents
    }
}

// Freeing comes first because a destructor may queue more, which the clears then drop as well.
void DestroyQueue::Clear() {
    ReleaseDead();
    objects_.clear();
    components_.clear();
}

}  // namespace engine

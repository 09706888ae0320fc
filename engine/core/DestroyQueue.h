#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {

// What is going away: objects and components whose Destroy takes effect at the end of the
// frame, and those destroyed at once while a hook ran. The latter are unreachable already (their
// Refs read empty) but their memory waits until the outermost hook returns, so a hook that
// destroyed its own object can still return through it.
class DestroyQueue {
public:
    // Safety cap on freeing: a destructor may destroy more, so freeing goes in rounds.
    static constexpr int kMaxReleaseRounds = 64;

    void Queue(GameObject& object) { objects_.emplace_back(&object); }
    void Queue(Component& component) { components_.emplace_back(&component); }
    bool HasQueued() const { return !objects_.empty() || !components_.empty(); }
    // Hands over what is queued now; what those destroys queue in turn waits for the next take.
    std::vector<Ref<Component>> TakeComponents();
    std::vector<Ref<GameObject>> TakeObjects();

    void Bury(std::unique_ptr<Component> component);
    void Bury(std::unique_ptr<GameObject> object);

    bool HasDead() const { return !deadComponents_.empty() || !deadObjects_.empty(); }
    // Frees what was buried; a destructor that keeps destroying more is stopped at the cap with
    // an error, and the rest is freed at the next release.
    void ReleaseDead();
    // Drops everything queued and frees everything buried (the engine is shutting down).
    void Clear();

private:
    std::vector<Ref<GameObject>> objects_;
    std::vector<Ref<Component>> components_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
};

}  // namespace engine

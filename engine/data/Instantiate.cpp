/*
 * Every Instantiate overload ends in Copy, which picks the scene, clones the hierarchy with the
 * lifecycle suspended, sets the optional pose, runs the caller's hook and then lets the Awakes
 * run. Overloads that take a path first load the prototype through FromTemplate. A template that
 * cannot be loaded or a lacking scene is logged and gives null.
 */
#include "engine/data/Instantiate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/HierarchyCloner.h"
#include "engine/data/Resources.h"

#include <optional>

namespace engine {
namespace {

// World placement for the root. It has no scale, so the copy keeps the local scale of the
// original.
struct Pose {
    glm::vec3 position;
    glm::quat rotation;
};

GameObject* Copy(const GameObject& original, Transform* parent, const std::optional<Pose>& pose,
                 const BeforeAwake& beforeAwake) {
    // A parent decides the scene alone: if it is in none, the copy fails rather than falling back
    // to the active scene.
    Scene* scene = parent ? parent->GetGameObject().GetScene() : SceneManager::GetActiveScene();
    if (!scene) {
        Log::Error("Cannot instantiate '{}': {}", original.Name(),
                   parent ? "the parent is not in a scene" : "no scene is active");
        return nullptr;
    }
    // Declared outside the block because it is read after the suspension has ended and the Awakes
    // have run.
    Ref<GameObject> root;
    {
        LifecycleSuspension suspension;
        auto roots = HierarchyCloner::CloneIntoScene({&original}, *scene, parent);
        if (roots.empty()) return nullptr;
        root = roots.front();
        // Set after parenting, because these are world values, and before the Awakes, so that they
        // see the final placement. Without a pose the copied local pose stands.
        if (pose) {
            root->GetTransform().SetPosition(pose->position);
            root->GetTransform().SetRotation(pose->rotation);
        }
        if (beforeAwake) {
            // A throwing hook does not cancel the copy: the error is logged, whatever the hook had
            // done stays, and the Awakes still run.
            try {
                beforeAwake(*root);
            } catch (const std::exception& e) {
                Log::Error("Exception before Awake of a copy of '{}': {}", original.Name(), e.what());
            }
        }
    }  // the copy's Awakes run here, in execution order
    // An Awake may have destroyed the copy at once.
    return root.Get();
}

GameObject* FromTemplate(const std::string& path, Transform* parent, const std::optional<Pose>& pose,
                         const BeforeAwake& beforeAwake) {
    const GameObject* prototype = Resources::LoadTemplate(path);
    if (!prototype) {
        Log::Error("Cannot instantiate template '{}': it could not be loaded", path);
        return nullptr;
    }
    return Copy(*prototype, parent, pose, beforeAwake);
}

}  // namespace

GameObject* Instantiate(const std::string& templatePath, Transform* parent, const BeforeAwake& beforeAwake) {
    return FromTemplate(templatePath, parent, std::nullopt, beforeAwake);
}

GameObject* Instantiate(const std::string& templatePath, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent, const BeforeAwake& beforeAwake) {
    return FromTemplate(templatePath, parent, Pose{position, rotation}, beforeAwake);
}

GameObject* Instantiate(const GameObject& original, Transform* parent, const BeforeAwake& beforeAwake) {
    return Copy(original, parent, std::nullopt, beforeAwake);
}

GameObject* Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent, const BeforeAwake& beforeAwake) {
    return Copy(original, parent, Pose{position, rotation}, beforeAwake);
}

}  // namespace engine

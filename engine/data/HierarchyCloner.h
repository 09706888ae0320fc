#pragma once

#include "engine/data/FieldCopier.h"

#include <vector>

namespace engine {

class GameObject;
class Scene;
class TemplateTree;
class Transform;

// Copies object hierarchies: names, tags, layers, active flags, local poses, components (by their
// registered type) and their fields. References between the copied objects are redirected to
// the copies, as one set, so several roots may refer to each other.
class HierarchyCloner {
public:
    // Live copies in `scene`, under `parent` (or as roots). Call inside a LifecycleSuspension so
    // that every field is in place before the first Awake.
    static std::vector<GameObject*> CloneIntoScene(const std::vector<const GameObject*>& roots, Scene& scene,
                                                   Transform* parent);
    // Prototype copies in `tree`, under `parent`; returns the copy of `root`.
    static GameObject* CloneIntoTree(const GameObject& root, TemplateTree& tree, GameObject* parent);
};

}  // namespace engine

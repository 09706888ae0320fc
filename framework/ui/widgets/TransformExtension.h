#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <vector>

// Helpers over a transform's direct children.
class TransformExtension {
public:
    static std::vector<engine::Transform*> GetAllChildrenList(engine::Transform& transform);
    static std::vector<engine::Transform*> GetActiveChildren(engine::Transform& transform);
    template <class T>
    static std::vector<T*> GetAllChildrenList(engine::Transform& transform) {
        std::vector<T*> out;
        for (engine::Transform* child : GetAllChildrenList(transform)) {
            if (auto* c = child->GetGameObject().GetComponent<T>()) out.push_back(c);
        }
        return out;
    }
    template <class T>
    static std::vector<T*> GetActiveChildren(engine::Transform& transform) {
        std::vector<T*> out;
        for (engine::Transform* child : GetActiveChildren(transform)) {
            if (auto* c = child->GetGameObject().GetComponent<T>()) out.push_back(c);
        }
        return out;
    }

    // A copy of the template under the transform, with the template's local position, scale and
    // angles, activated; null without a template.
    static engine::GameObject* AddChild(engine::Transform& transform, const engine::GameObject* templateObject);
    template <class T>
    static T* AddChild(engine::Transform& transform, const T* templateComponent) {
        if (!templateComponent) return nullptr;
        engine::GameObject* copy = AddChild(transform, &templateComponent->GetGameObject());
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    // The first child is the cell template and never counts: makes copies of it until there are
    // cellsCount cells, shows the first cellsCount cells, hides the rest and the template.
    static void SetChildrenCount(engine::Transform& transform, int cellsCount);
};

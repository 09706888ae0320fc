/*
 * Lists, copies and counts a transform's direct children. SetChildrenCount builds on the other
 * helpers: it grows a set of cells with AddChild and then switches cells on or off by index.
 * Surplus cells are kept inactive, so a later, larger count can reuse them.
 */
#include "framework/ui/widgets/TransformExtension.h"

#include "engine/data/Instantiate.h"

std::vector<engine::Transform*> TransformExtension::GetAllChildrenList(engine::Transform& transform) {
    std::vector<engine::Transform*> out;
    for (engine::Transform* child : transform.Children()) {
        if (child) out.push_back(child);
    }
    return out;
}

std::vector<engine::Transform*> TransformExtension::GetActiveChildren(engine::Transform& transform) {
    std::vector<engine::Transform*> out;
    for (engine::Transform* child : transform.Children()) {
        // The child's own flag counts, whatever the state of its parents.
        if (child && child->GetGameObject().ActiveSelf()) out.push_back(child);
    }
    return out;
}

engine::GameObject* TransformExtension::AddChild(engine::Transform& transform, const engine::GameObject* templateObject) {
    if (!templateObject) return nullptr;
    engine::GameObject* copy = engine::Instantiate(*templateObject, &transform);
    if (!copy) return nullptr;
    const engine::Transform& source = templateObject->GetTransform();
    engine::Transform& target = copy->GetTransform();
    target.SetLocalPosition(source.LocalPosition());
    target.SetLocalScale(source.LocalScale());
    target.SetLocalEulerAngles(source.LocalEulerAngles());
    copy->SetActive(true);
    return copy;
}

void TransformExtension::SetChildrenCount(engine::Transform& transform, int cellsCount) {
    const std::vector<engine::Transform*> children = GetAllChildrenList(transform);
    const int n = static_cast<int>(children.size());
    // Without a first child there is no template to copy.
    if (n == 0) return;
    const int wanted = std::max(cellsCount, 0);
    engine::GameObject& cellTemplate = children[0]->GetGameObject();
    // Index 0 is the template, so n children hold n - 1 cells. With n = 3 and a count of 5, i runs
    // over 2, 3 and 4, and three copies bring the children to 6.
    for (int i = n - 1; i < wanted; ++i) AddChild(transform, &cellTemplate);
    // Listed again to include the new copies.
    const std::vector<engine::Transform*> now = GetAllChildrenList(transform);
    for (int i = 1; i <= wanted && i < static_cast<int>(now.size()); ++i) now[i]->GetGameObject().SetActive(true);
    for (int i = wanted + 1; i < n; ++i) now[i]->GetGameObject().SetActive(false);
    if (cellTemplate.ActiveSelf()) cellTemplate.SetActive(false);
}

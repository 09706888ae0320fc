/*
 * Builds a node with its transform as first component, attaches further ones, and keeps the cached
 * active flags of a subtree in step with SetActive. Added components and changes of the active
 * flag are reported to Lifecycle, which runs the hooks; a prototype changes the same fields but
 * reports nothing.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    // The transform does not go through Attach, so Lifecycle is not told of it here.
    transform_ = transform.get();
    transform->gameObject_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Components go first; the transform last, since others may read it while going.
    while (components_.size() > 1) components_.pop_back();
    components_.clear();
}

std::unique_ptr<GameObject> GameObject::CreatePrototype(std::string name) {
    auto object = std::make_unique<GameObject>(std::move(name));
    object->prototype_ = true;
    return object;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    if (!prototype_) Lifecycle::OnComponentAdded(c);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_->Parent();
    const bool now = activeSelf_ && (!parent || parent->GetGameObject().activeInHierarchy_);
    // When this flag stays as it was, nothing below changes either, as with SetActive(true) under
    // an inactive parent.
    if (now == activeInHierarchy_) return;
    // Update the cached flag for the whole subtree first, then run the hooks.
    std::vector<Transform*> stack{transform_};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        GameObject& go = t->GetGameObject();
        const Transform* p = t->Parent();
        // A parent is popped before its children are pushed, so its flag is already the new one
        // when theirs are worked out.
        go.activeInHierarchy_ = go.activeSelf_ && (!p || p->GetGameObject().activeInHierarchy_);
        for (auto* child : t->Children()) stack.push_back(child);
    }
    if (!prototype_) Lifecycle::OnActiveChanged(*this, now);
}

}  // namespace engine

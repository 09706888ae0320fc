/*
 * Declares the scene node that owns its components and answers searches for them by type.
 * Components enter through Attach, which also brings Lifecycle in, and the searches walk the tree
 * through the transforms. Activity is held twice: as the object's own switch and as a cached
 * result that takes in its ancestors, which the downward searches rely on to skip inactive
 * branches.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Scene;

// A named node of a scene: a transform plus components. Owned by its scene.
class GameObject : public Object {
public:
    explicit GameObject(std::string name);
    ~GameObject() override;

    // A template object: outside every scene, its components never get hooks. Instantiate
    // copies it into a scene. The caller owns it (and its children, through their owner).
    static std::unique_ptr<GameObject> CreatePrototype(std::string name);
    bool IsPrototype() const { return prototype_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& GetTransform() { return *transform_; }
    const Transform& GetTransform() const { return *transform_; }
    Scene* GetScene() const { return scene_; }

    // Adds a component; on a live, active object it gets Awake and OnEnable at once and Start
    // before its first Update.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = component.get();
        // Awake and OnEnable may run inside this call. The object owns the component from here on,
        // and the caller gets a plain pointer.
        Attach(std::move(component));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    // The cast also matches base classes of a component, and the first match in the order of
    // adding wins. A component waiting to be destroyed is passed over, so a replacement added in
    // the same frame is found instead.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) out.push_back(t);
        }
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // The whole list, transform included; unlike GetComponent it does not leave out components
    // marked for destruction.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class Scene;
    friend class Lifecycle;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Cached: true when this object and its ancestors all have activeSelf_ set.
    // RefreshActiveInHierarchy rewrites it for the whole subtree.
    bool activeInHierarchy_ = true;
    bool prototype_ = false;
    Scene* scene_ = nullptr;
    size_t sceneSlot_ = 0;  // its place in the scene's object list
    // Points at the first entry of components_, so that entry must stay as long as the object
    // does.
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

// Searches depth first, the object itself before its children. With A holding B and C, a match
// below B is found before one on C. Unless includeInactive is set, an inactive object ends the
// search of its whole branch.
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (size_t i = 0; i < transform_->ChildCount(); ++i) {
        if (auto* t = transform_->GetChild(i)->GetGameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (size_t i = 0; i < transform_->ChildCount(); ++i) {
        for (auto* t : transform_->GetChild(i)->GetGameObject().GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    }
    return out;
}

// Starts at the object itself and goes up to the root. Active flags play no part here, unlike in
// the searches downwards.
template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->Parent()) {
        if (auto* c = t->GetGameObject().GetComponent<T>()) return c;
    }
    return nullptr;
}

}  // namespace engine

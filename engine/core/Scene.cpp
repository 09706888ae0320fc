/*
 * Keeps a scene's objects in a vector of owning slots, with each object remembering its own slot
 * index so it can be taken out without a search. Release empties a slot and counts a hole, Adopt
 * appends at the end, and Compact closes the holes before Objects hands the list out.
 * MoveHierarchy chains Release and Adopt to carry a whole tree into another scene.
 */
#include "engine/core/Scene.h"

#include "engine/core/Lifecycle.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = object.get();
    // Adopted before it is parented, because SetParent compares the scenes of both objects and
    // moves this one if the parent lives elsewhere.
    Adopt(std::move(object));
    if (parent) raw->GetTransform().SetParent(parent, false);
    return raw;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (auto& o : objects_) {
        if (o && !o->GetTransform().Parent() && !o->IsDestroyRequested()) roots.push_back(o.get());
    }
    return roots;
}

GameObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (auto* root : GetRootGameObjects()) {
        if (root->Name() != head) continue;
        // For "A/B/C" the head is "A" and Transform::Find gets "B/C". When the rest is not found
        // under one root, a later root of the same name is still tried.
        if (slash == std::string_view::npos) return root;
        if (auto* t = root->GetTransform().Find(path.substr(slash + 1))) return &t->GetGameObject();
    }
    return nullptr;
}

const std::vector<std::unique_ptr<GameObject>>& Scene::Objects() const {
    Compact();
    return objects_;
}

void Scene::Compact() const {
    if (holes_ == 0) return;
    std::erase(objects_, nullptr);
    // Closing holes shifts later objects, so [a, hole, b] must give b slot 1 in place of 2, or
    // Release would miss it.
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->sceneSlot_ = i;
    holes_ = 0;
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    if (!object || object->scene_ != this) return nullptr;
    const size_t slot = object->sceneSlot_;
    if (slot >= objects_.size() || objects_[slot].get() != object) return nullptr;
    auto owned = std::move(objects_[slot]);
    ++holes_;
    // Only holes left: start again empty rather than keep a long vector of nothing.
    if (holes_ == objects_.size()) {
        objects_.clear();
        holes_ = 0;
    }
    return owned;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    object->sceneSlot_ = objects_.size();
    objects_.push_back(std::move(object));
}

void Scene::MoveHierarchy(GameObject& root, Scene& to) {
    std::vector<GameObject*> all;
    std::vector<Transform*> stack{&root.GetTransform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        all.push_back(&t->GetGameObject());
        for (auto* c : t->Children()) stack.push_back(c);
    }
    for (auto* object : all) {
        Scene* from = object->GetScene();
        if (from == &to || !from) continue;
        if (auto owned = from->Release(object)) to.Adopt(std::move(owned));
    }
}

}  // namespace engine

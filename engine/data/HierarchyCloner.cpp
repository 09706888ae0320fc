/*
 * Copies object trees in two passes. CopyObject walks each source tree depth first, builds the
 * objects and components, and records in remap which copy stands for which source; CloneAll then
 * copies the field values with the finished map. Both public functions share these passes and
 * differ mainly in the Create callback, which makes a bare object in a scene or in a template
 * tree.
 */
#include "engine/data/HierarchyCloner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/TemplateTree.h"

#include <functional>

namespace engine {
namespace {

using Create = std::function<GameObject&(const std::string& name, GameObject* parent)>;

// Remembers a source component and its copy for the later field pass; neither pointer owns
// anything.
struct Pair {
    Component* source;
    Component* copy;
};

GameObject& CopyObject(const GameObject& source, GameObject* parent, const Create& create, FieldCopier::Remap& remap,
                       std::vector<Pair>& pairs) {
    GameObject& copy = create(source.Name(), parent);
    copy.SetTag(source.Tag());
    copy.SetLayer(source.Layer());
    // Before the components go on, so an inactive copy wakes only when it is activated.
    copy.SetActive(source.ActiveSelf());
    const Transform& from = source.GetTransform();
    Transform& to = copy.GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    remap[&source] = &copy;
    remap[&from] = &to;
    for (auto& component : source.Components()) {
        // The new object already has its own transform, posed and mapped above, so a second one
        // must not be added. A component awaiting destruction gets no copy and no remap entry.
        if (component.get() == &from || component->IsDestroyRequested()) continue;
        auto clone = ComponentRegistry::CreateLike(*component);
        // An unregistered type costs only this component; the rest of the object and its children
        // are still copied.
        if (!clone) {
            Log::Error("Cannot copy component {} of '{}': its type is not registered", component->TypeName(),
                       source.Name());
            continue;
        }
        clone->SetEnabled(component->Enabled());
        Component* added = copy.AddComponent(std::move(clone));
        remap[component.get()] = added;
        pairs.push_back({component.get(), added});
    }
    for (Transform* child : from.Children()) {
        if (child->GetGameObject().IsDestroyRequested()) continue;
        // The new parent is the copy, while remap and pairs are shared by the whole walk, so links
        // across branches can be resolved.
        CopyObject(child->GetGameObject(), &copy, create, remap, pairs);
    }
    return copy;
}

std::vector<GameObject*> CloneAll(const std::vector<const GameObject*>& roots, GameObject* parent, const Create& create) {
    FieldCopier::Remap remap;
    std::vector<Pair> pairs;
    std::vector<GameObject*> copies;
    for (const GameObject* root : roots) {
        // Null roots are skipped, so the result can be shorter than the input and its indexes need
        // not match.
        if (root) copies.push_back(&CopyObject(*root, parent, create, remap, pairs));
    }
    // Fields go last, once every object a reference may name exists.
    for (auto& pair : pairs) FieldCopier::Copy(*pair.source, *pair.copy, &remap);
    return copies;
}

}  // namespace

std::vector<GameObject*> HierarchyCloner::CloneIntoScene(const std::vector<const GameObject*>& roots, Scene& scene,
                                                         Transform* parent) {
    Transform* under = parent;
    return CloneAll(roots, nullptr, [&](const std::string& name, GameObject* p) -> GameObject& {
        // p is null only for a root, which goes under the caller's parent; a child goes under the
        // copy of its own parent.
        return *scene.CreateGameObject(name, p ? &p->GetTransform() : under);
    });
}

GameObject* HierarchyCloner::CloneIntoTree(const GameObject& root, TemplateTree& tree, GameObject* parent) {
    auto copies = CloneAll({&root}, parent, [&](const std::string& name, GameObject* p) -> GameObject& {
        return tree.Add(name, p);
    });
    return copies.empty() ? nullptr : copies.front();
}

}  // namespace engine

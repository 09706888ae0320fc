#include "engine/data/TemplateTree.h"

namespace engine {

TemplateTree::~TemplateTree() {
    // Unlink before freeing so no transform is left pointing at a freed parent or child.
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) (*it)->GetTransform().SetParent(nullptr, false);
    while (!nodes_.empty()) nodes_.pop_back();
}

GameObject& TemplateTree::Add(std::string name, GameObject* parent) {
    nodes_.push_back(GameObject::CreatePrototype(std::move(name)));
    GameObject& node = *nodes_.back();
    if (parent) node.GetTransform().SetParent(&parent->GetTransform(), false);
    return node;
}

}  // namespace engine

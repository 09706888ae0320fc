#pragma once

#include "engine/core/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// The prototype objects of one loaded template (or scene file); owns every node. The first
// node is the root.
class TemplateTree {
public:
    explicit TemplateTree(std::string source) : source_(std::move(source)) {}
    ~TemplateTree();
    TemplateTree(const TemplateTree&) = delete;
    TemplateTree& operator=(const TemplateTree&) = delete;

    // A new prototype under `parent` (a node of this tree); with no parent, a root.
    GameObject& Add(std::string name, GameObject* parent);
    GameObject* Root() const { return nodes_.empty() ? nullptr : nodes_.front().get(); }
    size_t Size() const { return nodes_.size(); }
    // The file it was read from, for messages.
    const std::string& Source() const { return source_; }

private:
    std::string source_;
    std::vector<std::unique_ptr<GameObject>> nodes_;
};

}  // namespace engine

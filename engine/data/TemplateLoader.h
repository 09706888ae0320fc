#pragma once

#include "engine/data/TemplateTree.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// Builds prototype trees from template JSON:
//   {"name", "tag", "layer", "active", "position", "rotation" (euler degrees), "scale",
//    "components": [{"type", "enabled", "fields": {...}}], "children": [...]}
// A child {"template": "Path/Other", ...} nests another template; its "overrides" map
// "#Sub/Path:ComponentType" to fields (or "#Sub/Path" to object properties). Errors are logged
// with the file and the object or field; the rest of the template still loads.
class TemplateLoader {
public:
    // Objects nested deeper than this in one file, or templates nesting templates deeper than
    // this, are refused: every pass over an object tree recurses once per level, and a file
    // (or chain of files) thousands of levels deep would overflow the stack.
    static constexpr int kMaxNestingDepth = 100;
    // The farthest an object's position may lie from its parent, on each axis.
    static constexpr float kMaxCoordinate = 1e6f;

    // A template file with one root object; null when the file is missing or malformed.
    static std::unique_ptr<TemplateTree> LoadObject(const std::string& file, const nlohmann::json& document);
    // A scene file: its "objects" become children of an unnamed root; null when malformed.
    static std::unique_ptr<TemplateTree> LoadObjects(const std::string& file, const nlohmann::json& document);

private:
    explicit TemplateLoader(std::string file);
    void BuildObject(const nlohmann::json& node, GameObject* parent, const std::string& where, int depth);
    bool TooDeep(int depth, const std::string& where);
    void ApplyProperties(const nlohmann::json& node, GameObject& object, const std::string& where);
    void AddComponents(const nlohmann::json& node, GameObject& object, const std::string& where);
    void ApplyOverrides(GameObject& instance, const nlohmann::json& overrides, const std::string& where);
    void ReadFields();
    void ReadInto(Component& component, const nlohmann::json& fields, const std::string& owner);

    struct PendingFields {
        Component* component;
        const nlohmann::json* fields;
        std::string owner;
    };
    struct PendingOverrides {
        GameObject* instance;
        const nlohmann::json* overrides;
        std::string where;
    };

    std::string file_;
    bool rootIsContainer_ = false;
    bool tooDeep_ = false;
    std::unique_ptr<TemplateTree> tree_;
    std::vector<PendingFields> fields_;
    std::vector<PendingOverrides> overrides_;
};

}  // namespace engine

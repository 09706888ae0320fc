/*
 * Builds a tree of objects from JSON in two passes. BuildObject goes down the nodes, creating
 * objects or cloning nested templates, setting properties and attaching components, but only notes
 * down component fields and overrides. ReadFields then fills those in, when every object a
 * reference may name exists. The notes point into the JSON document, so it must stay alive and
 * unchanged until ReadFields is done. A bad entry is logged and skipped, whereas nesting that is
 * too deep fails the whole file.
 */
#include "engine/data/TemplateLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/HierarchyCloner.h"
#include "engine/data/JsonConvert.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/data/ObjectPath.h"
#include "engine/data/Resources.h"

#include <algorithm>

namespace engine {

using nlohmann::json;

namespace {

// Levels of objects in the tree under `object`, itself included.
int Height(const GameObject& object) {
    // A lone object has height 1, one with a child and a grandchild 3. BuildObject adds this to
    // the depth of the instance: a template of height 4 placed at depth 3 fills levels 3 to 6,
    // hence the minus 1 there.
    int below = 0;
    for (const Transform* child : object.GetTransform().Children()) below = std::max(below, Height(child->GetGameObject()));
    return below + 1;
}

}  // namespace

TemplateLoader::TemplateLoader(std::string file) : file_(std::move(file)), tree_(std::make_unique<TemplateTree>(file_)) {}

std::unique_ptr<TemplateTree> TemplateLoader::LoadObject(const std::string& file, const json& document) {
    if (!document.is_object()) {
        Log::Error("{}: a template must be a JSON object, found {}", file, JsonConvert::TypeOf(document));
        return nullptr;
    }
    TemplateLoader loader(file);
    loader.BuildObject(document, nullptr, "", 1);
    // There is no root when the outermost object was itself skipped, for instance because the
    // template it names could not be loaded.
    if (loader.tooDeep_ || !loader.tree_->Root()) return nullptr;
    loader.ReadFields();
    return std::move(loader.tree_);
}

std::unique_ptr<TemplateTree> TemplateLoader::LoadObjects(const std::string& file, const json& document) {
    if (!document.is_object()) {
        Log::Error("{}: a scene must be a JSON object, found {}", file, JsonConvert::TypeOf(document));
        return nullptr;
    }
    auto objects = document.find("objects");
    if (objects != document.end() && !objects->is_array()) {
        Log::Error("{}: \"objects\" must be an array, found {}", file, JsonConvert::TypeOf(*objects));
        return nullptr;
    }
    TemplateLoader loader(file);
    // Tells the field reader, through ReadInto, that the root is a holder and not an object of the
    // file.
    loader.rootIsContainer_ = true;
    // A nameless object holds all the scene's objects in one tree. It is left out of the count and
    // of the messages: its children start at depth 1 with an empty path.
    GameObject& root = loader.tree_->Add("", nullptr);
    if (objects != document.end()) {
        for (auto& node : *objects) loader.BuildObject(node, &root, "", 1);
    }
    // Skipped entries still leave a usable scene, and a file without "objects" gives an empty one;
    // only excess depth refuses it here.
    if (loader.tooDeep_) return nullptr;
    loader.ReadFields();
    return std::move(loader.tree_);
}

bool TemplateLoader::TooDeep(int depth, const std::string& where) {
    if (depth <= kMaxNestingDepth) return false;
    // Logged for the first branch that goes too deep. The flag then stays set, so every later
    // BuildObject call returns at once and the load functions give null.
    if (!tooDeep_) {
        Log::Error("{}: objects are nested deeper than {} levels (below '{}'); the file is not loaded", file_,
                   kMaxNestingDepth, where);
    }
    tooDeep_ = true;
    return true;
}

// Handles one node and then its children, each a level deeper. A node that is skipped takes its
// children with it, as they are reached only at the end.
void TemplateLoader::BuildObject(const json& node, GameObject* parent, const std::string& where, int depth) {
    if (tooDeep_ || TooDeep(depth, where)) return;
    if (!node.is_object()) {
        Log::Error("{}: object entry under '{}' must be a JSON object, found {}; skipped", file_, where,
                   JsonConvert::TypeOf(node));
        return;
    }
    std::string name = "GameObject";
    if (auto it = node.find("name"); it != node.end() && it->is_string()) name = it->get<std::string>();
    // Used in messages only: "Coin" under "Stage" is reported as "Stage/Coin", and a node without
    // a name as "GameObject".
    const std::string path = where.empty() ? name : where + "/" + name;

    GameObject* object = nullptr;
    if (auto it = node.find("template"); it != node.end()) {
        if (!it->is_string()) {
            Log::Error("{}: object '{}': \"template\" must be a resource path; skipped", file_, path);
            return;
        }
        const std::string other = it->get<std::string>();
        const GameObject* prototype = Resources::LoadTemplate(other);
        if (!prototype) {
            Log::Error("{}: object '{}': template '{}' could not be loaded; skipped", file_, path, other);
            return;
        }
        // The nested template's own levels count towards this file's depth.
        if (TooDeep(depth + Height(*prototype) - 1, path)) return;
        // The prototype is shared through the cache, so it is copied into this tree and the
        // changes below touch the copy alone. Its own fields and overrides were already applied
        // when it was loaded.
        object = HierarchyCloner::CloneIntoTree(*prototype, *tree_, parent);
        if (!object) return;
    } else {
        object = &tree_->Add(name, parent);
    }
    // For a template instance this runs on the clone, so the node's keys replace what the clone
    // holds and absent keys leave it alone.
    ApplyProperties(node, *object, path);
    AddComponents(node, *object, path);
    if (auto it = node.find("overrides"); it != node.end()) {
        // Kept for ReadFields, since override values may refer to objects that are not built yet.
        if (it->is_object()) overrides_.push_back({object, &*it, path});
        else Log::Error("{}: object '{}': \"overrides\" must be an object", file_, path);
    }
    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) {
            Log::Error("{}: object '{}': \"children\" must be an array", file_, path);
            return;
        }
        for (auto& child : *it) BuildObject(child, object, path, depth + 1);
    }
}

// Serves both new objects and overrides. Each key is optional and checked by itself, so a wrong
// one is logged and leaves the object's present value, while the other keys still apply.
void TemplateLoader::ApplyProperties(const json& node, GameObject& object, const std::string& where) {
    auto wrong = [&](const char* key, const char* expected) {
        Log::Error("{}: object '{}': \"{}\" must be {}; keeping the default", file_, where, key, expected);
    };
    if (auto it = node.find("name"); it != node.end()) {
        if (it->is_string()) object.SetName(it->get<std::string>());
        else wrong("name", "a string");
    }
    if (auto it = node.find("tag"); it != node.end()) {
        if (it->is_string()) object.SetTag(it->get<std::string>());
        else wrong("tag", "a string");
    }
    if (auto it = node.find("layer"); it != node.end()) {
        int layer = 0;
        // The range is checked before SetLayer: 31 is accepted, 32 and -1 are reported.
        if (JsonConvert::ToInt(*it, layer) && layer >= 0 && layer < 32) object.SetLayer(layer);
        else wrong("layer", "an integer from 0 to 31");
    }
    if (auto it = node.find("active"); it != node.end()) {
        bool active = true;
        if (JsonConvert::ToBool(*it, active)) object.SetActive(active);
        else wrong("active", "a boolean");
    }
    Transform& t = object.GetTransform();
    if (auto it = node.find("position"); it != node.end()) {
        glm::vec3 p = t.LocalPosition();
        if (!JsonConvert::ToVec3(*it, p)) {
            wrong("position", "[x, y, z]");
        } else if (glm::any(glm::greaterThan(glm::abs(p), glm::vec3(kMaxCoordinate)))) {
            // Beyond this a float no longer places things finely, and distances overflow.
            Log::Warning("{}: object '{}': \"position\" {} is farther than {:g} from its parent; keeping the default",
                         file_, where, JsonText::Excerpt(*it), kMaxCoordinate);
        } else {
            t.SetLocalPosition(p);
        }
    }
    if (auto it = node.find("rotation"); it != node.end()) {
        glm::quat q = t.LocalRotation();
        if (JsonConvert::ToQuat(*it, q)) t.SetLocalRotation(q);
        else wrong("rotation", "euler degrees [x, y, z]");
    }
    if (auto it = node.find("scale"); it != node.end()) {
        glm::vec3 s = t.LocalScale();
        if (JsonConvert::ToVec3(*it, s)) t.SetLocalScale(s);
        else wrong("scale", "[x, y, z]");
    }
}

void TemplateLoader::AddComponents(const json& node, GameObject& object, const std::string& where) {
    auto list = node.find("components");
    if (list == node.end()) return;
    if (!list->is_array()) {
        Log::Error("{}: object '{}': \"components\" must be an array", file_, where);
        return;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const json& entry = (*list)[i];
        auto type = entry.is_object() ? entry.find("type") : entry.end();
        if (!entry.is_object() || type == entry.end() || !type->is_string()) {
            Log::Error("{}: object '{}': component {} has no \"type\"; skipped", file_, where, i);
            continue;
        }
        const std::string typeName = type->get<std::string>();
        if (!ComponentRegistry::Has(typeName)) {
            Log::Error("{}: object '{}': unknown component type '{}'; skipped", file_, where, typeName);
            continue;
        }
        auto component = ComponentRegistry::Create(typeName);
        // Set before the component is attached, so it joins the object already in the state the
        // file asks for.
        if (auto it = entry.find("enabled"); it != entry.end()) {
            bool enabled = true;
            if (JsonConvert::ToBool(*it, enabled)) component->SetEnabled(enabled);
            else Log::Error("{}: object '{}': component {}: \"enabled\" must be a boolean", file_, where, typeName);
        }
        Component* added = object.AddComponent(std::move(component));
        // Ownership has passed to the object, so the note keeps the plain pointer AddComponent
        // returned. The owner text reads like "Light on 'Stage/Lamp'".
        if (auto it = entry.find("fields"); it != entry.end()) fields_.push_back({added, &*it, typeName + " on '" + where + "'"});
    }
}

// Each key picks a target below the instance: "#Arm" changes that object's properties,
// "#Arm:Light" the fields of its Light component. Keys come in sorted order, as json objects keep
// them, so "#Arm" is applied before "#Arm:Light".
void TemplateLoader::ApplyOverrides(GameObject& instance, const json& overrides, const std::string& where) {
    for (auto& [key, value] : overrides.items()) {
        auto parsed = ObjectPath::Parse(key);
        if (!parsed) {
            Log::Error("{}: object '{}': override key '{}' must start with '#'", file_, where, key);
            continue;
        }
        // Searched from the instance, not from the root of the file, so a key means the same
        // wherever the template is placed. References inside the values are different: ReadInto
        // resolves them from the file's root.
        GameObject* target = ObjectPath::FindObject(instance, parsed->path);
        if (!target) {
            Log::Error("{}: object '{}': override '{}' names no object", file_, where, key);
            continue;
        }
        if (!value.is_object()) {
            Log::Error("{}: object '{}': override '{}' must be an object", file_, where, key);
            continue;
        }
        if (parsed->componentType.empty()) {
            ApplyProperties(value, *target, where + "/" + parsed->path);
            continue;
        }
        Component* component = ObjectPath::FindComponent(*target, parsed->componentType);
        if (!component) {
            Log::Error("{}: object '{}': override '{}': no component {} there", file_, where, key, parsed->componentType);
            continue;
        }
        ReadInto(*component, value, parsed->componentType + " on '" + where + "'");
    }
}

void TemplateLoader::ReadFields() {
    // References may name any object of the file, so fields wait until the whole tree exists.
    for (auto& pending : fields_) ReadInto(*pending.component, *pending.fields, pending.owner);
    // Overrides come after the plain fields so that they have the last word. They were noted
    // parent first, so where two set the same field, the one on the deeper node stands.
    for (auto& pending : overrides_) ApplyOverrides(*pending.instance, *pending.overrides, pending.where);
}

// The component drives the reading: its Fields method presents its fields to the reader, which
// takes their values from the JSON. The tree's root is passed along as the starting point for
// references.
void TemplateLoader::ReadInto(Component& component, const json& fields, const std::string& owner) {
    JsonFieldReader reader(fields, file_, owner, tree_->Root());
    reader.SetRootIsContainer(rootIsContainer_);
    component.Fields(reader);
}

}  // namespace engine

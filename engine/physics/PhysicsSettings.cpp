/*
 * Turns the "physics" section of the project settings into a PhysicsSettings that is usable
 * whatever the input holds. Load finds the section; FromJson starts from a default-built object
 * and overwrites it entry by entry, so an entry that is absent or refused leaves the default in
 * place. Layer names are read before the ignored pairs, because ReadLayer looks names up in the
 * very settings being filled.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "engine/data/JsonConvert.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/data/JsonFile.h"
#include "engine/platform/Content.h"

#include <cmath>
#include <filesystem>

namespace engine::physics {
namespace {

// A layer given by number or by name; -1 (with an error) when it names no layer.
int ReadLayer(const PhysicsSettings& settings, const nlohmann::json& value, std::string_view source) {
    if (value.is_number_integer()) {
        // The range is checked at 64 bits, before narrowing: 4294967304 would become 8 as a 32-bit
        // int and pass for a real layer.
        const int64_t layer = value.get<int64_t>();
        if (layer >= 0 && layer < PhysicsSettings::kLayerCount) return static_cast<int>(layer);
    } else if (value.is_string()) {
        // A string is taken as a name only: "8" means a layer called 8, not layer number 8. When
        // two layers share a name, the lower number is found.
        const int layer = settings.NameToLayer(value.get<std::string>());
        if (layer >= 0) return layer;
    }
    Log::Error("{}: physics layer {} is not a layer number (0 to 31) or a layer name", source, JsonText::Excerpt(value));
    return -1;
}

}  // namespace

// Called by the constructor, so each default-built settings object gets a material of its own,
// while copies of that object share it through the pointer.
std::shared_ptr<const PhysicsMaterial> PhysicsSettings::MakeDefaultMaterial() {
    auto material = std::make_shared<PhysicsMaterial>();
    material->SetName("Default");
    return material;
}

PhysicsSettings PhysicsSettings::Load() {
    const std::filesystem::path file = Content::Path("ProjectSettings.json");
    if (!std::filesystem::exists(file)) return PhysicsSettings();
    auto document = JsonFile::Read(file, "project settings");
    if (!document || !document->is_object()) return PhysicsSettings();
    auto section = document->find("physics");
    if (section == document->end()) return PhysicsSettings();
    return FromJson(*section, file.string());
}

PhysicsSettings PhysicsSettings::FromJson(const nlohmann::json& section, std::string_view source) {
    PhysicsSettings settings;
    if (!section.is_object()) {
        Log::Error("{}: \"physics\" must be an object; the physics defaults are used", source);
        return settings;
    }
    if (auto gravity = section.find("gravity"); gravity != section.end()) {
        // Converted into a local first, so a vector that is refused halfway leaves
        // settings.gravity untouched.
        glm::vec3 value{0.f};
        if (JsonConvert::ToVec3(*gravity, value) && std::isfinite(value.x) && std::isfinite(value.y) &&
            std::isfinite(value.z))
            settings.gravity = value;
        else
            Log::Error("{}: physics \"gravity\" must be three finite numbers, found {}", source, JsonText::Excerpt(*gravity));
    }
    if (auto hits = section.find("queriesHitTriggers"); hits != section.end()) {
        if (hits->is_boolean()) settings.queriesHitTriggers = hits->get<bool>();
        else Log::Error("{}: physics \"queriesHitTriggers\" must be true or false", source);
    }
    if (auto layers = section.find("layers"); layers != section.end()) {
        if (!layers->is_object()) {
            Log::Error("{}: physics \"layers\" must be an object of layer number to name", source);
        } else {
            for (auto& [key, name] : layers->items()) {
                int layer = -1;
                try {
                    size_t used = 0;
                    // stoi stops at the first character it cannot use and reports how far it got:
                    // "8" uses 1 of 1 characters and passes, "8a" uses 1 of 2 and is refused. An
                    // empty or huge key throws and ends as -1 too.
                    layer = std::stoi(key, &used);
                    if (used != key.size()) layer = -1;
                } catch (const std::exception&) {
                    layer = -1;
                }
                if (!IsValidLayer(layer) || !name.is_string()) {
                    Log::Error("{}: physics layer entry \"{}\": {} must map a number 0 to 31 to a name", source, key,
                               JsonText::Excerpt(name));
                    continue;
                }
                settings.SetLayerName(layer, name.get<std::string>());
            }
        }
    }
    if (auto ignored = section.find("ignoreCollisions"); ignored != section.end()) {
        if (!ignored->is_array()) {
            Log::Error("{}: physics \"ignoreCollisions\" must be a list of layer pairs", source);
        } else {
            for (auto& pair : *ignored) {
                if (!pair.is_array() || pair.size() != 2) {
                    Log::Error("{}: physics \"ignoreCollisions\" entry {} must be a pair of layers", source, JsonText::Excerpt(pair));
                    continue;
                }
                // Both layers are read before either is tested, so a pair with two bad layers logs
                // both. With 8 named Ball, ["Ball", 9] clears bit 9 in the mask of 8 and bit 8 in
                // the mask of 9.
                const int a = ReadLayer(settings, pair[0], source);
                const int b = ReadLayer(settings, pair[1], source);
                if (a >= 0 && b >= 0) settings.SetLayersCollide(a, b, false);
            }
        }
    }
    if (auto material = section.find("defaultMaterial"); material != section.end()) {
        auto read = std::make_shared<PhysicsMaterial>();
        read->SetName("Default");
        const size_t errors = JsonFieldReader::Read(*read, *material, std::string(source), "physics defaultMaterial");
        // All or nothing: one bad field drops the whole material, and the one made by the
        // constructor stays.
        if (!material->is_object() || errors > 0 || !read->Valid())
            Log::Error("{}: physics \"defaultMaterial\" cannot be used; the built-in default material is used", source);
        else
            settings.defaultMaterial = std::move(read);
    }
    return settings;
}

}  // namespace engine::physics

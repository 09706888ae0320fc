#pragma once

#include "engine/physics/PhysicsMaterial.h"

#include <nlohmann/json.hpp>

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::physics {

// World-wide physics settings: gravity, the 32 layer names and which layers collide. Loaded from
// the "physics" section of content/ProjectSettings.json:
//   {"gravity": [0, -9.81, 0],
//    "layers": {"8": "Ball", "9": "Player"},
//    "ignoreCollisions": [["Ball", "Player"], [9, 9]],
//    "defaultMaterial": {"dynamicFriction": 0.6, "staticFriction": 0.6, "bounciness": 0}}
// Layers 0 to 5 carry their usual names unless the file renames them. Every pair of layers
// collides unless listed. The default material is the surface of every collider that names no
// usable material of its own.
class PhysicsSettings {
public:
    static constexpr int kLayerCount = 32;
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

    PhysicsSettings() : defaultMaterial(MakeDefaultMaterial()) {
        masks_.fill(kAllLayers);
        names_[0] = "Default";
        names_[1] = "TransparentFX";
        names_[2] = "Ignore Raycast";
        names_[4] = "Water";
        names_[5] = "UI";
    }

    // Reads content/ProjectSettings.json; a missing file or section gives the defaults, bad entries
    // are skipped with an error naming the file and the entry.
    static PhysicsSettings Load();
    // Reads one "physics" section; `source` names the file in messages.
    static PhysicsSettings FromJson(const nlohmann::json& section, std::string_view source);

    glm::vec3 gravity{0.f, -9.81f, 0.f};
    bool queriesHitTriggers = true;
    // Never null.
    std::shared_ptr<const PhysicsMaterial> defaultMaterial;

    // Empty for a layer without a name (or out of range).
    std::string LayerName(int layer) const { return IsValidLayer(layer) ? names_[layer] : std::string(); }
    // -1 when no layer has that name.
    int NameToLayer(std::string_view name) const {
        if (name.empty()) return -1;
        for (int i = 0; i < kLayerCount; ++i)
            if (names_[i] == name) return i;
        return -1;
    }
    void SetLayerName(int layer, std::string name) {
        if (IsValidLayer(layer)) names_[layer] = std::move(name);
    }

    bool LayersCollide(int a, int b) const { return IsValidLayer(a) && IsValidLayer(b) && ((masks_[a] >> b) & 1u); }
    void SetLayersCollide(int a, int b, bool collide) {
        if (!IsValidLayer(a) || !IsValidLayer(b)) return;
        if (collide) {
            masks_[a] |= 1u << b;
            masks_[b] |= 1u << a;
        } else {
            masks_[a] &= ~(1u << b);
            masks_[b] &= ~(1u << a);
        }
    }
    // The layers that layer `layer` collides with, one bit per layer.
    uint32_t CollisionMask(int layer) const { return IsValidLayer(layer) ? masks_[layer] : 0u; }

    static bool IsValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

private:
    static std::shared_ptr<const PhysicsMaterial> MakeDefaultMaterial();
    std::array<std::string, kLayerCount> names_;
    std::array<uint32_t, kLayerCount> masks_;
};

}  // namespace engine::physics

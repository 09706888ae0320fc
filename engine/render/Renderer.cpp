/*
 * Keeps two lists by slot: shared material references, and private copies made on demand that win
 * when drawing. Changing a shared slot must also drop its copy, or DrawnMaterial would go on
 * returning the old one.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"

namespace engine {

void Renderer::Fields(FieldVisitor& v) {
    RendererFields(v);
}

void Renderer::RendererFields(FieldVisitor& v) {
    v.Field("materials", materials_);
}

Bounds Renderer::GetBounds() const {
    return LocalBounds().Transformed(GetTransform().LocalToWorldMatrix());
}

void Renderer::SetSharedMaterials(const std::vector<std::string>& paths) {
    materials_.clear();
    for (const auto& path : paths) materials_.emplace_back(path);
    ownMaterials_.clear();
}

void Renderer::SetSharedMaterial(const std::string& path) {
    if (materials_.empty()) materials_.emplace_back();
    materials_[0].SetPath(path);
    // Only slot 0 loses its copy; the list may still be empty if GetMaterial was never called.
    if (!ownMaterials_.empty()) ownMaterials_[0].reset();
}

const Material* Renderer::SharedMaterial(size_t slot) const {
    if (slot >= materials_.size()) return nullptr;
    return materials_[slot].Get();
}

Material* Renderer::GetMaterial(size_t slot) {
    if (slot >= materials_.size()) {
        Log::Error("Renderer on '{}': material slot {} asked for, it has {}", Name(), slot, materials_.size());
        return nullptr;
    }
    // Grown on first use, so this list can be shorter than materials_; DrawnMaterial checks its
    // length for that reason.
    if (ownMaterials_.size() < materials_.size()) ownMaterials_.resize(materials_.size());
    if (!ownMaterials_[slot]) {
        const Material* shared = SharedMaterial(slot);
        // Changes made through the returned pointer stay with this renderer. It keeps ownership
        // until the slot is set again.
        ownMaterials_[slot] = shared ? shared->Clone() : std::make_shared<Material>();
    }
    return ownMaterials_[slot].get();
}

const Material* Renderer::DrawnMaterial(size_t slot) const {
    if (slot < ownMaterials_.size() && ownMaterials_[slot]) return ownMaterials_[slot].get();
    return SharedMaterial(slot);
}

}  // namespace engine

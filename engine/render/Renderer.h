#pragma once

#include "engine/core/Component.h"
#include "engine/data/ResourceRef.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Mesh;

// What every drawn thing of the scene has: material slots and a box in the world. Switching
// the component off hides it; its bounds stay readable, also while its object is inactive.
// Material slots hold shared materials by resource path ("Materials/Grass"); GetMaterial
// gives the renderer its own copy of a slot, which it then draws with.
class Renderer : public Component {
public:
    void Fields(FieldVisitor& v) override;

    // The shape this renderer draws, when it draws a mesh.
    virtual const Mesh* GetMesh() const { return nullptr; }
    // In the object's own space.
    virtual Bounds LocalBounds() const { return {}; }
    // In world space, following the transform as it is now.
    virtual Bounds GetBounds() const;

    size_t MaterialCount() const { return materials_.size(); }
    const std::vector<ResourceRef<Material>>& SharedMaterials() const { return materials_; }
    // Replaces every slot (and drops the renderer's own copies).
    void SetSharedMaterials(const std::vector<std::string>& paths);
    // Slot 0 only, keeping the others; a renderer without slots gets one.
    void SetSharedMaterial(const std::string& path);
    // The shared material of a slot; null when the slot is out of range, empty or its asset
    // does not load.
    const Material* SharedMaterial(size_t slot = 0) const;
    // The renderer's own copy of a slot, made from the shared material (or a default one) on
    // first use; null (with an error) when the slot is out of range.
    Material* GetMaterial(size_t slot = 0);
    // What the slot draws with: its own copy when it has one, else the shared material.
    const Material* DrawnMaterial(size_t slot = 0) const;

protected:
    // Fields of the derived renderers go after these.
    void RendererFields(FieldVisitor& v);

private:
    std::vector<ResourceRef<Material>> materials_;
    std::vector<std::shared_ptr<Material>> ownMaterials_;  // per slot; null while shared
};

}  // namespace engine

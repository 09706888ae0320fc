#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace engine {
class Material;
}

namespace engine::ui {

class Canvas;
class RectTransform;

// Something drawn on a canvas: a colour and whether pointer hits stop on it.
class Graphic : public Component {
public:
    void Awake() override;

    glm::vec4 Color() const { return color_; }
    void SetColor(const glm::vec4& color) { color_ = color; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // Alpha of the colour alone, the rest kept.
    void SetAlpha(float alpha) { color_.a = alpha; }

    // Its own copy of its material (the shared one named by `material`, else a plain UI
    // material), made on first use, so effects can change it without touching other graphics.
    Material* GetMaterial();

    RectTransform* GetRectTransform() const;
    // The nearest canvas above (or on) this object, or null.
    Canvas* GetCanvas() const;
    // Drawn: active, enabled and every canvas above it enabled.
    bool IsVisibleOnCanvas() const;
    // What the raycaster asks: visible, a raycast target, not on an object whose control is
    // switched off, not under a group that lets hits through, and `point` (canvas space) inside
    // the rect and inside every mask above.
    bool IsRaycastHit(const glm::vec2& point) const;

protected:
    void GraphicFields(FieldVisitor& visitor);

private:
    glm::vec4 color_{1.f, 1.f, 1.f, 1.f};
    bool raycastTarget_ = true;
    std::string materialPath_;
    std::shared_ptr<Material> material_;
};

}  // namespace engine::ui

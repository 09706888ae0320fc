#pragma once

#include "engine/render/Renderer.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {

// A sprite in the scene: a unit quad in the object's x-y plane, tinted by a colour. The
// sprite is a resource path, as UI images name theirs.
class SpriteRenderer : public Renderer {
public:
    void Fields(FieldVisitor& v) override;

    Bounds LocalBounds() const override;

    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
    glm::vec4 Color() const { return color_; }
    void SetColor(const glm::vec4& color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

private:
    std::string sprite_;
    glm::vec4 color_{1.f, 1.f, 1.f, 1.f};
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine

#pragma once

#include "engine/data/Asset.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace engine {

// How a surface is drawn: a colour, a texture and the shader that combines them. Shared
// materials are data assets (content/Resources/<path>.asset, type "Material"); a renderer's
// own copy comes from Clone.
class Material : public Asset {
public:
    static constexpr const char* kTypeName = "Material";

    void Fields(FieldVisitor& v) override;

    glm::vec4 Color() const { return color_; }
    void SetColor(const glm::vec4& color) { color_ = color; }
    // Resource path of the texture; empty draws the colour alone.
    const std::string& MainTexture() const { return mainTexture_; }
    void SetMainTexture(std::string texture) { mainTexture_ = std::move(texture); }
    const std::string& Shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }

    // A copy with the same values, named "<name> (Instance)".
    std::shared_ptr<Material> Clone() const;

private:
    glm::vec4 color_{1.f, 1.f, 1.f, 1.f};
    std::string mainTexture_;
    std::string shader_ = "Standard";
};

}  // namespace engine

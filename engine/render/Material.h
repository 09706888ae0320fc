#pragma once

#include "engine/data/Asset.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <set>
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

    // Shader switches and named parameters, as shader effects read them.
    void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) > 0; }
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    // 0 when never set.
    float GetFloat(const std::string& name) const;
    void SetVector(const std::string& name, const glm::vec4& value) { vectors_[name] = value; }
    // Zero when never set.
    glm::vec4 GetVector(const std::string& name) const;
    bool HasProperty(const std::string& name) const { return floats_.count(name) > 0 || vectors_.count(name) > 0; }

    // A copy with the same values, named "<name> (Instance)".
    std::shared_ptr<Material> Clone() const;

private:
    glm::vec4 color_{1.f, 1.f, 1.f, 1.f};
    std::string mainTexture_;
    std::string shader_ = "Standard";
    std::set<std::string> keywords_;
    std::map<std::string, float> floats_;
    std::map<std::string, glm::vec4> vectors_;
};

}  // namespace engine

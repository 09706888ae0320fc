/*
 * Holds a surface's settings, visits its asset fields, looks up named parameters and makes
 * independent copies.
 */
#include "engine/render/Material.h"

#include "engine/data/FieldVisitor.h"

namespace engine {

void Material::Fields(FieldVisitor& v) {
    v.Field("color", color_);
    v.Field("mainTexture", mainTexture_);
    v.Field("shader", shader_);
}

float Material::GetFloat(const std::string& name) const {
    // Looked up with find, as operator[] would add an entry and make HasProperty true after a mere
    // read.
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.f : it->second;
}

glm::vec4 Material::GetVector(const std::string& name) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? glm::vec4(0.f) : it->second;
}

// Members are copied one by one, so a new member has to be added here as well or clones lose it.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>();
    copy->SetName(Name() + " (Instance)");
    copy->color_ = color_;
    copy->mainTexture_ = mainTexture_;
    copy->shader_ = shader_;
    copy->keywords_ = keywords_;
    copy->floats_ = floats_;
    copy->vectors_ = vectors_;
    return copy;
}

}  // namespace engine

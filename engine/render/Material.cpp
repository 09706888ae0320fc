#include "engine/render/Material.h"

#include "engine/data/FieldVisitor.h"

namespace engine {

void Material::Fields(FieldVisitor& v) {
    v.Field("color", color_);
    v.Field("mainTexture", mainTexture_);
    v.Field("shader", shader_);
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>();
    copy->SetName(Name() + " (Instance)");
    copy->color_ = color_;
    copy->mainTexture_ = mainTexture_;
    copy->shader_ = shader_;
    return copy;
}

}  // namespace engine

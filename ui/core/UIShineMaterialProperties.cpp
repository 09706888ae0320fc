/*
 * Copies the shine settings onto the material of the graphic found in Awake: two shader keywords
 * first, then color, angle, width and offset. While updateEachFrame is off, a changed field
 * reaches the material only when something calls Apply.
 */
#include "ui/core/UIShineMaterialProperties.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/render/Material.h"

namespace ZestoRun::UI {

// Looked up once, so a graphic added to the object after Awake is not picked up.
void UIShineMaterialProperties::Awake() { graphic_ = GetGameObject().GetComponent<engine::ui::Graphic>(); }

engine::Material* UIShineMaterialProperties::GetMaterial() const { return graphic_ ? graphic_->GetMaterial() : nullptr; }

void UIShineMaterialProperties::SetKeyword(engine::Material* material, const std::string& keyword, bool enable) {
    if (!material) return;
    // The keyword is switched off explicitly as well as on, so clearing enableShine undoes what an
    // earlier Apply enabled.
    if (enable) material->EnableKeyword(keyword);
    else material->DisableKeyword(keyword);
}

void UIShineMaterialProperties::Update() {
    if (updateEachFrame) Apply();
}

void UIShineMaterialProperties::Apply() {
    engine::Material* material = GetMaterial();
    if (!material) return;
    SetKeyword(material, kShineKeyword, enableShine);
    SetKeyword(material, kScreenSpaceKeyword, shineInScreenSpace);
    material->SetVector(kShineColorId, shineColor);
    material->SetFloat(kShineAngleId, shineAngle);
    material->SetFloat(kShineWidthId, shineWidth);
    // The offset travels as a four-part vector: (0.5, 0.25) goes out as (0.5, 0.25, 0, 0).
    material->SetVector(kShineOffsetId, {shineOffset.x, shineOffset.y, 0.f, 0.f});
}

void UIShineMaterialProperties::Fields(engine::FieldVisitor& v) {
    v.Field("enableShine", enableShine);
    v.Field("shineInScreenSpace", shineInScreenSpace);
    v.Field("shineColor", shineColor);
    v.Field("shineAngle", shineAngle);
    v.Field("shineWidth", shineWidth);
    v.Field("shineOffset", shineOffset);
    v.Field("updateEachFrame", updateEachFrame);
}

}  // namespace ZestoRun::UI

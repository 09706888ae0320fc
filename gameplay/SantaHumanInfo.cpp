/*
 * Extends the skin's material switch to a bag: the base class dresses the model, then the bag
 * takes the material of its side.
 */
#include "gameplay/SantaHumanInfo.h"

#include "engine/data/FieldVisitor.h"
#include "engine/render/Renderer.h"

void SantaHumanInfo::Fields(engine::FieldVisitor& v) {
    HumanFields(v);
    v.Field("playerBagMaterial", playerBagMaterial);
    v.Field("enemyBagMaterial", enemyBagMaterial);
    v.Field("bagRenderer", bagRenderer);
}

void SantaHumanInfo::SetMaterials(bool isPlayer) {
    HumanInfo::SetMaterials(isPlayer);
    const std::string& bag = isPlayer ? playerBagMaterial.Path() : enemyBagMaterial.Path();
    // An empty path leaves the bag's present material on.
    if (engine::Renderer* renderer = bagRenderer.Get(); renderer && !bag.empty()) renderer->SetSharedMaterial(bag);
}

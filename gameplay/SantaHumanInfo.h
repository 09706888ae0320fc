#pragma once

#include "gameplay/HumanInfo.h"

// A skin model that carries a bag: the bag wears its own material on each side.
class SantaHumanInfo : public HumanInfo {
public:
    void Fields(engine::FieldVisitor& v) override;
    void SetMaterials(bool isPlayer) override;

    engine::ResourceRef<engine::Material> playerBagMaterial;
    engine::ResourceRef<engine::Material> enemyBagMaterial;
    engine::Ref<engine::Renderer> bagRenderer;
};

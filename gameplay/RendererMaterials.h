#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/ResourceRef.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <vector>

// A further renderer of a skin model with the materials it wears on the kicker and on an opponent.
struct RendererMaterials {
    engine::Ref<engine::Renderer> renderer;
    std::vector<engine::ResourceRef<engine::Material>> playerMaterials;
    std::vector<engine::ResourceRef<engine::Material>> enemyMaterials;

    void Fields(engine::FieldVisitor& v) {
        v.Field("renderer", renderer);
        v.Field("playerMaterials", playerMaterials);
        v.Field("enemyMaterials", enemyMaterials);
    }
};

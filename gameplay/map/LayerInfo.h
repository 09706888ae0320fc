#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"

// One cloud layer and how far it follows the camera's moves along z (1 moves with the camera).
struct LayerInfo {
    engine::Ref<engine::Transform> cloudLayer;
    float distanceCoefficient = 0.f;

    void Fields(engine::FieldVisitor& v) {
        v.Field("cloudLayer", cloudLayer);
        v.Field("distanceCoefficient", distanceCoefficient);
    }
};

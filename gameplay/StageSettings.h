#pragma once

#include "engine/data/FieldVisitor.h"
#include "gameplay/BezieCurve.h"

#include <glm/glm.hpp>

// A stage's own camera placement and base shot curve, used instead of the level's when the stage
// overrides them.
struct StageSettings {
    glm::vec3 cameraOffset{0.f};
    glm::vec3 cameraEulerAngles{0.f};
    BezieCurve bezieCurve;

    void Fields(engine::FieldVisitor& v) {
        v.Field("cameraOffset", cameraOffset);
        v.Field("cameraEulerAngles", cameraEulerAngles);
        v.Field("bezieCurve", bezieCurve);
    }
};

#pragma once

#include "engine/data/FieldVisitor.h"

namespace engine {

// A number of particles emitted at once, `time` seconds into each cycle of the system.
struct ParticleBurst {
    float time = 0.f;
    int count = 0;

    void Fields(FieldVisitor& v) {
        v.Field("time", time);
        v.Field("count", count);
    }
};

}  // namespace engine

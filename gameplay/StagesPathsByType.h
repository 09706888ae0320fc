#pragma once

#include "engine/data/FieldVisitor.h"
#include "gameplay/StageType.h"

#include <string>
#include <vector>

// The stored template paths of one location.
struct StagesPathsByType {
    StageType type = StageType::Field;
    std::vector<std::string> paths;

    void Fields(engine::FieldVisitor& v) {
        v.Field("type", type);
        v.Field("paths", paths);
    }
};

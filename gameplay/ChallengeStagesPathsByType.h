#pragma once

#include "engine/data/FieldVisitor.h"

#include <string>
#include <vector>

// The stored stage template paths of one challenge level, in play order.
struct ChallengeStagesPathsByType {
    std::vector<std::string> paths;

    void Fields(engine::FieldVisitor& v) { v.Field("paths", paths); }
};

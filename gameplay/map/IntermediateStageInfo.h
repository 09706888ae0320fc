#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/data/ResourceRef.h"
#include "gameplay/StageType.h"

namespace engine {
class GameObject;
}

// The piece of ground that joins the last stage of one location to the first of the next.
struct IntermediateStageInfo {
    engine::ResourceRef<engine::GameObject> meshFilterPrefab;
    StageType from = StageType::Field;
    StageType to = StageType::Field;

    void Fields(engine::FieldVisitor& v) {
        v.Field("meshFilterPrefab", meshFilterPrefab);
        v.Field("from", from);
        v.Field("to", to);
    }
};

#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/data/ResourceRef.h"

#include <string>

namespace engine {
class GameObject;
}

// One digit of the map's level numbers: its character ("0" to "9") and the mesh template that
// shows it.
struct NumberInfo {
    std::string number;
    engine::ResourceRef<engine::GameObject> meshFilterPrefab;

    void Fields(engine::FieldVisitor& v) {
        v.Field("number", number);
        v.Field("meshFilterPrefab", meshFilterPrefab);
    }
};

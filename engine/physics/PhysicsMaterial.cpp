/*
 * Loads, checks and combines the friction and bounce values of a surface. Reading from JSON
 * decides whether the material is valid as a whole, and a collider passes over an invalid one. The
 * setters instead refuse single bad values, keep the old one and leave the validity as it was, so
 * they do not revive a material that failed to load.
 */
#include "engine/physics/PhysicsMaterial.h"

#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/JsonFieldReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {
namespace {

// There is no upper limit, so 1.5 is accepted; the finite test is what stops infinity.
bool FrictionInRange(float friction) { return std::isfinite(friction) && friction >= 0.f; }
bool BouncinessInRange(float bounciness) { return std::isfinite(bounciness) && bounciness >= 0.f && bounciness <= 1.f; }
// An enum can hold any number through a cast, so a mode counts only if it is an index into the
// table of names.
bool CombineInRange(PhysicsMaterialCombine mode) {
    const int value = static_cast<int>(mode);
    return value >= 0 && value < static_cast<int>(PhysicsMaterial::kCombineNames.size());
}

}  // namespace

void PhysicsMaterial::Fields(FieldVisitor& v) {
    auto* reader = dynamic_cast<JsonFieldReader*>(&v);
    // The reader may already hold errors from elsewhere, so only an increase counts against this
    // material: 2 before and 2 after is fine, 2 before and 3 after is not.
    const size_t errorsBefore = reader ? reader->ErrorCount() : 0;
    const std::span<const std::string_view> names(kCombineNames);
    v.Field("dynamicFriction", dynamicFriction_);
    v.Field("staticFriction", staticFriction_);
    v.Field("bounciness", bounciness_);
    v.Field("frictionCombine", frictionCombine_, names);
    v.Field("bounceCombine", bounceCombine_, names);
    // Other visitors have no file to report against, so they leave the validity untouched.
    if (!reader) return;
    // Read from a file: a value that cannot be used spoils the whole material, so that a contact
    // never mixes half of a broken surface with the defaults.
    bool usable = reader->ErrorCount() == errorsBefore;
    // Each value is tested without stopping at the first failure, so one load reports every
    // friction and bounciness out of range.
    auto friction = [&](const char* field, float value) {
        if (FrictionInRange(value)) return;
        reader->Report(field, fmt::format("{} must be zero or more; the default material is used", value));
        usable = false;
    };
    friction("dynamicFriction", dynamicFriction_);
    friction("staticFriction", staticFriction_);
    if (!BouncinessInRange(bounciness_)) {
        reader->Report("bounciness", fmt::format("{} must be within 0 to 1; the default material is used", bounciness_));
        usable = false;
    }
    // Set on each read, so reading good values later makes the material usable again.
    valid_ = usable;
}

void PhysicsMaterial::SetDynamicFriction(float friction) {
    if (!FrictionInRange(friction)) {
        Log::Error("PhysicsMaterial '{}': dynamic friction {} must be zero or more; it is ignored", Name(), friction);
        return;
    }
    dynamicFriction_ = friction;
}

void PhysicsMaterial::SetStaticFriction(float friction) {
    if (!FrictionInRange(friction)) {
        Log::Error("PhysicsMaterial '{}': static friction {} must be zero or more; it is ignored", Name(), friction);
        return;
    }
    staticFriction_ = friction;
}

void PhysicsMaterial::SetBounciness(float bounciness) {
    if (!BouncinessInRange(bounciness)) {
        Log::Error("PhysicsMaterial '{}': bounciness {} must be within 0 to 1; it is ignored", Name(), bounciness);
        return;
    }
    bounciness_ = bounciness;
}

void PhysicsMaterial::SetFrictionCombine(PhysicsMaterialCombine mode) {
    if (!CombineInRange(mode)) {
        Log::Error("PhysicsMaterial '{}': friction combine {} is not a combine mode; it is ignored", Name(),
                   static_cast<int>(mode));
        return;
    }
    frictionCombine_ = mode;
}

void PhysicsMaterial::SetBounceCombine(PhysicsMaterialCombine mode) {
    if (!CombineInRange(mode)) {
        Log::Error("PhysicsMaterial '{}': bounce combine {} is not a combine mode; it is ignored", Name(),
                   static_cast<int>(mode));
        return;
    }
    bounceCombine_ = mode;
}

float PhysicsMaterial::Combine(float a, PhysicsMaterialCombine modeA, float b, PhysicsMaterialCombine modeB) {
    // The mode with the greater enum value wins, so swapping the two surfaces gives the same
    // result. For 0.2 and 0.6, Average gives 0.4, Minimum 0.2, Multiply 0.12 and Maximum 0.6.
    switch (std::max(modeA, modeB)) {
        case PhysicsMaterialCombine::Average: return (a + b) * 0.5f;
        case PhysicsMaterialCombine::Minimum: return std::min(a, b);
        case PhysicsMaterialCombine::Multiply: return a * b;
        case PhysicsMaterialCombine::Maximum: return std::max(a, b);
    }
    // Reached only when the winning mode is none of the four named above; it then acts as Average.
    return (a + b) * 0.5f;
}

}  // namespace engine

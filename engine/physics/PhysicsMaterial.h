#pragma once

#include "engine/data/Asset.h"
#include "engine/physics/PhysicsMaterialCombine.h"

#include <array>
#include <string_view>

namespace engine {

// The surface of a collider: how it rubs and how it bounces. A data asset
// (content/Resources/<path>.asset, type "PhysicsMaterial"):
//   {"dynamicFriction": 0.6, "staticFriction": 0.6, "bounciness": 0,
//    "frictionCombine": "Average", "bounceCombine": "Average"}
// Friction is zero or more, bounciness 0 (no bounce) to 1 (keeps all its speed). A contact takes
// the static friction of its two materials while they do not slide on each other, the dynamic
// one while they do. A material read with a value out of range is not Valid: the colliders
// naming it use the default material instead.
class PhysicsMaterial : public Asset {
public:
    static constexpr const char* kTypeName = "PhysicsMaterial";
    static constexpr std::array<std::string_view, 4> kCombineNames{"Average", "Minimum", "Multiply", "Maximum"};

    void Fields(FieldVisitor& v) override;

    float DynamicFriction() const { return dynamicFriction_; }
    float StaticFriction() const { return staticFriction_; }
    float Bounciness() const { return bounciness_; }
    PhysicsMaterialCombine FrictionCombine() const { return frictionCombine_; }
    PhysicsMaterialCombine BounceCombine() const { return bounceCombine_; }
    // False once a value read from a file was out of range or unreadable.
    bool Valid() const { return valid_; }

    // Each refuses a value out of range with a logged error and keeps the one it had.
    void SetDynamicFriction(float friction);
    void SetStaticFriction(float friction);
    void SetBounciness(float bounciness);
    void SetFrictionCombine(PhysicsMaterialCombine mode);
    void SetBounceCombine(PhysicsMaterialCombine mode);

    // The value of a contact between surfaces with values a and b, under the mode that wins.
    static float Combine(float a, PhysicsMaterialCombine modeA, float b, PhysicsMaterialCombine modeB);

private:
    float dynamicFriction_ = 0.6f;
    float staticFriction_ = 0.6f;
    float bounciness_ = 0.f;
    PhysicsMaterialCombine frictionCombine_ = PhysicsMaterialCombine::Average;
    PhysicsMaterialCombine bounceCombine_ = PhysicsMaterialCombine::Average;
    bool valid_ = true;
};

}  // namespace engine

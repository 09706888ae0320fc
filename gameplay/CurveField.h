#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/motion/AnimationCurve.h"

#include <nlohmann/json.hpp>

#include <string_view>

// Editor curves are stored as arrays of keys. This names one as a field, so the same line loads
// it from a template, writes it and copies it on instantiate.
inline void CurveField(engine::FieldVisitor& v, std::string_view name, engine::AnimationCurve& curve) {
    nlohmann::json keys = curve.ToJson();
    v.Field(name, keys);
    curve = engine::AnimationCurve::FromJson(keys);
}

/*
 * Gives the render tests a fresh engine and scene driven by a manual clock, and compares vectors
 * and boxes axis by axis within 1e-4.
 */
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Bounds.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

namespace rendertest {

using namespace engine;

class RenderScene : public ::testing::Test {
protected:
    // The order of these members matters: they are constructed as declared, and the engine needs
    // the clock, the scene the engine.
    ManualClock clock;
    Engine engine{clock};
    Scene& scene = engine.CreateScene("render");
};

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], 1e-4f) << what << " axis " << axis;
}

inline void ExpectBounds(const Bounds& actual, const glm::vec3& center, const glm::vec3& size) {
    ExpectNear(actual.center, center, "center");
    ExpectNear(actual.Size(), size, "size");
}

}  // namespace rendertest

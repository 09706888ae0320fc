/*
 * Shifts cloud layers each frame by a share of the camera's z move since the last applied one.
 */
#include "gameplay/map/CloudParallax.h"

#include "engine/data/FieldVisitor.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Equal within the float precision of the larger value, as editor maths compares.
bool Approximately(float a, float b) {
    const float scale = std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(1e-6f * scale, std::numeric_limits<float>::epsilon() * 8.f);
}
}  // namespace

void CloudParallax::Fields(engine::FieldVisitor& v) {
    v.Field("layers", layers);
    v.Field("cameraTransform", cameraTransform);
}

void CloudParallax::Awake() {
    if (cameraTransform) lastCameraZPosition = cameraTransform->Position().z;
}

void CloudParallax::Update() {
    if (!cameraTransform) return;
    const float cameraZ = cameraTransform->Position().z;
    // The stored position is left alone here, so tiny moves add up until they are large enough to
    // apply.
    if (Approximately(cameraZ, lastCameraZPosition)) return;
    const float delta = cameraZ - lastCameraZPosition;
    for (auto& layer : layers) {
        // A camera move of 10 with a coefficient of 0.5 shifts the layer by 5.
        if (layer.cloudLayer) layer.cloudLayer->Translate({0.f, 0.f, delta * layer.distanceCoefficient});
    }
    lastCameraZPosition = cameraZ;
}

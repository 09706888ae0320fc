#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "gameplay/map/LayerInfo.h"

#include <vector>

// Moves cloud layers along z by a share of the camera's own moves, so far clouds drift slower.
class CloudParallax : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    std::vector<LayerInfo> layers;
    engine::Ref<engine::Transform> cameraTransform;

private:
    float lastCameraZPosition = 0.f;
};

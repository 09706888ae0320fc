#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "gameplay/StageSettings.h"

#include <glm/glm.hpp>

// One stage of a level (minimal: where the ball starts and the stage's optional settings).
class Stage : public engine::Component {
public:
    std::string TypeName() const override { return "Stage"; }
    void Fields(engine::FieldVisitor& v) override {
        v.Field("ballPositionTransform", ballPositionTransform);
        v.Field("isOverrideStageSettings", isOverrideStageSettings);
        v.Field("stageSettings", stageSettings);
    }

    // World position of the ball's spot; the stage's own position when the spot is not set.
    glm::vec3 BallPosition() const {
        return ballPositionTransform ? ballPositionTransform->Position() : GetTransform().Position();
    }
    // The stage's override, or null when it does not override.
    const ::StageSettings* StageSettings() const { return isOverrideStageSettings ? &stageSettings : nullptr; }

    engine::Ref<engine::Transform> ballPositionTransform;
    bool isOverrideStageSettings = false;
    ::StageSettings stageSettings;
};

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

#include <glm/glm.hpp>

#include <vector>

class BreakingObstaclePart;

// An obstacle of parts that all fly apart at once when the ball hits one of them hard enough.
// A softer hit leaves it whole; a later, harder one can still break it.
class BreakingObstacle : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    bool IsBreaking() const { return isBreaking; }

    // The obstacle broke, at the hit's point.
    engine::Event<glm::vec3> OnBreak;

    // Editor settings.
    std::vector<engine::Ref<BreakingObstaclePart>> breakingParts;
    float minVelocityForBreak = 0.f;

private:
    void OnPartCollide(const glm::vec3& velocity, const glm::vec3& position);

    bool isBreaking = false;
    std::vector<engine::Subscription> partHits_;
};

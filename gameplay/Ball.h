#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ResourceRef.h"
#include "gameplay/BezieCurve.h"

#include <glm/glm.hpp>

class BallPhysics;
class EffectHandler;
class Stage;

// The level's ball: its trail, its placement on a stage and the kick. The kicker's hit calls
// Shot with the curve of the released swipe.
class Ball : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    // Flies the curve, then announces the shot.
    void Shot(const BezieCurve& curve);
    void SetBallOnNewStage(Stage& stage, bool isLastStage);

    engine::Transform* TrailTransform() const { return trailTransform.Get(); }
    EffectHandler* CurrentTrail() const { return currentTrail.Get(); }
    ::BallPhysics* BallPhysics() const { return ballPhysics.Get(); }

    static inline engine::Event<> OnShot;
    // True for the fire trail.
    static inline engine::Event<bool> OnTrailChanged;
    engine::Event<Stage*> OnBallOnNewStage;

    glm::vec3 startEulerAngles{0.f};
    engine::Ref<engine::Transform> trailTransform;
    int minStagesForFireTrail = 2;
    engine::ResourceRef<engine::GameObject> trail;
    engine::ResourceRef<engine::GameObject> fireTrail;

private:
    void ChangeTrail(bool isFireTrail);

    engine::Ref<EffectHandler> currentTrail;
    engine::Ref<::BallPhysics> ballPhysics;
};

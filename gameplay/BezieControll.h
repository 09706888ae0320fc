#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "gameplay/BezieCurve.h"
#include "gameplay/PointCoordinateAddiction.h"

#include <glm/glm.hpp>

class Stage;

// The shot area: turns one drag into a shot curve. Every drag notification announces the curve
// with OnBallDrag, the release with OnShot; the flag tells whether the drag was long enough to
// kick. Drag positions are taken as fractions of the screen size.
class BezieControll : public engine::Component,
                      public engine::ui::IBeginDragHandler,
                      public engine::ui::IDragHandler,
                      public engine::ui::IEndDragHandler {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDisable() override;

    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;

    // Takes the stage's own base curve when it overrides one, else the level kind's.
    void TryChangeBezieCurve(const Stage* stage);

    const BezieCurve& StartBezieCurve() const { return startBezieCurve; }
    const BezieCurve& CurrentBezieCurve() const { return currentBezieCurve; }
    bool IsDragStarted() const { return isDragStarted; }
    glm::vec2 Resolution() const { return resolution; }

    // (reached the minimum length, the curve); listeners copy the curve if they keep it.
    static inline engine::Event<bool, const BezieCurve&> OnShot;
    static inline engine::Event<bool, const BezieCurve&> OnBallDrag;

    BezieCurve bezieCurve;
    BezieCurve bonusLevelBezieCurve;
    BezieCurve usualSequenceChallengeCurve;
    float maxXOffset = 0.f;
    float maxYOffset = 0.f;
    float minOffset = 0.f;
    engine::Ref<engine::Transform> ballTransform;
    PointCoordinateAddiction x2;
    PointCoordinateAddiction z2;
    PointCoordinateAddiction x3;
    PointCoordinateAddiction z3;
    PointCoordinateAddiction x2Angle;
    PointCoordinateAddiction z2Angle;
    PointCoordinateAddiction x3Angle;
    PointCoordinateAddiction z3Angle;

private:
    glm::vec2 ToScreenFraction(const glm::vec2& pixels) const { return pixels / resolution; }
    // A notification of the finger that began the drag in progress.
    bool IsFromDragPointer(const engine::ui::PointerEventData& eventData) const;
    void ReadResolution();

    BezieCurve currentBezieCurve;
    glm::vec2 beginDragPoint{0.f};
    BezieCurve startBezieCurve;
    bool isDragStarted = false;
    int dragPointerId = 0;
    glm::vec2 resolution{1.f, 1.f};

    engine::Subscription levelCreated;
    engine::Subscription nextStageReady;
};

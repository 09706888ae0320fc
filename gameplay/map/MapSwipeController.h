/*
 * Turns pointer drags into static swipe events, so listeners can subscribe without holding the
 * controller. The drag handlers and the readiness handlers meet in two shared flags.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/PointerEventData.h"

#include <vector>

// The map's drag area: passes drags on once the flying ball is in place and the camera is ready.
class MapSwipeController : public engine::Component,
                           public engine::ui::IBeginDragHandler,
                           public engine::ui::IDragHandler,
                           public engine::ui::IEndDragHandler {
public:
    void Awake() override;
    void OnDestroy() override;

    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;

    // Tested afresh at each drag step, so a drag in progress when the second flag is set passes on
    // from then.
    bool IsSwipeAvailable() const { return isBallReady && isCameraReady; }

    static inline engine::Event<engine::ui::PointerEventData&> OnBeginSwipe;
    static inline engine::Event<engine::ui::PointerEventData&> OnSwipe;
    static inline engine::Event<engine::ui::PointerEventData&> OnEndSwipe;
    static inline engine::Event<> OnSwipeAvailable;

private:
    void BallInNeededPlace(bool isForce);
    void CameraReady();
    void TryRaiseAvailable();

    // Both flags start false and are only ever set to true, so availability, once reached, lasts
    // for the component's life.
    bool isBallReady = false;
    bool isCameraReady = false;
    std::vector<engine::Subscription> subscriptions;
};

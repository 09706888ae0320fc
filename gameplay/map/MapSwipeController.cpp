/*
 * Gathers two readiness signals, ball and camera, in either order, and holds drags back until both
 * have come. Each signal sets its flag and then rechecks the pair.
 */
#include "gameplay/map/MapSwipeController.h"

#include "gameplay/map/Map.h"
#include "gameplay/map/MapCameraController.h"

void MapSwipeController::Awake() {
    subscriptions.push_back(Map::OnBallInNeededPlace.Subscribe([this](bool isForce) { BallInNeededPlace(isForce); }));
    subscriptions.push_back(MapCameraController::OnCameraReady.Subscribe([this] { CameraReady(); }));
}

void MapSwipeController::OnDestroy() { subscriptions.clear(); }

void MapSwipeController::BallInNeededPlace(bool isForce) {
    isBallReady = true;
    // A forced placement also counts as camera readiness, so swiping opens without waiting for
    // CameraReady.
    if (isForce) isCameraReady = true;
    TryRaiseAvailable();
}

void MapSwipeController::CameraReady() {
    isCameraReady = true;
    TryRaiseAvailable();
}

void MapSwipeController::TryRaiseAvailable() {
    // Repeats if a signal comes again while both flags are set.
    if (IsSwipeAvailable()) OnSwipeAvailable.Raise();
}

void MapSwipeController::OnBeginDrag(engine::ui::PointerEventData& eventData) {
    if (IsSwipeAvailable()) OnBeginSwipe.Raise(eventData);
}

void MapSwipeController::OnDrag(engine::ui::PointerEventData& eventData) {
    if (IsSwipeAvailable()) OnSwipe.Raise(eventData);
}

void MapSwipeController::OnEndDrag(engine::ui::PointerEventData& eventData) {
    if (IsSwipeAvailable()) OnEndSwipe.Raise(eventData);
}

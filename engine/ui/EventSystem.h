#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

#include <glm/glm.hpp>

namespace engine::ui {

// Turns pointer input (from the input backend or a test) into UI events: it raycasts the
// canvases, presses the topmost hit and sends down, up, click and drag events to the handlers
// found on the hit object or its parents. One instance is current (the one enabled last);
// while it is disabled nothing is delivered. Positions are screen pixels, origin bottom left.
class EventSystem : public Component {
public:
    static constexpr float kDefaultDragThreshold = 10.f;

    void Fields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;

    // The enabled event system that takes input, or null.
    static EventSystem* Current();

    void PointerDown(const glm::vec2& screenPosition, PointerButton button = PointerButton::Left);
    // Moves the pointer; while pressed this drags.
    void Drag(const glm::vec2& screenPosition);
    void PointerUp(const glm::vec2& screenPosition);
    // Releases where the pointer last was.
    void PointerUp();

    // Presses and releases at the centre of the object's rect, through the raycast, so a
    // covered, blocked or hidden object does not get it. Returns whether the press reached
    // the object (or one of its children).
    bool Click(GameObject& object);
    // Presses at `from`, moves to `to` in `steps` equal moves, releases at `to`.
    void Drag(const glm::vec2& from, const glm::vec2& to, int steps);

    bool IsPointerDown() const { return pressed_; }
    bool IsDragging() const { return pressed_ && data_.dragging; }
    // Whether a UI raycast target is under the pointer (or under `screenPosition`).
    bool IsPointerOverGameObject() const;
    static bool IsPointerOverGameObject(const glm::vec2& screenPosition);
    const PointerEventData& CurrentPointer() const { return data_; }

    // How far (pixels) the pointer moves from the press before a drag begins.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels < 0.f ? 0.f : pixels; }

private:
    bool Accepts() const;
    void CancelPress();

    PointerEventData data_;
    Ref<GameObject> clickHandler_;
    bool pressed_ = false;
    float dragThreshold_ = kDefaultDragThreshold;
};

}  // namespace engine::ui

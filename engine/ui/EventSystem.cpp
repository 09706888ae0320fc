/*
 * Turns press, move and release calls into handler callbacks. PointerDown raycasts, fixes which
 * objects will get the press, click and drag, and stores them; Drag and PointerUp then work from
 * that stored state rather than from whatever lies under the pointer later. Handlers run in the
 * middle of these methods and may disable or destroy the system or start another press, so state
 * is settled before each call and checked again after it. Enabled systems share one list, whose
 * last entry is the current one.
 */
#include "engine/ui/EventSystem.h"

#include "engine/data/FieldVisitor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace engine::ui {
namespace {
std::vector<Ref<EventSystem>>& EnabledSystems() {
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}

template <class Handler>
bool HasHandler(const GameObject& object) {
    // Inactive components do not count, so the search in FindHandlerObject passes on to the
    // parent.
    for (auto& c : object.Components()) {
        if (!c->IsDestroyRequested() && c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
    }
    return false;
}

// The object itself or its nearest parent with an active handler of that kind.
template <class Handler>
GameObject* FindHandlerObject(GameObject* start) {
    for (Transform* t = start ? &start->GetTransform() : nullptr; t; t = t->Parent()) {
        if (HasHandler<Handler>(t->GetGameObject())) return &t->GetGameObject();
    }
    return nullptr;
}

// Sends to every active handler of that kind on the object. The list is taken first, so
// handlers may add or destroy components while it runs.
template <class Handler>
void Execute(const Ref<GameObject>& target, PointerEventData& data, void (Handler::*method)(PointerEventData&),
             const char* hook) {
    // Null when no handler was found for this event, which callers rely on instead of checking
    // themselves.
    if (!target) return;
    std::vector<Ref<Component>> snapshot;
    for (auto& c : target->Components()) snapshot.emplace_back(c.get());
    for (auto& ref : snapshot) {
        Component* c = ref.Get();
        // An earlier handler in this loop may have destroyed or disabled this component, so its
        // state is checked just before the call.
        if (!c || c->IsDestroyRequested() || !c->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(c)) {
            Lifecycle::Invoke(*c, hook, [&] { (handler->*method)(data); });
        }
    }
}

// Climbs from the hit towards the root, so a hit on a label inside a button counts for the button.
// A null hit gives false.
bool IsSelfOrChild(const GameObject* hit, const GameObject& object) {
    for (const Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent()) {
        if (&t->GetGameObject() == &object) return true;
    }
    return false;
}
}  // namespace

void EventSystem::OnEnable() {
    auto& systems = EnabledSystems();
    // Removing its own entry first prevents a duplicate and keeps it from being counted in the
    // warning below.
    std::erase_if(systems, [this](const Ref<EventSystem>& s) { return !s || s.Get() == this; });
    if (!systems.empty()) Log::Warning("More than one event system is enabled; '{}' takes input", Name());
    systems.emplace_back(this);
}

void EventSystem::OnDisable() {
    // The press is dropped without sending up or end drag events.
    CancelPress();
    std::erase_if(EnabledSystems(), [this](const Ref<EventSystem>& s) { return !s || s.Get() == this; });
}

EventSystem* EventSystem::Current() {
    auto& systems = EnabledSystems();
    // Inactive systems are erased rather than skipped; they come back through OnEnable.
    std::erase_if(systems, [](const Ref<EventSystem>& s) { return !s || !s->IsActiveAndEnabled(); });
    return systems.empty() ? nullptr : systems.back().Get();
}

bool EventSystem::Accepts() const {
    if (!IsActiveAndEnabled()) return false;
    if (Current() != this) {
        Log::Warning("Event system '{}' is not the current one; pointer input ignored", Name());
        return false;
    }
    return true;
}

// Clears only the press. Position, delta and hit stay, so the hover query and the PointerUp
// without arguments still know where the pointer was.
void EventSystem::CancelPress() {
    pressed_ = false;
    data_.dragging = false;
    data_.eligibleForClick = false;
    data_.pointerPress.Reset();
    data_.pointerDrag.Reset();
    clickHandler_.Reset();
}

void EventSystem::PointerDown(const glm::vec2& screenPosition, PointerButton button) {
    if (!Accepts()) return;
    if (pressed_) PointerUp(data_.position);  // one pointer: a second press releases the first

    data_ = PointerEventData{};
    data_.position = screenPosition;
    data_.pressPosition = screenPosition;
    data_.button = button;
    GameObject* hit = Raycaster::Raycast(screenPosition);
    data_.hit = hit;
    pressed_ = true;
    data_.eligibleForClick = true;

    // Handlers are looked up before any runs, so the first one cannot redirect the others.
    Ref<GameObject> down = FindHandlerObject<IPointerDownHandler>(hit);
    Ref<GameObject> click = FindHandlerObject<IPointerClickHandler>(hit);
    Ref<GameObject> drag = FindHandlerObject<IDragHandler>(hit);
    // Without a down handler the click object counts as pressed, so it still receives the up
    // event. The click target is kept separately because the two can differ, such as a down
    // handler on a child of a clickable parent.
    data_.pointerPress = down ? down : click;
    data_.pointerDrag = drag;
    clickHandler_ = click;
    Execute<IPointerDownHandler>(down, data_, &IPointerDownHandler::OnPointerDown, "OnPointerDown");
}

void EventSystem::Drag(const glm::vec2& screenPosition) {
    if (!Accepts()) return;
    // Must come before the position is overwritten, or the delta would be zero.
    data_.delta = screenPosition - data_.position;
    data_.position = screenPosition;
    // Moving without a press only tracks the pointer; the hit is left as it was.
    if (!pressed_) return;
    data_.hit = Raycaster::Raycast(screenPosition);
    if (!data_.pointerDrag) return;

    // Turns null if a handler destroys this system, so members must not be touched after a
    // callback until it has been checked.
    Ref<EventSystem> self(this);
    if (!data_.dragging) {
        // Measured from the press point, so small moves add up: with a threshold of 10, three
        // moves of 4 in one direction start the drag on the third, at 12.
        if (glm::length(screenPosition - data_.pressPosition) < dragThreshold_) return;
        data_.dragging = true;
        // Dragging something other than what was pressed releases the press without a click.
        if (data_.pointerPress && data_.pointerPress != data_.pointerDrag) {
            Ref<GameObject> press = data_.pointerPress;
            data_.pointerPress.Reset();
            data_.eligibleForClick = false;
            Execute<IPointerUpHandler>(press, data_, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
            if (!self || !pressed_) return;
        }
        Execute<IBeginDragHandler>(data_.pointerDrag, data_, &IBeginDragHandler::OnBeginDrag, "OnBeginDrag");
        if (!self || !pressed_) return;
    }
    // The move that crosses the threshold sends both the begin event and the first drag event.
    Execute<IDragHandler>(data_.pointerDrag, data_, &IDragHandler::OnDrag, "OnDrag");
}

void EventSystem::PointerUp(const glm::vec2& screenPosition) {
    if (!Accepts() || !pressed_) return;
    Ref<EventSystem> self(this);
    data_.delta = screenPosition - data_.position;
    data_.position = screenPosition;
    GameObject* hit = Raycaster::Raycast(screenPosition);
    data_.hit = hit;
    // Resolved before the up handlers run, since they may change the hierarchy.
    Ref<GameObject> clickAtRelease = FindHandlerObject<IPointerClickHandler>(hit);

    // Taken out of the state first: a handler may press again or disable the system.
    PointerEventData data = data_;
    Ref<GameObject> clickHandler = clickHandler_;
    CancelPress();

    Execute<IPointerUpHandler>(data.pointerPress, data, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
    // Compares handler objects, not raw hits, so pressing a button's icon and releasing on its
    // label still clicks.
    if (data.eligibleForClick && clickHandler && clickAtRelease == clickHandler) {
        Execute<IPointerClickHandler>(clickHandler, data, &IPointerClickHandler::OnPointerClick, "OnPointerClick");
    }
    if (data.dragging) Execute<IEndDragHandler>(data.pointerDrag, data, &IEndDragHandler::OnEndDrag, "OnEndDrag");
    // Restores the final pointer state, unless a handler began a new press whose data would be
    // overwritten.
    if (self && !pressed_) {
        data_.position = data.position;
        data_.delta = data.delta;
        data_.hit = data.hit;
    }
}

void EventSystem::PointerUp() { PointerUp(data_.position); }

bool EventSystem::Click(GameObject& object) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) {
        Log::Error("Click on '{}': it has no RectTransform", object.Name());
        return false;
    }
    if (!Accepts()) return false;
    const glm::vec2 centre = rect->WorldRect().Center();
    // Tested before pressing, because handlers may move or remove the object. The press is sent
    // even when something else covers it, so the covering object gets the click.
    const GameObject* hit = Raycaster::Raycast(centre);
    const bool reached = IsSelfOrChild(hit, object);
    if (!reached) Log::Info("Click on '{}' was taken by '{}'", object.Name(), hit ? hit->Name() : std::string("nothing"));
    Ref<EventSystem> self(this);
    PointerDown(centre);
    if (self) PointerUp(centre);
    return reached;
}

void EventSystem::Drag(const glm::vec2& from, const glm::vec2& to, int steps) {
    if (!Accepts()) return;
    steps = std::max(steps, 1);
    Ref<EventSystem> self(this);
    PointerDown(from);
    // From x 0 to 100 in 4 steps this visits 25, 50, 75 and 100. The loop ends early if a handler
    // destroys the system.
    for (int i = 1; i <= steps && self; ++i) Drag(from + (to - from) * (float(i) / float(steps)));
    if (self) PointerUp(to);
}

bool EventSystem::IsPointerOverGameObject() const { return IsPointerOverGameObject(data_.position); }

bool EventSystem::IsPointerOverGameObject(const glm::vec2& screenPosition) {
    return Raycaster::Raycast(screenPosition) != nullptr;
}

void EventSystem::Fields(FieldVisitor& v) {
    v.Field("dragThreshold", dragThreshold_);
    // The negated test catches NaN as well as negatives. Both fall back to the default here, while
    // SetDragThreshold turns a negative into 0.
    if (!(dragThreshold_ >= 0.f)) dragThreshold_ = kDefaultDragThreshold;
}

}  // namespace engine::ui

/*
 * Shows a random announcer for a goal, chosen by what the ball has touched. Collisions set
 * isDifficultWin, a new stage clears it, and a goal reads it to pick the template list. The
 * announcer shown is remembered so that the next goal can hide it first.
 */
#include "ui/hud/AnnouncerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Random.h"
#include "gameplay/BallPhysics.h"
#include "gameplay/FootballGoal.h"
#include "gameplay/Level.h"
#include "ui/hud/BaseAnnouncer.h"

void AnnouncerController::Fields(engine::FieldVisitor& v) {
    v.Field("winAnnouncers", winAnnouncers);
    v.Field("difficultWinAnnouncers", difficultWinAnnouncers);
    v.Field("announcerTransform", announcerTransform);
}

void AnnouncerController::Awake() {
    subscriptions_.push_back(BallPhysics::OnBallCollided.Subscribe([this](engine::Collider* other) {
        // The flag only ever goes up here: a post-goal touch leaves it as it was, and a collision
        // without a collider counts as touching something else.
        if (!other || !other->GetGameObject().GetComponentInParent<FootballGoal>()) isDifficultWin = true;
    }));
    subscriptions_.push_back(Level::OnNextStageReady.Subscribe([this](Stage*) { isDifficultWin = false; }));
    subscriptions_.push_back(FootballGoal::OnAnnouncerGoal.Subscribe([this] { OnGoal(); }));
}

// The callbacks capture this, so the subscriptions must not outlive the component.
void AnnouncerController::OnDestroy() { subscriptions_.clear(); }

void AnnouncerController::OnGoal() {
    // The previous announcer is hidden before a new one is certain, so an empty list or entry
    // still clears the old praise.
    if (lastWinAnnouncer) lastWinAnnouncer->Hide(false);
    lastWinAnnouncer.Reset();

    const auto& list = isDifficultWin ? difficultWinAnnouncers : winAnnouncers;
    if (list.empty()) {
        engine::Log::Error("{}: no announcer templates for a {} goal", Name(), isDifficultWin ? "difficult" : "clean");
        return;
    }
    const auto& chosen = list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    const engine::GameObject* prototype = chosen.Get();
    if (!prototype) return;  // an empty entry shows nothing for this goal

    // Without an announcerTransform the announcer hangs under this object itself.
    engine::Transform* parent = announcerTransform ? announcerTransform.Get() : &GetTransform();
    engine::GameObject* object = engine::Instantiate(*prototype, parent);
    if (!object) return;
    object->GetTransform().SetLocalPosition(glm::vec3(0.f));
    auto* announcer = object->GetComponent<BaseAnnouncer>();
    if (!announcer) {
        engine::Log::Error("{}: the announcer template '{}' has no announcer", Name(), chosen.Path());
        // The instance already exists at this point; left alone it would stay in the scene with
        // nothing to hide it.
        engine::Lifecycle::Destroy(*object);
        return;
    }
    lastWinAnnouncer = engine::Ref<BaseAnnouncer>(announcer);
    // Placement comes before Show, and the base Initialize also fetches mainRect, which is empty
    // until then.
    announcer->Initialize({0.f, 0.f});
    announcer->Show(false);
}

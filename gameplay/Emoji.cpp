/*
 * Runs a face bubble as a small state machine: a request picks a sprite list, ShowFace draws a
 * sprite from it, Show pops both images up, and the end of that pop starts the wait that leads to
 * Hide. When a face is already up, the new one travels as a callback and follows the shrink. Idle
 * faces come from a separate chain of delays that re-arms itself. isGoal switches off Hide and
 * that chain, while isDie blocks new faces until a rebirth clears it. Tweens carry this object as
 * their target, so OnDestroy can end them together.
 */
#include "gameplay/Emoji.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/TweenManager.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/ChallengeType.h"
#include "gameplay/LevelManager.h"
#include "ui/screens/DeadScreen.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kMainCameraTag = "MainCamera";
// Must stay above 1: a face already up takes one animTime to shrink before the collision face can
// start, and ShowFace refuses once isDie is set.
constexpr float kDieDelayInPops = 2.5f;

}  // namespace

void Emoji::Fields(engine::FieldVisitor& v) {
    v.Field("animTime", animTime);
    v.Field("showCurve", showCurveJson_);
    v.Field("minDelayTime", minDelayTime);
    v.Field("maxDelayTime", maxDelayTime);
    v.Field("showTime", showTime);
    v.Field("emojiImage", emojiImage);
    v.Field("emojiBackImage", emojiBackImage);
    v.Field("idleSprites", idleSprites);
    v.Field("collisionSprites", collisionSprites);
    v.Field("goalSprites", goalSprites);
    v.Field("goalSpeedCoefficient", goalSpeedCoefficient);
    v.Field("goalScaleCoefficient", goalScaleCoefficient);
    v.Field("collisionSpeedCoefficient", collisionSpeedCoefficient);
    v.Field("collisionScaleCoefficient", collisionScaleCoefficient);
    v.Field("minDelayForStartShow", minDelayForStartShow);
    v.Field("maxDelayForStartShow", maxDelayForStartShow);
}

// The JSON is updated along with the curve because Awake rebuilds the curve from it; otherwise a
// curve set before Awake would be replaced by the stored one.
void Emoji::SetShowCurve(const engine::AnimationCurve& curve) {
    showCurve = curve;
    showCurveJson_ = curve.ToJson();
}

void Emoji::Awake() {
    if (!showCurveJson_.is_null()) showCurve = engine::AnimationCurve::FromJson(showCurveJson_);
    onReborn_ = DeadScreen::OnReborn.Subscribe([this] {
        if (isGoal) return;
        isDie = false;
        // A knockdown delay still running would set isDie again after the rebirth and silence the
        // bubble.
        dieDelay_.Kill();
        ShowOnNewStage();
    });
    cameraTransform = FindMainCamera();
    const LevelManager* levelManager = LevelManager::Instance();
    isNotHumanChallenge = !levelManager || levelManager->CurrentChallengeType() != ChallengeType::HumanShoot;
    if (HasImages()) {
        // The authored face scale has to be read before the image is shrunk to zero, as later pops
        // multiply it to get their end size.
        emojiImageScale = emojiImage->GetTransform().LocalScale();
        emojiImage->GetTransform().SetLocalScale(glm::vec3(0.f));
        emojiBackImage->GetTransform().SetLocalScale(glm::vec3(0.f));
    }
}

void Emoji::Update() {
    if (engine::Transform* camera = cameraTransform.Get()) GetTransform().LookAt(camera->Position());
}

void Emoji::OnDestroy() {
    onReborn_.Unsubscribe();
    waitSequence_.Kill();
    engine::TweenManager::Kill(static_cast<const void*>(this));
}

// Restarts the idle chain from its beginning, so repeated calls never leave two chains running. It
// does nothing in a HumanShoot challenge or after a goal.
void Emoji::ShowOnNewStage() {
    if (!isNotHumanChallenge || isGoal) return;
    StopIdleChain();
    delayForStartShow = engine::Random::Range(minDelayForStartShow, maxDelayForStartShow);
    startShowDelay_ = Delay(delayForStartShow, [this] {
        startShowDelay_ = {};
        // The next turn is armed before the face is shown, so the chain goes on even if ShowFace
        // refuses.
        StartDelay();
        ShowIdleFace();
    });
}

void Emoji::StartDelay() {
    if (!isNotHumanChallenge || isGoal) return;
    idleDelay_.Kill();
    // Covers a full idle cycle (pop, stay, shrink) plus a random gap. With animTime 0.5, showTime
    // 2 and a draw of 1.5, the next turn comes after 1 + 2 + 1.5 = 4.5 seconds.
    const float delay = 2.f * animTime + showTime + engine::Random::Range(minDelayTime, maxDelayTime);
    idleDelay_ = Delay(delay, [this] {
        idleDelay_ = {};
        // If another face is up, this turn is skipped rather than queued, and the chain carries
        // on.
        if (!isShow) ShowFace(Face::Idle, 1.f, 1.f);
        StartDelay();
    });
}

void Emoji::ShowIdleFace() {
    if (isShow) {
        Hide([this] { ShowFace(Face::Idle, 1.f, 1.f); });
    } else {
        ShowFace(Face::Idle, 1.f, 1.f);
    }
}

void Emoji::ShowOnGoal() {
    // Set before the face is shown: when the wait after the pop calls Hide, this flag makes it
    // return, which is what keeps the goal face up.
    isGoal = true;
    StopIdleChain();
    auto show = [this] { ShowFace(Face::Goal, goalSpeedCoefficient, goalScaleCoefficient); };
    if (isShow) {
        HideNow(show);  // the goal face replaces whatever is up, although hides are off from now on
    } else {
        show();
    }
}

// Uses the goal sprites without setting isGoal, so the face hides after showTime and the idle
// chain keeps running.
void Emoji::ShowOnTarget() {
    auto show = [this] { ShowFace(Face::Goal, goalSpeedCoefficient, goalScaleCoefficient); };
    if (isShow) {
        Hide(show);
    } else {
        show();
    }
}

// After a goal, Hide drops the callback, so a goal face that is up is not replaced. The idle chain
// stays stopped until ShowOnNewStage runs again, for instance on rebirth.
void Emoji::ShowOnRagdoll() {
    StopIdleChain();
    auto show = [this] { ShowFace(Face::Collision, collisionSpeedCoefficient, collisionScaleCoefficient); };
    if (isShow) {
        Hide(show);
    } else {
        show();
    }
    dieDelay_.Kill();
    // With animTime 0.4 a face already up is gone after 0.4 seconds, the collision face pops, and
    // isDie follows at 1.0. The flag stops new faces only; the one showing still hides by its own
    // wait.
    dieDelay_ = Delay(animTime * kDieDelayInPops, [this] {
        dieDelay_ = {};
        isDie = true;
    });
}

void Emoji::ShowFace(Face face, float speedCoefficient, float scaleCoefficient) {
    if (isDie || !HasParts()) return;
    const std::vector<std::string>& sprites =
        face == Face::Idle ? idleSprites : face == Face::Goal ? goalSprites : collisionSprites;
    if (sprites.empty()) {
        // The idle chain asks for its face again and again, so reported lists are remembered to
        // keep the log to one entry each.
        if (std::find(emptyListsReported_.begin(), emptyListsReported_.end(), face) == emptyListsReported_.end()) {
            emptyListsReported_.push_back(face);
            engine::Log::Error("Emoji on \"{}\": {} is empty; that face is not shown", GetGameObject().Name(),
                               FaceListName(face));
        }
        return;
    }
    emojiImage->SetSprite(sprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sprites.size())))]);
    Show(speedCoefficient, scaleCoefficient);
}

void Emoji::Show(float speedCoefficient, float scaleCoefficient) {
    if (isDie || !HasParts()) return;
    isShow = true;
    waitSequence_.Kill();  // the face's stay counts from the end of this pop
    StopPops();
    engine::Transform& face = emojiImage->GetTransform();
    engine::Transform& back = emojiBackImage->GetTransform();
    // Both start from zero, so a pop that interrupts a half-finished shrink still grows from
    // nothing.
    face.SetLocalScale(glm::vec3(0.f));
    back.SetLocalScale(glm::vec3(0.f));
    // The coefficient multiplies time, so a larger value makes a slower pop: 0.4 seconds with 2
    // takes 0.8.
    const float duration = animTime * speedCoefficient;
    // The face grows to its authored scale times the coefficient, the back to the coefficient
    // alone: an authored 0.5 with 1.2 gives 0.6 and 1.2. Only the face's pop carries the
    // follow-up, so the wait starts once.
    facePop_ = Pop(face, emojiImageScale * scaleCoefficient, duration).OnComplete([this] {
        facePop_ = {};
        Wait(showTime, [this] { Hide({}); });
    });
    backPop_ = Pop(back, glm::vec3(1.f) * scaleCoefficient, duration);
}

void Emoji::Hide(std::function<void()> callback) {
    if (!isShow || isGoal) return;
    HideNow(std::move(callback));
}

void Emoji::HideNow(std::function<void()> callback) {
    if (!HasImages()) return;
    // Cleared when the shrink starts, not when it ends. A request made meanwhile shows its face at
    // once, and a wait that runs out meanwhile finds nothing to hide.
    isShow = false;
    StopPops();
    facePop_ = Pop(emojiImage->GetTransform(), glm::vec3(0.f), animTime).OnComplete([this, callback] {
        // Dropped before the callback runs, because the callback may call Show, which stores a new
        // pop in the same handle.
        facePop_ = {};
        if (callback) callback();
    });
    backPop_ = Pop(emojiBackImage->GetTransform(), glm::vec3(0.f), animTime);
}

void Emoji::Wait(float waitTime, std::function<void()> callback) {
    waitSequence_.Kill();
    waitSequence_ = Delay(waitTime, [this, callback] {
        waitSequence_ = {};
        if (callback) callback();
    });
}

void Emoji::StopPops() {
    facePop_.Kill();
    backPop_.Kill();
    facePop_ = {};
    backPop_ = {};
}

void Emoji::StopIdleChain() {
    startShowDelay_.Kill();
    idleDelay_.Kill();
    startShowDelay_ = {};
    idleDelay_ = {};
}

bool Emoji::HasImages() {
    if (emojiImage && emojiBackImage) return true;
    if (!imagesReported_) {
        imagesReported_ = true;
        engine::Log::Error("Emoji on \"{}\": emojiImage or emojiBackImage is not set; the bubble shows nothing",
                           GetGameObject().Name());
    }
    return false;
}

bool Emoji::HasParts() {
    if (!HasImages()) return false;
    // A camera made after the bubble is found at its first face.
    if (!cameraTransform) cameraTransform = FindMainCamera();
    if (cameraTransform) return true;
    if (!cameraReported_) {
        cameraReported_ = true;
        engine::Log::Error("Emoji on \"{}\": no main camera to face; the bubble shows nothing", GetGameObject().Name());
    }
    return false;
}

// The target is held through a Ref and tested on each access, so a pop that outlives the image
// does nothing. Without a curve the ease is linear.
engine::Tween Emoji::Pop(engine::Transform& target, glm::vec3 scale, float duration) {
    engine::Ref<engine::Transform> ref(target);
    engine::Tween tween = engine::TweenManager::To(
        [ref] { return ref ? ref->LocalScale() : glm::vec3(0.f); },
        [ref](glm::vec3 value) {
            if (ref) ref->SetLocalScale(value);
        },
        scale, duration);
    if (showCurve.Empty()) {
        tween.SetEase(engine::Ease::Linear);
    } else {
        tween.SetEase(showCurve);
    }
    tween.SetUpdate(engine::TweenUpdateMode::Unscaled).SetTarget(this);
    return tween;
}

// Used for all waits; tagging the sequence with this object lets OnDestroy cancel callbacks that
// capture `this`.
engine::Tween Emoji::Delay(float seconds, std::function<void()> callback) {
    engine::Sequence sequence = engine::TweenManager::CreateSequence();
    sequence.AppendInterval(seconds);
    sequence.AppendCallback(std::move(callback));
    sequence.SetTarget(this);
    return sequence;
}

// Returns the first tagged, active object with an enabled camera, in scene order, or null. Objects
// already due for destruction are passed over.
engine::Transform* Emoji::FindMainCamera() const {
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes()) {
        for (const auto& object : scene->Objects()) {
            if (object->IsDestroyRequested() || !object->ActiveInHierarchy() || !object->CompareTag(kMainCameraTag))
                continue;
            const auto* camera = object->GetComponent<engine::Camera>();
            if (camera && camera->Enabled()) return &object->GetTransform();
        }
    }
    return nullptr;
}

// The names match the keys in Fields, so a log entry points to the setting to fill.
const char* Emoji::FaceListName(Face face) {
    switch (face) {
        case Face::Idle: return "idleSprites";
        case Face::Goal: return "goalSprites";
        case Face::Collision: return "collisionSprites";
    }
    return "sprites";
}

std::string Emoji::CurrentSprite() const { return emojiImage ? emojiImage->Sprite() : std::string(); }

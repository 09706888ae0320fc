/*
 * Moves one reward coin in two phases, first by tweens and then by hand in Update. Initialize
 * resets the coin and starts the burst and grow tweens; StartAnimation then builds a three-point
 * path from wherever the coin is and sets isMoveAvailable. That flag decides which phase may write
 * the position: the burst while it is false, Update while it is true. Initialize has to come
 * first, since it supplies the settings and the coin count that the flight uses.
 */
#include "ui/screens/CoinAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"
#include "engine/motion/TweenManager.h"
#include "engine/platform/Random.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/HelperScripts.h"

#include <algorithm>

glm::vec3 CoinAnimation::Position() const {
    // A UI coin is placed by its rect in screen space with z at 0; a coin without a rect falls
    // back to its plain transform.
    const auto* rect = GetGameObject().GetComponent<engine::ui::RectTransform>();
    return rect ? glm::vec3(rect->ScreenPosition(), 0.f) : GetTransform().Position();
}

void CoinAnimation::SetPosition(const glm::vec3& position) {
    if (auto* rect = GetGameObject().GetComponent<engine::ui::RectTransform>()) rect->SetScreenPosition(glm::vec2(position));
    else GetTransform().SetPosition(position);
}

void CoinAnimation::Initialize(const glm::vec3& position, engine::Transform* parent, const CoinAnimationInfo& coinInfo,
                               int coinCount) {
    // The coin is reused, so every trace of its last flight is reset here before the new tweens
    // start.
    info = coinInfo;
    const float dx = engine::Random::Range(minOffset.x, maxOffset.x);
    const float dy = engine::Random::Range(minOffset.y, maxOffset.y);
    points.clear();
    isMoveAvailable = false;
    bezierTime = 0.f;
    currentTime = 0.f;
    endMoveCallback = nullptr;
    // The parent is changed before the position is set, so the move to another parent cannot shift
    // the coin afterwards.
    if (parent && &GetTransform() != parent) GetTransform().SetParent(parent, false);
    SetPosition(position);
    coinsCount = coinCount;
    GetTransform().SetLocalScale(glm::vec3(0.001f));

    // Tweens left from an earlier use would write position and scale against the new ones.
    engine::TweenManager::Kill(static_cast<const void*>(this));
    engine::Ref<CoinAnimation> self(this);
    // From (100, 200) with a random offset of (30, -20) the burst ends at (130, 180).
    const glm::vec3 burstEnd = position + glm::vec3(dx, dy, 0.f);
    engine::Tween burst = engine::TweenManager::To(
        [self] { return self ? self->Position() : glm::vec3(0.f); },
        [self](glm::vec3 p) {
            // The burst falls silent once the flight starts, so StartAnimation may be called
            // before the burst is over.
            if (self && !self->isMoveAvailable) self->SetPosition(p);
        },
        burstEnd, std::max(0.f, info.startMoveAnimationInfo.duration));
    burst.SetEase(info.startMoveAnimationInfo.curve).SetTarget(self);
    engine::Ref<engine::Transform> transform(&GetTransform());
    engine::Tween grow = engine::TweenManager::To(
        [transform] { return transform ? transform->LocalScale().x : 1.f; },
        [transform](float s) {
            if (transform) transform->SetLocalScale(glm::vec3(s));
        },
        1.f, std::max(0.f, scaleAnimationInfo.duration));
    grow.SetEase(scaleAnimationInfo.curve).SetTarget(self);
}

void CoinAnimation::StartAnimation(const glm::vec3& endPosition, std::function<void(int)> onStartFly,
                                   std::function<void()> onEndFly) {
    if (onStartFly) onStartFly(coinsCount);
    endMoveCallback = std::move(onEndFly);
    const glm::vec3 start = Position();
    const glm::vec3 bend{engine::Random::Range(info.minBezieOffset.x, info.maxBezieOffset.x),
                         engine::Random::Range(info.minBezieOffset.y, info.maxBezieOffset.y), 0.f};
    // The middle point is the midpoint moved by the random bend: from (0, 0) to (200, 400) with a
    // bend of (50, -30) it is (150, 170).
    points = {start, (start + endPosition) * 0.5f + bend, endPosition};
    currentTime = 0.f;
    isMoveAvailable = true;
}

void CoinAnimation::Update() {
    if (!isMoveAvailable) return;
    currentTime += engine::Time::DeltaTime();
    const float duration = info.moveAnimationInfo.duration;
    // A duration of zero or less gives 1 at once, which avoids the division and lands the coin on
    // the first Update.
    const float t = duration > 0.f ? std::clamp(currentTime / duration, 0.f, 1.f) : 1.f;
    // Without a curve the coin moves linearly in time.
    bezierTime = info.moveAnimationInfo.curve.Empty() ? t : info.moveAnimationInfo.curve.Evaluate(t);
    SetPosition(HelperScripts::GetBezierPositionForTime(bezierTime, points));
    if (currentTime >= duration) {
        isMoveAvailable = false;
        // The callback is taken out before it runs, because it may reuse this coin and set a new
        // endMoveCallback, which clearing afterwards would erase.
        auto callback = std::move(endMoveCallback);
        endMoveCallback = nullptr;
        if (callback) callback();
    }
}

void CoinAnimation::OnDestroy() { engine::TweenManager::Kill(static_cast<const void*>(this)); }

void CoinAnimation::Fields(engine::FieldVisitor& v) {
    v.Field("maxOffset", maxOffset);
    v.Field("minOffset", minOffset);
    v.Field("scaleAnimationInfo", scaleAnimationInfo);
}

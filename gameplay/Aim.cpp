/*
 * Lays pooled dots along a Bezier curve that starts at the ball. UpdateAim turns the spacing into
 * a step of the curve parameter t, returns the previous dots, then pops and places new ones.
 * existedCircles lists the dots on show, and DisableAim hands them back and empties it.
 */
#include "gameplay/Aim.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "gameplay/PoolManager.h"
#include "gameplay/PoolObject.h"
#include "gameplay/QuadraticBezier.h"

#include <cmath>

void Aim::Fields(engine::FieldVisitor& v) {
    v.Field("beginScale", beginScale);
    v.Field("countByDistance", countByDistance);
    v.Field("circlePrefab", circlePrefab);
    v.Field("firstTransform", firstTransform);
}

float Aim::CalculateDistance(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2) {
    return QuadraticBezier::GroundLength(p0, p1, p2, engine::Time::FixedDeltaTime());
}

glm::vec3 Aim::GetPositionByTime(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float time) {
    return QuadraticBezier::GetPositionByTime(p0, p1, p2, time);
}

void Aim::UpdateAim(const BezieCurve& curve) {
    engine::Transform* ball = firstTransform.Get();
    if (!ball) {
        engine::Log::Error("{}: no ball to aim from", Name());
        return;
    }
    PoolManager* pool = PoolManager::Instance();
    const engine::GameObject* circle = circlePrefab.Get();
    if (!pool || !circle) {
        engine::Log::Error("{}: {} to show the aim", Name(), pool ? "no dot template '" + circlePrefab.Path() + "'" : "no pool");
        return;
    }
    const glm::vec3 p0 = ball->Position();
    const glm::vec3 p1 = p0 + curve.offsetForSecond;
    const glm::vec3 p2 = p0 + curve.offsetForThird;
    // Old dots go back before new ones are popped, so repeated updates do not pile up dots.
    DisableAim();

    // A curve without ground length, or a spacing that is not positive, shows only the dot on the
    // ball (which is hidden): stepping along it would never end.
    const float length = CalculateDistance(p0, p1, p2);
    int count = 1;
    float step = 0.f;
    if (length > 0.f && countByDistance > 0.f && std::isfinite(countByDistance)) {
        step = countByDistance / length;
        // The extra one is the dot at t = 0. With length 4.5 and spacing 1, step is about 0.222
        // and floor(4.5) + 1 gives 5 dots, the last near t = 0.89.
        const float dots = std::floor(1.f / step) + 1.f;
        // Compared as a float before the cast, because a tiny spacing can give a count too large
        // for an int.
        count = dots > float(kMaxCircles) ? kMaxCircles : int(dots);
        if (dots > float(kMaxCircles))
            engine::Log::Error("{}: spacing {} needs {} dots; the preview shows the first {}", Name(), countByDistance,
                               dots, kMaxCircles);
    } else if (!(countByDistance > 0.f)) {
        engine::Log::Error("{}: countByDistance {} must be positive", Name(), countByDistance);
    }

    for (int i = 0; i < count; ++i) {
        const float t = float(i) * step;
        // Rounding can push the last t just past the curve's end.
        if (t > 1.f) break;
        auto* dot = pool->Pop<PoolObject>(circle, GetTransform().Position(), &GetTransform());
        if (!dot) {
            engine::Log::Error("{}: dot template '{}' has no pool name", Name(), circlePrefab.Path());
            break;
        }
        engine::Transform& dotTransform = dot->GetTransform();
        dotTransform.SetLocalScale(glm::vec3(beginScale));
        const glm::vec3 b = GetPositionByTime(p0, p1, p2, t);
        const float ballY = firstTransform ? firstTransform->Position().y : p0.y;
        // The curve supplies x and z; height is the ball's plus a linear share of yOffsetEnd, so
        // an end height of 2 gives +1 at t = 0.5.
        dotTransform.SetPosition({b.x, ballY + curve.yOffsetEnd * t, b.z});
        existedCircles.emplace_back(&dot->GetGameObject());
    }
    if (!existedCircles.empty() && existedCircles.front()) existedCircles.front()->SetActive(false);
}

void Aim::DisableAim() {
    PoolManager* pool = PoolManager::Instance();
    for (auto& circle : existedCircles) {
        // Empty references are skipped; without a pool the dots are just switched off.
        if (!circle) continue;
        if (pool) pool->Push(circle.Get());
        else circle->SetActive(false);
    }
    existedCircles.clear();
}

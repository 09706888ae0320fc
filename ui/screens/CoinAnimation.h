#pragma once

#include "engine/core/Component.h"
#include "gameplay/AnimationInfo.h"
#include "ui/screens/CoinAnimationInfo.h"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

// One flying coin of a reward (a pooled UI object): it bursts out from where it appears, then
// flies along a bent path into the coin bar. Positions are screen pixels. Its tweens are
// tagged with itself.
class CoinAnimation : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Update() override;
    void OnDestroy() override;

    // Places the coin at `position` (screen pixels) under `parent`, carrying `coinCount` coins,
    // and starts its burst.
    void Initialize(const glm::vec3& position, engine::Transform* parent, const CoinAnimationInfo& info, int coinCount);
    // Flies to `endPosition`; `onStartFly(coinsCount)` at once, `onEndFly` on arrival (once).
    void StartAnimation(const glm::vec3& endPosition, std::function<void(int)> onStartFly, std::function<void()> onEndFly);

    int CoinsCount() const { return coinsCount; }
    bool IsMoving() const { return isMoveAvailable; }

    glm::vec2 maxOffset{60.f, 60.f};
    glm::vec2 minOffset{-60.f, -60.f};
    AnimationInfo scaleAnimationInfo;

private:
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);

    int coinsCount = 0;
    CoinAnimationInfo info;
    std::function<void()> endMoveCallback;
    bool isMoveAvailable = false;
    float bezierTime = 0.f;
    float currentTime = 0.f;
    std::vector<glm::vec3> points;
};

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/motion/Tween.h"
#include "sdk/haptics/HapticPattern.h"

#include <memory>
#include <vector>

namespace sdk { class Haptics; }

// Hears the gameplay events and plays their haptic patterns through the haptics service. While a
// ball with the fire trail flies it buzzes every `delayOnFireTaptic` seconds.
class Taptics : public engine::Component {
public:
    // The saved vibration switch: 1 on (the default), 0 off.
    static constexpr const char* kVibroOnKey = "vibroOn";
    // Collision haptics closer together than this play once.
    static constexpr float kCollisionDelay = 0.2f;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

    sdk::Haptics& Haptics();
    void SetHaptics(std::shared_ptr<sdk::Haptics> haptics) { haptics_ = std::move(haptics); }
    bool IsFireBuzzing() const { return fireBuzz_.IsActive(); }

    // Editor settings.
    sdk::HapticPattern buttonTapticSettings = sdk::HapticPattern::Selection;
    sdk::HapticPattern giftOpenTapticSettings = sdk::HapticPattern::Success;
    sdk::HapticPattern collisionTapticSettings = sdk::HapticPattern::LightImpact;
    sdk::HapticPattern coinTapticSettings = sdk::HapticPattern::LightImpact;
    sdk::HapticPattern shotTapticSettings = sdk::HapticPattern::MediumImpact;
    sdk::HapticPattern goalTapticSettings = sdk::HapticPattern::Success;
    sdk::HapticPattern fireTapticSettings = sdk::HapticPattern::HeavyImpact;
    float delayOnFireTaptic = 0.25f;

private:
    void Play(sdk::HapticPattern pattern);
    void Collision();
    void Shot();
    void StartFireBuzz();
    void FireBuzzTick();
    void StopFireBuzz();

    bool isFireTapticAvailable = false;
    bool isCollisionDelayEnd_ = true;
    engine::Tween fireBuzz_;
    std::shared_ptr<sdk::Haptics> haptics_;
    std::vector<engine::Subscription> subscriptions_;
};

/*
 * Answers gameplay and UI events with haptic patterns, and repeats a buzz after a shot made with
 * the fire trail. Ball::OnTrailChanged keeps isFireTapticAvailable up to date, and Shot reads it
 * to decide whether the buzz starts. The buzz is a chain of delayed calls in which each tick
 * schedules the next; a collision, a completed stage or a lost level breaks it. The patterns are
 * played through Haptics(), which takes the injected service or else the default one.
 */
#include "gameplay/Taptics.h"

#include "engine/data/FieldVisitor.h"
#include "engine/di/Container.h"
#include "engine/motion/TweenManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "gameplay/Ball.h"
#include "gameplay/BallPhysics.h"
#include "gameplay/ButtonTaptic.h"
#include "gameplay/Coin.h"
#include "gameplay/Level.h"
#include "gameplay/Stage.h"
#include "sdk/haptics/Haptics.h"
#include "ui/popups/GameKeyPopup.h"
#include "ui/popups/PrizePopup.h"
#include "ui/screens/UiManager.h"

#include <algorithm>
#include <cmath>

void Taptics::Fields(engine::FieldVisitor& v) {
    v.Field("buttonTapticSettings", buttonTapticSettings, sdk::kHapticPatternNames);
    v.Field("giftOpenTapticSettings", giftOpenTapticSettings, sdk::kHapticPatternNames);
    v.Field("collisionTapticSettings", collisionTapticSettings, sdk::kHapticPatternNames);
    v.Field("coinTapticSettings", coinTapticSettings, sdk::kHapticPatternNames);
    v.Field("shotTapticSettings", shotTapticSettings, sdk::kHapticPatternNames);
    v.Field("goalTapticSettings", goalTapticSettings, sdk::kHapticPatternNames);
    v.Field("fireTapticSettings", fireTapticSettings, sdk::kHapticPatternNames);
    v.Field("delayOnFireTaptic", delayOnFireTaptic);
}

// Has to run before the first use of Haptics(): from then on the default instance is held and the
// container is not asked. If nothing is resolved, Haptics() still falls back to the default.
void Taptics::Inject(engine::Container& container) {
    if (!haptics_) haptics_ = container.TryResolve<sdk::Haptics>();
}

sdk::Haptics& Taptics::Haptics() {
    if (!haptics_) haptics_ = sdk::Haptics::DefaultInstance();
    return *haptics_;
}

void Taptics::Awake() {
    Haptics().Prepare();
    Haptics().SetVibrationOn(engine::PlayerPrefs::GetInt(kVibroOnKey, 1) != 0);
    auto& s = subscriptions_;
    s.push_back(BallPhysics::OnBallCollided.Subscribe([this](engine::Collider*) { Collision(); }));
    s.push_back(Stage::OnStageCompleted.Subscribe([this](Stage*) {
        Play(goalTapticSettings);
        StopFireBuzz();
    }));
    s.push_back(Ball::OnShot.Subscribe([this] { Shot(); }));
    // Only the flag changes here. Losing the trail ends a running buzz at its next tick, and
    // gaining it starts none until the next shot.
    s.push_back(Ball::OnTrailChanged.Subscribe([this](bool isFire) { isFireTapticAvailable = isFire; }));
    s.push_back(Level::OnLevelLosed.Subscribe([this] { StopFireBuzz(); }));
    s.push_back(ButtonTaptic::OnAnyButtonClick.Subscribe([this] { Play(buttonTapticSettings); }));
    s.push_back(Coin::OnCoinCollected.Subscribe([this](Coin*) { Play(coinTapticSettings); }));
    s.push_back(UiManager::OnCoinEndFlying.Subscribe([this] { Play(coinTapticSettings); }));
    s.push_back(UiManager::OnSkip.Subscribe([this] { Play(buttonTapticSettings); }));
    s.push_back(PrizePopup::OnOpenPrize.Subscribe([this] { Play(giftOpenTapticSettings); }));
    s.push_back(GameKeyPopup::OnChestButton.Subscribe([this] { Play(giftOpenTapticSettings); }));
}

void Taptics::OnDestroy() {
    subscriptions_.clear();
    engine::TweenManager::Kill(static_cast<const void*>(this));
}

void Taptics::Play(sdk::HapticPattern pattern) { Haptics().Play(pattern); }

void Taptics::Collision() {
    // Comes before the delay check, so a collision too soon after the last one still ends the buzz
    // although its own pattern is skipped.
    StopFireBuzz();
    if (!isCollisionDelayEnd_) return;
    isCollisionDelayEnd_ = false;
    Play(collisionTapticSettings);
    engine::TweenManager::DelayedCall(kCollisionDelay, [this] { isCollisionDelayEnd_ = true; })
        .SetId(static_cast<const void*>(this))
        .SetLink(LifeToken());
}

void Taptics::Shot() {
    Play(shotTapticSettings);
    if (isFireTapticAvailable) StartFireBuzz();
}

void Taptics::StartFireBuzz() {
    // The old chain is stopped first; otherwise a second shot would leave two chains running, with
    // only the newer one reachable through fireBuzz_.
    StopFireBuzz();
    // The first buzz is played here because FireBuzzTick begins with a wait. With a delay of 0.2
    // the buzzes come at 0, 0.2 and 0.4 s.
    Play(fireTapticSettings);
    FireBuzzTick();
}

// One wait, then a buzz if still armed, then the next wait. A delay at or below 0 would buzz
// without end inside one frame, so it is held at the haptics service's own interval.
void Taptics::FireBuzzTick() {
    // NaN and infinity fall back to the same interval as 0 and negative values.
    const float delay = std::isfinite(delayOnFireTaptic) && delayOnFireTaptic > 0.f
                            ? delayOnFireTaptic
                            : static_cast<float>(sdk::Haptics::kMinInterval);
    // fireBuzz_ is replaced on each tick and so holds the one wait still open; killing it ends the
    // whole chain.
    fireBuzz_ = engine::TweenManager::DelayedCall(delay, [this] {
        // Returning without a new tick ends the chain, and only another shot starts it again.
        if (!isFireTapticAvailable) return;
        Play(fireTapticSettings);
        FireBuzzTick();
    });
    fireBuzz_.SetId(static_cast<const void*>(this)).SetLink(LifeToken());
}

// Also called when no buzz is running, as before the first shot with the fire trail.
void Taptics::StopFireBuzz() {
    fireBuzz_.Kill();
    fireBuzz_ = {};
}

/*
 * Shows the coin balance, slides the bar in and out, and bounces it when a coin arrives. The text
 * is redrawn from the wallet in Start and on wallet updates; CoinCollected plays only the bounce
 * and a pooled effect and leaves the number alone. The slide and the bounce carry separate tags,
 * kShowHideId and the component's address, so restarting one does not kill the other.
 */
#include "ui/hud/CoinBar.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/EffectHandler.h"
#include "gameplay/PoolManager.h"

#include <cmath>
#include <string>

void CoinBar::Fields(engine::FieldVisitor& v) {
    v.Field("showHideAnimationInfo", showHideAnimationInfo);
    v.Field("xOffset", xOffset);
    v.Field("animationTransform", animationTransform);
    v.Field("coinText", coinText);
    v.Field("coinImage", coinImage);
    v.Field("beginScale", beginScale);
    v.Field("endScale", endScale);
    v.Field("bounceAnimationInfo", bounceAnimationInfo);
    v.Field("coinCollectedEffect", coinCollectedEffect);
    v.Field("coinEffectTransform", coinEffectTransform);
}

void CoinBar::Start() {
    auto* statistics = StatisticsManager::Instance();
    if (statistics && statistics->UserProfileModel()) {
        // The event's currency and amount are ignored; Redraw reads the coin wallet itself,
        // whichever currency changed.
        walletUpdated_ = statistics->UserProfileModel()->OnWalletUpdated().Subscribe(
            [this](std::shared_ptr<Shop::ICurrency>, float) { Redraw(); });
    }
    // Draws the balance once by hand, since the subscription reports only later changes.
    Redraw();
    // The placed x becomes the shown position, so Start has to run before the first slide moves
    // animationTransform.
    if (animationTransform) beginXPosition = animationTransform->AnchoredPosition().x;
}

void CoinBar::OnDestroy() {
    walletUpdated_ = {};
    // Two kills are needed because the slide is tagged with its id and the bounce with this
    // component.
    engine::TweenManager::Kill(kShowHideId);
    engine::TweenManager::Kill(static_cast<const void*>(this));
}

void CoinBar::Show() {
    shown_ = true;
    SlideTo(beginXPosition);
}

void CoinBar::Hide() {
    shown_ = false;
    // With a shown x of 40 and an xOffset of 300, Hide ends at 340 and Show returns to 40. Both
    // targets are absolute, so repeated calls do not add up.
    SlideTo(beginXPosition + xOffset);
}

void CoinBar::CoinCollected() {
    // Ends a bounce still running, so coins arriving in quick succession do not stack sequences on
    // one scale.
    engine::TweenManager::Kill(static_cast<const void*>(this));
    engine::Ref<engine::Transform> target(&GetTransform());
    auto scaleTo = [target](float scale, const AnimationInfo& info) {
        return engine::TweenManager::To([target] { return target ? target->LocalScale() : glm::vec3(1.f); },
                                        [target](glm::vec3 s) {
                                            if (target) target->SetLocalScale(s);
                                        },
                                        glm::vec3(scale), info.duration)
            .SetEase(info.curve);
    };
    engine::Sequence bounce = engine::TweenManager::CreateSequence();
    // Both halves use the same timing, so a duration of 0.1 makes a bounce of 0.2 seconds. The
    // second half ends at beginScale, not at the scale found on entry, so interrupted bounces do
    // not leave the bar enlarged.
    bounce.Append(scaleTo(endScale, bounceAnimationInfo)).Append(scaleTo(beginScale, bounceAnimationInfo));
    bounce.SetTarget(this);

    auto* pool = PoolManager::Instance();
    const engine::GameObject* effect = coinCollectedEffect.Get();
    // The effect is optional: without a pool or a template the bounce still plays.
    if (pool && effect) {
        engine::Transform* at = coinEffectTransform ? coinEffectTransform.Get() : &GetTransform();
        if (auto* handler = pool->Pop<EffectHandler>(effect, at->Position(), at)) handler->PlayEffect(2.f);
    }
}

glm::vec3 CoinBar::CoinPosition() const {
    const engine::ui::RectTransform* rect = coinImage ? coinImage->GetRectTransform() : nullptr;
    if (!rect) return GetTransform().Position();
    const engine::ui::Rect r = rect->WorldRect();
    // The center of the coin image: a rect at (10, 20) measuring 40 by 60 gives (30, 50, 0).
    return {r.x + r.width / 2.f, r.y + r.height / 2.f, 0.f};
}

int CoinBar::CoinsCount() const {
    auto* statistics = StatisticsManager::Instance();
    if (!statistics || !statistics->UserProfileModel()) return 0;
    auto wallet = statistics->UserProfileModel()->GetWallet<Shop::Impl::CoinCurrency>();
    if (!wallet) return 0;
    const float amount = wallet->Amount();
    // The cast drops the fraction, so 12.9 shows as 12. Infinity and NaN become 0 because
    // converting them to int is undefined.
    return std::isfinite(amount) ? static_cast<int>(amount) : 0;
}

void CoinBar::SlideTo(float x) {
    // A Show during a Hide replaces the slide under way, so two tweens never pull the bar toward
    // different ends.
    engine::TweenManager::Kill(kShowHideId);
    if (!animationTransform) return;
    engine::Ref<engine::ui::RectTransform> rect = animationTransform;
    engine::TweenManager::To([rect] { return rect ? rect->AnchoredPosition().x : 0.f; },
                             [rect](float value) {
                                 // The current y is read again at each step, so the slide drives x
                                 // alone and a vertical move made meanwhile is kept.
                                 if (rect) rect->SetAnchoredPosition({value, rect->AnchoredPosition().y});
                             },
                             x, showHideAnimationInfo.duration)
        .SetEase(showHideAnimationInfo.curve)
        .SetLink(rect.Token())
        .SetId(kShowHideId);
}

void CoinBar::Redraw() {
    if (coinText) coinText->SetText(std::to_string(CoinsCount()));
}

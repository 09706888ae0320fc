/*
 * Draws the key wallet as a row of full and empty slots and fades the row in and out. Start
 * subscribes to three sources: a collected key shows the bar for a while, spent keys empty the
 * slots, and a wallet update redraws them. Show and Hide drive two separate animations, the
 * background fade here and the scaling in each KeyImage. The timer that hides the bar after a
 * pickup is targeted at the bar itself, so either call can cancel it.
 */
#include "ui/hud/KeyBar.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/TweenManager.h"
#include "engine/ui/Image.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/shop/KeyCurrency.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/Stage.h"
#include "ui/hud/KeyImage.h"
#include "ui/popups/GameKeyPopup.h"

#include <cmath>

void KeyBar::Fields(engine::FieldVisitor& v) {
    v.Field("keys", keys);
    v.Field("fullKey", fullKey);
    v.Field("unFullKey", unFullKey);
    v.Field("backImage", backImage);
    v.Field("delayTimeOnCollect", delayTimeOnCollect);
    v.Field("showOnSreensTime", showOnSreensTime);
    v.Field("hideTime", hideTime);
    v.Field("fadeTime", fadeTime);
}

void KeyBar::Start() {
    // The handlers capture a bare `this`, so the subscriptions are kept in a list that OnDestroy
    // clears before the bar goes away.
    subscriptions_.push_back(Stage::OnGameKeyCollected.Subscribe([this] { OnKeyCollected(); }));
    subscriptions_.push_back(GameKeyPopup::OnAllKeySpend.Subscribe([this] { EmptyAll(); }));
    auto* statistics = StatisticsManager::Instance();
    if (statistics && statistics->UserProfileModel()) {
        // The currency and amount sent with the event are ignored; Refresh reads the key wallet
        // again whatever changed.
        subscriptions_.push_back(statistics->UserProfileModel()->OnWalletUpdated().Subscribe(
            [this](std::shared_ptr<Shop::ICurrency>, float) { Refresh(); }));
    }
    Refresh();
    // Show returns early until this is set.
    isShowAvailable = true;
}

void KeyBar::OnDestroy() {
    subscriptions_.clear();
    engine::TweenManager::Kill(static_cast<const void*>(this));
}

void KeyBar::Show() {
    if (!isShowAvailable) return;
    isHideAvailable = true;
    shown_ = true;
    // Drops a hide timer left from an earlier pickup. With a delay of 1 s, a second key collected
    // 0.6 s after the first moves the hide to 1.6 s instead of cutting the display short.
    engine::TweenManager::Kill(static_cast<const void*>(this));
    FadeBackTo(1.f);
    for (auto& key : keys) {
        if (key) key->ScaleTo(1.f, showOnSreensTime);
    }
}

void KeyBar::Hide() {
    if (!isHideAvailable) return;
    isShowAvailable = true;
    shown_ = false;
    engine::TweenManager::Kill(static_cast<const void*>(this));
    FadeBackTo(0.f);
    for (auto& key : keys) {
        if (key) key->ScaleTo(0.f, hideTime);
    }
}

void KeyBar::Refresh() {
    int held = 0;
    auto* statistics = StatisticsManager::Instance();
    if (statistics && statistics->UserProfileModel()) {
        if (auto wallet = statistics->UserProfileModel()->GetWallet<Shop::Impl::KeyCurrency>()) {
            const float amount = wallet->Amount();
            // Converting NaN or infinity to int is undefined behaviour, so those count as no keys.
            // A fraction is cut off: 2.9 gives 2 full slots.
            held = std::isfinite(amount) ? static_cast<int>(amount) : 0;
        }
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        // Slots fill from the front: with three slots and 2 keys held, slots 0 and 1 are full and
        // slot 2 is empty. More keys than slots simply fills them all.
        if (keys[i] && keys[i]->image) keys[i]->image->SetSprite(static_cast<int>(i) < held ? fullKey : unFullKey);
    }
}

// Changes the sprites only. The wallet is not touched, so the next Refresh draws its amount again.
void KeyBar::EmptyAll() {
    for (auto& key : keys) {
        if (key && key->image) key->image->SetSprite(unFullKey);
    }
}

void KeyBar::OnKeyCollected() {
    // Must run before the timer is created, since Show kills the tweens targeted at the bar and
    // would take the new timer with them.
    Show();
    engine::Ref<KeyBar> self(this);
    engine::TweenManager::CreateSequence()
        .AppendInterval(delayTimeOnCollect)
        .AppendCallback([self] {
            if (self) self->Hide();
        })
        .SetTarget(this);
}

void KeyBar::FadeBackTo(float alpha) {
    if (!backImage) return;
    engine::Ref<engine::ui::Image> image = backImage;
    // A tween of its own (not the bar's timers), so a show cancels only the pending hide.
    engine::TweenManager::Kill(static_cast<const void*>(image.Get()));
    // Starts from the current alpha, so a fade reversed halfway goes on from where it is without a
    // jump.
    engine::TweenManager::To([image] { return image ? image->Color().a : 0.f; },
                             [image](float a) {
                                 if (!image) return;
                                 glm::vec4 c = image->Color();
                                 c.a = a;
                                 image->SetColor(c);
                             },
                             alpha, fadeTime)
        .SetTarget(image);
}

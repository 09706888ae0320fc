#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/data/ResourceRef.h"
#include "gameplay/AnimationInfo.h"

#include <glm/glm.hpp>

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

// The HUD's coin counter: the wallet's coins, sliding in and out per screen, bouncing as each
// flying coin lands.
class CoinBar : public engine::Component {
public:
    static constexpr const char* kShowHideId = "show_hide_id";

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    void CoinCollected();
    // Whether the bar was last asked to show (it may still be sliding).
    bool IsShown() const { return shown_; }

    // Where flying coins land: the centre of the coin image in canvas space (screen pixels).
    glm::vec3 CoinPosition() const;
    // The coin wallet, whole coins; 0 without a profile.
    int CoinsCount() const;

    // Editor settings.
    AnimationInfo showHideAnimationInfo;
    float xOffset = 400.f;
    engine::Ref<engine::ui::RectTransform> animationTransform;
    engine::Ref<engine::ui::Text> coinText;
    engine::Ref<engine::ui::Image> coinImage;
    float beginScale = 1.f;
    float endScale = 1.2f;
    AnimationInfo bounceAnimationInfo;
    engine::ResourceRef<engine::GameObject> coinCollectedEffect;
    engine::Ref<engine::Transform> coinEffectTransform;

private:
    void SlideTo(float x);
    void Redraw();

    float beginXPosition = 0.f;
    bool shown_ = true;
    engine::Subscription walletUpdated_;
};

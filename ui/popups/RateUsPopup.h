#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/data/ResourceRef.h"
#include "ui/popups/BasePopup.h"

#include <vector>

namespace engine::ui { class Button; }
class SupportSettings;

// The rate-the-app prompt: rating opens the application's store page, later (or the back key)
// just closes it. Either way it sends one "RATE_US" per showing.
class RateUsPopup : public BasePopup {
public:
    static constexpr const char* kRateUsEvent = "RATE_US";

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OnRateClicked();
    void OnLaterClicked();

    // Editor settings.
    engine::Ref<engine::ui::Button> laterButton;
    engine::Ref<engine::ui::Button> rateButton;
    engine::ResourceRef<engine::GameObject> rateUsIdleEffect;
    engine::Ref<engine::Transform> idleEffectTransform;
    engine::ResourceRef<SupportSettings> supportSettings;

private:
    static void SendRateUs();

    std::vector<engine::Subscription> buttons_;
    engine::Ref<engine::GameObject> idleEffect_;
};

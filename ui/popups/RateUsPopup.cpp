/*
 * Turns either answer to the rate prompt into one analytics event and a hide. Awake wires both
 * buttons and starts the idle effect, and Update sends the back key to the same handler as the
 * later button. The rate path goes on to open the store page once the popup was told to hide.
 */
#include "ui/popups/RateUsPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/input/BackKey.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "game_data/analytics/AnalyticsManager.h"
#include "ui/menu/SupportSettings.h"
#include "ui/popups/PopupEffects.h"

void RateUsPopup::Fields(engine::FieldVisitor& v) {
    BasePopupFields(v);
    v.Field("laterButton", laterButton);
    v.Field("rateButton", rateButton);
    v.Field("rateUsIdleEffect", rateUsIdleEffect);
    v.Field("idleEffectTransform", idleEffectTransform);
    v.Field("supportSettings", supportSettings);
}

void RateUsPopup::Awake() {
    if (auto* later = laterButton.Get()) buttons_.push_back(later->OnClick.Subscribe([this] { OnLaterClicked(); }));
    if (auto* rate = rateButton.Get()) buttons_.push_back(rate->OnClick.Subscribe([this] { OnRateClicked(); }));
    idleEffect_ = PopupEffects::Loop(rateUsIdleEffect.Path(), idleEffectTransform.Get());
}

void RateUsPopup::Update() {
    if (engine::BackKey::WasPressedThisFrame()) OnLaterClicked();
}

void RateUsPopup::OnDestroy() {
    // The click handlers capture this, so they are dropped before the base tears the popup down.
    buttons_.clear();
    BasePopup::OnDestroy();
}

void RateUsPopup::SendRateUs() { AnalyticsManager::LogEvent(kRateUsEvent, {CustomParameter("star", 0)}); }

void RateUsPopup::OnRateClicked() {
    // Tested before the event is sent, so a press refused here neither counts nor opens the page.
    if (!IsHideAvailable()) return;
    SendRateUs();
    Hide();
    // An unset reference falls back to the default settings; null settings give an empty address.
    const SupportSettings* settings = supportSettings.Empty() ? SupportSettings::LoadDefault() : supportSettings.Get();
    const std::string url = settings ? settings->storePageUrl : std::string();
    if (!SupportSettings::IsStorePageAddress(url)) {
        engine::Log::Error("The store page '{}' is not an http or https address; it is not opened", url);
        return;
    }
    engine::Application::OpenURL(url);
}

void RateUsPopup::OnLaterClicked() {
    if (!IsHideAvailable()) return;
    Hide();
    SendRateUs();
}

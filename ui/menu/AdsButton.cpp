/*
 * Tints a button's image and label by whether a rewarded video can be played. Start paints the
 * first state and follows availability changes from then on, so the ad service has to be set
 * before it, through Inject or SetAds.
 */
#include "ui/menu/AdsButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/di/Container.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ads/IAds.h"

void AdsButton::Fields(engine::FieldVisitor& v) {
    v.Field("normalColor", normalColor);
    v.Field("noAdsColor", noAdsColor);
    v.Field("textOnButton", textOnButton);
}

void AdsButton::Inject(engine::Container& container) {
    // A service already given through SetAds wins over the container's.
    if (!m_ads) m_ads = container.TryResolve<Orvik::Core::Platform::Interfaces::IAds>();
}

void AdsButton::Start() {
    image = GetGameObject().GetComponent<engine::ui::Image>();
    if (!m_ads) {
        Tint(false);
        return;
    }
    // The event's own flag is ignored and the service is asked again, so the first tint and later
    // ones rest on the same answer.
    availability_ = m_ads->EventRewardedVideoAvailabilityChanged.Subscribe([this](bool) { Tint(m_ads->IsRewardedVideoAvailable()); });
    Tint(m_ads->IsRewardedVideoAvailable());
}

// The handler captures this, so the subscription must not outlive the component.
void AdsButton::OnDestroy() { availability_ = {}; }

void AdsButton::Tint(bool available) {
    const glm::vec4& color = available ? normalColor : noAdsColor;
    if (auto* i = image.Get()) i->SetColor(color);
    if (auto* t = textOnButton.Get()) t->SetColor(color);
}

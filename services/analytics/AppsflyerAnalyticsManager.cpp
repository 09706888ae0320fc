/*
 * Turns event parameters into text for the attribution SDK, and tells that SDK to anonymise the
 * user when consent is Disabled, whether found so at Awake or set later.
 */
#include "services/analytics/AppsflyerAnalyticsManager.h"

#include "engine/di/Container.h"
#include "sdk/attribution/Attribution.h"
#include "services/analytics/ParameterConversion.h"

void AppsflyerAnalyticsManager::Inject(engine::Container& container) {
    AnalyticsManager::Inject(container);
    if (!sdk_) sdk_ = container.TryResolve<sdk::Attribution>();
}

sdk::Attribution& AppsflyerAnalyticsManager::Sdk() {
    if (!sdk_) sdk_ = std::make_shared<sdk::Attribution>(sdk::AttributionSettings::LoadDefault());
    return *sdk_;
}

void AppsflyerAnalyticsManager::Awake() {
    AnalyticsManager::Awake();
    // A Disabled status that came from the container was assigned directly in Inject, without the
    // change handler, so the handler is run here to anonymise the user.
    if (SendStatus == Status::Disabled) OnShareAnalyticsDataValueSet(SendStatus);
}

void AppsflyerAnalyticsManager::OnShareAnalyticsDataValueSet(Status status) {
    AnalyticsManager::OnShareAnalyticsDataValueSet(status);
    if (status == Status::Disabled) Sdk().AnonymizeUser(true);
}

void AppsflyerAnalyticsManager::SendEvent(const std::string& customEvent, const Parameters& customEventParams) {
    sdk::Attribution::TextMap values;
    values.reserve(customEventParams.size());
    for (const auto& [key, value] : customEventParams) values.emplace(key, ParameterConversion::ToText(value));
    // The map is moved into the call and must not be read afterwards.
    Sdk().SendEvent(customEvent, std::move(values));
}

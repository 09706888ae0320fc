/*
 * Routes analytics events from the game to the registered sinks. Both CustomEvent forms end in
 * Route, which merges the default parameters from the filler chain into its own copy of the event
 * and then offers it to each sink. The consent status is kept here and passed to the sinks,
 * including those that register later. One shared hub lives in a process-wide slot until the
 * engine shuts down.
 */
#include "services/analytics/OrvikAdsAnalytics.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "services/analytics/AnalyticsManager.h"

#include <algorithm>
#include <exception>

using Orvik::Core::Platform::Analytics::AnalyticsEvent;
using Orvik::Core::Platform::Analytics::AnalyticsStatus;
using Orvik::Core::Platform::Analytics::AnalyticsType;

namespace {

struct HubSlot {
    std::shared_ptr<OrvikAdsAnalytics> hub;
    engine::Subscription shutdown;
};

// The slot is allocated once and not deleted, so no static destructor touches the hub or the
// subscription at process exit.
HubSlot& Slot() {
    static HubSlot* slot = new HubSlot();
    return *slot;
}

}  // namespace

// The first filler passes its input through unchanged. Its owner is null, which
// RemoveParametersFillers refuses, so it stays in the list.
OrvikAdsAnalytics::OrvikAdsAnalytics() {
    m_parametersFiller.push_back(&OrvikAdsAnalytics::SetDefaultParameters);
    fillerOwners_.push_back(nullptr);
}

std::shared_ptr<OrvikAdsAnalytics> OrvikAdsAnalytics::Instance() {
    HubSlot& slot = Slot();
    if (!slot.hub) {
        slot.hub = std::make_shared<OrvikAdsAnalytics>();
        // A second engine (tests run several one after another) starts with a fresh hub.
        slot.shutdown = engine::Engine::OnShutdown.Subscribe([] {
            Slot().hub.reset();
            // The subscription is released by the next Instance(); ending it inside its own
            // raise is avoided.
        });
    }
    return slot.hub;
}

void OrvikAdsAnalytics::Inject(engine::Container& container) {
    if (auto status = container.TryResolve<AnalyticsStatus>()) SendStatus = *status;
}

void OrvikAdsAnalytics::AddParametersFiller(ParametersFillerFn filler, const void* owner) {
    if (!filler) return;
    m_parametersFiller.push_back(std::move(filler));
    // The two vectors run in parallel: entry i of one belongs to entry i of the other, so they
    // must grow and shrink together.
    fillerOwners_.push_back(owner);
}

void OrvikAdsAnalytics::RemoveParametersFillers(const void* owner) {
    if (!owner) return;
    // Walking from the back keeps the indexes still to be visited valid after an erase. With
    // owners null, A, B, A, removing A erases index 3, then index 1, and leaves null, B.
    for (size_t i = m_parametersFiller.size(); i-- > 0;) {
        if (fillerOwners_[i] != owner) continue;
        m_parametersFiller.erase(m_parametersFiller.begin() + static_cast<std::ptrdiff_t>(i));
        fillerOwners_.erase(fillerOwners_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void OrvikAdsAnalytics::CustomEvent(const std::string& customEvent, const Parameters& customEventParams,
                                    AnalyticsType analyticsType, bool trackDefaultParams) {
    AnalyticsEvent analyticsEvent(customEvent);
    for (const auto& [key, value] : customEventParams) analyticsEvent.AddParameter(key, value);
    Route(std::move(analyticsEvent), analyticsType, trackDefaultParams);
}

void OrvikAdsAnalytics::CustomEvent(const AnalyticsEvent& analyticsEvent, AnalyticsType analyticsType,
                                    bool trackDefaultParams) {
    Route(AnalyticsEvent(analyticsEvent), analyticsType, trackDefaultParams);
}

void OrvikAdsAnalytics::Route(AnalyticsEvent event, AnalyticsType analyticsType, bool trackDefaultParams) {
    // A size of 1 means only the pass-through filler is there, so there is nothing to add.
    if (trackDefaultParams && m_parametersFiller.size() > 1) {
        Parameters defaults;
        // Each filler gets the result of the one before and its return value replaces it, so a
        // filler must hand on what it received or the earlier defaults are lost.
        for (const auto& filler : m_parametersFiller) defaults = filler(defaults);
        try {
            for (const auto& [key, value] : defaults) event.AddParameter(key, value);
        } catch (const std::exception& e) {
            // If a default cannot be added, the whole event is dropped before a sink sees it,
            // instead of going out with part of its defaults.
            engine::Log::Error("OrvikAdsAnalytics: event '{}' is not sent: {}", event.Name(), e.what());
            return;
        }
    }
    // A sink may leave (or join) while the event is handed round; the snapshot keeps the walk safe.
    const auto managers = m_managers;
    std::string eventText;
    for (auto* manager : managers) {
        // A sink that left during the walk is skipped, as its pointer may be dead; one that joined
        // gets only later events.
        if (std::find(m_managers.begin(), m_managers.end(), manager) != m_managers.end())
            manager->Intake(event, analyticsType, &eventText);
    }
}

void OrvikAdsAnalytics::OnShareAnalyticsDataValueSet(AnalyticsStatus status) {
    SendStatus = status;
    const auto managers = m_managers;
    for (auto* manager : managers) manager->OnShareAnalyticsDataValueSet(status);
}

void OrvikAdsAnalytics::RegisterAnalyticsManager(Orvik::Ads::AnalyticsManager* manager) {
    if (!manager || std::find(m_managers.begin(), m_managers.end(), manager) != m_managers.end()) return;
    // The pointer is not owned, so a sink must unregister before it is destroyed.
    m_managers.push_back(manager);
    if (manager->SendStatus != SendStatus) manager->OnShareAnalyticsDataValueSet(SendStatus);
}

void OrvikAdsAnalytics::UnregisterAnalyticsManager(Orvik::Ads::AnalyticsManager* manager) {
    std::erase(m_managers, manager);
}

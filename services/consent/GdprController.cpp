/*
 * Decides whether the player must be asked for consent and carries the choices to ads and
 * analytics. Dependencies come from Inject or SetDependencies, and Initialize then subscribes to
 * the model, whose changes are passed on as Enabled or Disabled. GetGdprState answers from the
 * model, or asks a region service when the model does not settle it. The dialog's steps are
 * reported as analytics events.
 */
#include "services/consent/GdprController.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "framework/ads/IAds.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/geo/GeoRequest.h"
#include "services/consent/GdprData.h"
#include "services/consent/GdprLinksSettings.h"
#include "services/consent/GdprModel.h"

namespace GDPR {

using Orvik::Core::Platform::Analytics::AnalyticsStatus;
using Orvik::Core::Platform::Analytics::AnalyticsType;

GdprController::~GdprController() { Dispose(); }

// Each of these may stay null. The methods check before use, so without ads or analytics that half
// of the consent is simply not passed on.
void GdprController::Inject(engine::Container& container) {
    m_gdprLinksSettings = container.TryResolve<GdprLinksSettings>();
    m_gdprModel = container.TryResolve<GdprModel>();
    m_analytics = container.TryResolve<Orvik::Core::Platform::Interfaces::IAnalytics>();
    m_ads = container.TryResolve<Orvik::Core::Platform::Interfaces::IAds>();
}

void GdprController::SetDependencies(std::shared_ptr<GdprLinksSettings> links, std::shared_ptr<GdprModel> model,
                                     std::shared_ptr<Orvik::Core::Platform::Interfaces::IAnalytics> analytics,
                                     std::shared_ptr<Orvik::Core::Platform::Interfaces::IAds> ads) {
    m_gdprLinksSettings = std::move(links);
    m_gdprModel = std::move(model);
    m_analytics = std::move(analytics);
    m_ads = std::move(ads);
}

void GdprController::Initialize() {
    // Drops earlier subscriptions first, so a second Initialize does not make each change arrive
    // twice.
    Dispose();
    if (!m_gdprModel) {
        engine::Log::Error("GdprController: no consent model is bound; the choices are not passed on");
        return;
    }
    // A player who accepted before gets the stored choices applied here at once.
    subscriptions_.push_back(
        m_gdprModel->AddPrivacyPolicyAccepted([this](bool ads, bool analytics) { OnPrivacyPolicyAccepted(ads, analytics); }));
    subscriptions_.push_back(
        m_gdprModel->ShareAdvertisementDataChanged.Subscribe([this](bool accept) { OnShareAdvertisementDataChanged(accept); }));
    subscriptions_.push_back(
        m_gdprModel->ShareAnalyticsDataChanged.Subscribe([this](bool accept) { OnShareAnalyticsDataChanged(accept); }));
}

void GdprController::Dispose() { subscriptions_.clear(); }

// Ads and analytics get their status before PrivacyPolicyAccepted is raised, so its listeners run
// with consent already applied.
void GdprController::OnPrivacyPolicyAccepted(bool ads, bool analytics) {
    OnShareAdvertisementDataChanged(ads);
    OnShareAnalyticsDataChanged(analytics);
    PrivacyPolicyAccepted.Raise();
}

void GdprController::OnShareAdvertisementDataChanged(bool accept) {
    if (m_ads) m_ads->OnShareAdsDataValueSet(accept ? AnalyticsStatus::Enabled : AnalyticsStatus::Disabled);
}

void GdprController::OnShareAnalyticsDataChanged(bool accept) {
    if (m_analytics)
        m_analytics->OnShareAnalyticsDataValueSet(accept ? AnalyticsStatus::Enabled : AnalyticsStatus::Disabled);
}

bool GdprController::SettingsAvailable() const {
    return m_gdprModel && m_gdprModel->DialogShown() && m_gdprModel->AcceptPrivacyPolicy();
}

// Answers true when the dialog has to be shown and false when it does not. The answer may come
// before this method returns, when no request is needed, or later from the reply.
void GdprController::GetGdprState(std::function<void(bool)> answer) {
    // An empty callback is replaced by one that does nothing, so the paths below can call it
    // unchecked.
    if (!answer) answer = [](bool) {};
    if (!m_gdprModel) {
        answer(false);
        return;
    }
    // Both flags are needed: a dialog that was shown but not accepted leads to asking again.
    if (m_gdprModel->DialogShown() && m_gdprModel->AcceptPrivacyPolicy()) {
        answer(false);
        return;
    }
    if (!m_gdprLinksSettings || m_gdprLinksSettings->gdprURL.empty()) {
        // Without a region service nothing tells that the player may go unasked: as when the
        // service does not answer, the player is asked (without waiting for time-outs).
        engine::Log::Warning("GdprController: no consent-region service is configured; the consent dialog is shown");
        m_gdprModel->SetDialogShown(true);
        answer(true);
        return;
    }
    auto request = std::make_shared<Orvik::Modules::Core::IpApi::GeoRequest<Data::GdprData>>(
        m_gdprLinksSettings->RequestTimeoutSeconds(), m_gdprLinksSettings->m_requestTryCount,
        m_gdprLinksSettings->gdprURL, m_gdprLinksSettings->MaxReplyBytes(), "the consent-region service");
    // The reply may arrive after the controller is gone. The weak token is tested before any
    // member is touched, and in that case the answer is not called.
    std::weak_ptr<bool> alive = alive_;
    request->Request([this, alive, answer](const std::optional<Data::GdprData>& data) {
        if (alive.expired()) return;
        if (!data) {
            engine::Log::Warning("GdprController: no answer from the consent-region service; the dialog is shown");
            m_gdprModel->SetDialogShown(true);
            answer(true);
            return;
        }
        // Where no dialog is required, both kinds of sharing are switched on directly. Nothing is
        // written to the model, so this reply does not settle the question for a later call, which
        // asks the service again.
        if (data->DialogType == "none") {
            OnShareAdvertisementDataChanged(true);
            OnShareAnalyticsDataChanged(true);
            answer(false);
            return;
        }
        // The type is stored because EventDialogType later builds the event names from it.
        m_gdprModel->SetDialogType(data->DialogType);
        m_gdprModel->SetDialogShown(true);
        m_gdprModel->MinAge = data->MinAge;
        answer(true);
    });
}

// The choices are stored before the acceptance flag, so that whatever reacts to acceptance can
// find them in place. The event goes out last.
void GdprController::AcceptPrivacyPolicy(bool shareAdvertisementData, bool shareAnalyticsData) {
    if (!m_gdprModel) return;
    m_gdprModel->SetShareAdvertisementData(shareAdvertisementData);
    m_gdprModel->SetShareAnalyticsAndSupportData(shareAnalyticsData);
    m_gdprModel->SetAcceptPrivacyPolicy(true);
    SendAnalyticsEvent(POPUP_ACCEPT);
}

// Passes the choices straight to ads and analytics; the model is not written here.
void GdprController::SetDataChanged(bool shareAdvertisementData, bool shareAnalyticsData) {
    OnShareAdvertisementDataChanged(shareAdvertisementData);
    OnShareAnalyticsDataChanged(shareAnalyticsData);
}

void GdprController::ShowTerms() { SendAnalyticsEvent(POPUP_TERMS); }

void GdprController::OpenedGDPR() { SendAnalyticsEvent(POPUP_SHOW); }

std::string GdprController::EventDialogType() const {
    const std::string stored = m_gdprModel ? m_gdprModel->DialogType() : std::string();
    // Only the two known types are used as event prefixes; an empty or unknown one counts as
    // "gdpr", which keeps the set of event names fixed.
    return stored == "gdpr" || stored == "ccpa" ? stored : "gdpr";
}

void GdprController::SendAnalyticsEvent(const std::string& suffix,
                                        const Orvik::Core::Platform::Analytics::AnalyticsParameters& parameters) {
    if (!m_analytics) return;
    // The name is the dialog type with the suffix joined on. The final false leaves out the
    // default parameters, so the event carries only those given here.
    m_analytics->CustomEvent(EventDialogType() + suffix, parameters, AnalyticsType::Amplitude, false);
}

}  // namespace GDPR

#pragma once

#include "engine/core/Event.h"
#include "framework/analytics/AnalyticsParameters.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Container;
}
namespace Orvik::Core::Platform::Interfaces {
class IAds;
class IAnalytics;
}  // namespace Orvik::Core::Platform::Interfaces

namespace GDPR {

class GdprLinksSettings;
class GdprModel;

// Decides whether the consent dialog must be asked, passes the player's choices on to the ad
// service and the analytics hub, and sends the consent events.
class GdprController {
public:
    static constexpr const char* POPUP_SHOW = "_popup_show";
    static constexpr const char* POPUP_ACCEPT = "_popup_accept";
    static constexpr const char* POPUP_TERMS = "_popup_terms";

    ~GdprController();

    void Inject(engine::Container& container);
    void SetDependencies(std::shared_ptr<GdprLinksSettings> links, std::shared_ptr<GdprModel> model,
                         std::shared_ptr<Orvik::Core::Platform::Interfaces::IAnalytics> analytics,
                         std::shared_ptr<Orvik::Core::Platform::Interfaces::IAds> ads);

    void Initialize();
    void Dispose();

    // Answers (on the main thread, at once or after the region lookup) whether the dialog must
    // be shown.
    void GetGdprState(std::function<void(bool)> answer);

    void AcceptPrivacyPolicy(bool shareAdvertisementData, bool shareAnalyticsData);
    void ShowTerms();
    void OpenedGDPR();
    void SetDataChanged(bool shareAdvertisementData, bool shareAnalyticsData);

    void OnShareAdvertisementDataChanged(bool accept);
    void OnShareAnalyticsDataChanged(bool accept);

    bool SettingsAvailable() const;

    // The dialog type the consent events are named by: the stored one when it is "gdpr" or
    // "ccpa", else "gdpr" (a lookup that failed on a first start stores none).
    std::string EventDialogType() const;
    void SendAnalyticsEvent(const std::string& suffix,
                            const Orvik::Core::Platform::Analytics::AnalyticsParameters& parameters = {});

    engine::Event<> PrivacyPolicyAccepted;

    GdprModel* Model() const { return m_gdprModel.get(); }
    GdprLinksSettings* LinksSettings() const { return m_gdprLinksSettings.get(); }

private:
    void OnPrivacyPolicyAccepted(bool ads, bool analytics);

    std::shared_ptr<GdprLinksSettings> m_gdprLinksSettings;
    std::shared_ptr<GdprModel> m_gdprModel;
    std::shared_ptr<Orvik::Core::Platform::Interfaces::IAnalytics> m_analytics;
    std::shared_ptr<Orvik::Core::Platform::Interfaces::IAds> m_ads;
    std::vector<engine::Subscription> subscriptions_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GDPR

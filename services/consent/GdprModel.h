#pragma once

#include "engine/core/Event.h"
#include "services/consent/IDataStorage.h"

#include <functional>
#include <memory>
#include <string>

namespace GDPR {

// The player's consent choices as stored, and the events that pass them on.
class GdprModel {
public:
    using AcceptedHandler = std::function<void(bool shareAdvertisementData, bool shareAnalyticsData)>;

    explicit GdprModel(std::shared_ptr<IDataStorage> dataStorage);

    const std::string dialogshown = "DialogShown";
    const std::string shareanalyticsandsupportdata = "ShareAnalyticsAndSupportData";
    const std::string shareadvertisementdata = "ShareAdvertisementData";
    const std::string acceptprivacypolicy = "AcceptPrivacyPolicy";
    const std::string firstrun = "FirstRun";
    const std::string dialogtype = "DialogType";

    // Kept in memory only: the minimum age of the player's region from the last reply.
    int MinAge = 0;

    engine::Event<bool> ShareAdvertisementDataChanged;
    engine::Event<bool> ShareAnalyticsDataChanged;

    bool DialogShown() const;
    void SetDialogShown(bool value);
    bool AcceptPrivacyPolicy() const;
    // Stores it, then tells the accepted listeners the two stored choices.
    void SetAcceptPrivacyPolicy(bool value);
    bool ShareAdvertisementData() const;
    void SetShareAdvertisementData(bool value);
    bool ShareAnalyticsAndSupportData() const;
    void SetShareAnalyticsAndSupportData(bool value);
    // These tell the changed listeners first, then store.
    void SetShareAdvertisementDataNotify(bool value);
    void SetShareAnalyticsAndSupportDataNotify(bool value);
    std::string DialogType() const;
    void SetDialogType(const std::string& value);
    // True only the first time it is read on this installation.
    bool FirstRun();

    // A handler added after the policy was accepted is called at once with the stored choices
    // and not kept; otherwise it waits for the acceptance.
    engine::Subscription AddPrivacyPolicyAccepted(AcceptedHandler handler);

private:
    std::shared_ptr<IDataStorage> dataStorage;
    engine::Event<bool, bool> privacyPolicyAccepted;
};

}  // namespace GDPR

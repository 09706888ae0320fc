#pragma once

#include "sdk/mediation/MediationTypes.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace sdk {

// How the mediation stand-in behaves, per ad kind: whether loads succeed, how a shown ad ends
// and what each impression pays. Read from content/Resources/Sdk/MediationSettings.asset; tests
// change the fields while it runs.
struct MediationSettings {
    // How a shown rewarded ad ends.
    enum class RewardedOutcome { Rewarded, ClosedEarly, DisplayFails };

    double initDelaySeconds = 0.2;
    double loadDelaySeconds = 0.5;
    double showSeconds = 1.0;
    bool rewardedLoadFails = false;
    bool interstitialLoadFails = false;
    bool bannerLoadFails = false;
    MediationErrorCode loadError = MediationErrorCode::NoFill;
    RewardedOutcome rewardedOutcome = RewardedOutcome::Rewarded;
    bool interstitialDisplayFails = false;
    MediationErrorCode displayError = MediationErrorCode::AdDisplayFailed;
    // Paid per impression of any kind.
    double revenue = 0.012;
    std::string networkName = "StandInNetwork";
    std::string networkPlacement = "stand_in_placement";
    std::string creativeIdentifier = "stand_in_creative";
    std::string revenuePrecision = "exact";
    // The revenue callback arrives without its ad info, as a broken SDK build might send it.
    bool revenueWithoutAdInfo = false;

    static MediationSettings FromJson(const nlohmann::json& fields, const std::string& source);
    static MediationSettings LoadDefault();
};

}  // namespace sdk

#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace sdk {

// What the mediation SDK tells about one ad.
struct MediationAdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeIdentifier;
    double revenue = 0.0;  // US dollars
    std::string revenuePrecision;
    nlohmann::json waterfallInfo;
};

enum class MediationErrorCode {
    Unspecified,
    NoFill,
    AdLoadFailed,
    AdDisplayFailed,
    NetworkError,
    NetworkTimeout,
    NoNetwork,
    FullscreenAdAlreadyShowing,
    FullscreenAdNotReady,
};

struct MediationErrorInfo {
    MediationErrorCode code = MediationErrorCode::Unspecified;
    std::string message;
};

// The member name of an error code ("NoFill").
std::string ToText(MediationErrorCode code);
// The code of a member name; Unspecified for an unknown one.
MediationErrorCode ParseMediationErrorCode(const std::string& text);

enum class MediationBannerPosition { TopCenter, BottomCenter };

}  // namespace sdk

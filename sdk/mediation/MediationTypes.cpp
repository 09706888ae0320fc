/*
 * Converts error codes to names and back by searching one shared table, so both directions agree.
 */
#include "sdk/mediation/MediationTypes.h"

#include <array>
#include <utility>

namespace sdk {
namespace {

// A new code needs a row here and a larger size. A size above the number of rows would leave a
// null name, which ParseMediationErrorCode would then compare with text.
constexpr std::array<std::pair<MediationErrorCode, const char*>, 9> kNames{{
    {MediationErrorCode::Unspecified, "Unspecified"},
    {MediationErrorCode::NoFill, "NoFill"},
    {MediationErrorCode::AdLoadFailed, "AdLoadFailed"},
    {MediationErrorCode::AdDisplayFailed, "AdDisplayFailed"},
    {MediationErrorCode::NetworkError, "NetworkError"},
    {MediationErrorCode::NetworkTimeout, "NetworkTimeout"},
    {MediationErrorCode::NoNetwork, "NoNetwork"},
    {MediationErrorCode::FullscreenAdAlreadyShowing, "FullscreenAdAlreadyShowing"},
    {MediationErrorCode::FullscreenAdNotReady, "FullscreenAdNotReady"},
}};

}  // namespace

std::string ToText(MediationErrorCode code) {
    for (const auto& [value, name] : kNames)
        if (value == code) return name;
    // Reached for a value without a row, such as one cast from an integer.
    return "Unspecified";
}

MediationErrorCode ParseMediationErrorCode(const std::string& text) {
    for (const auto& [value, name] : kNames)
        if (text == name) return value;
    return MediationErrorCode::Unspecified;
}

}  // namespace sdk

#pragma once

#include "services/firebase/AffectedParameter.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// The record written to the log about remote values that were replaced.
struct RemoteConfigIssue {
    std::string applicationVersion;
    std::vector<AffectedParameter> affectedParameters;

    nlohmann::json ToJson() const;
};

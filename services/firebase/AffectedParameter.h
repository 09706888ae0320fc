#pragma once

#include <string>

// One remote value replaced by a fallback: what came and what was applied.
struct AffectedParameter {
    std::string ParameterName;
    std::string ReceivedValue;
    std::string AppliedValue;
};

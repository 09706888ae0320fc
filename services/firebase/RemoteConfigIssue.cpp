/*
 * Turns a record of replaced remote values into a JSON object; with no affected parameters the
 * array is written empty.
 */
#include "services/firebase/RemoteConfigIssue.h"

nlohmann::json RemoteConfigIssue::ToJson() const {
    nlohmann::json parameters = nlohmann::json::array();
    for (const auto& p : affectedParameters)
        parameters.push_back({{"ParameterName", p.ParameterName}, {"ReceivedValue", p.ReceivedValue}, {"AppliedValue", p.AppliedValue}});
    return {{"applicationVersion", applicationVersion}, {"affectedParameters", parameters}};
}

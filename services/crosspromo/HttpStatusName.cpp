/*
 * Looks a status up in a fixed table and falls back to its decimal digits, so the result is never
 * empty and can go straight into a log line.
 */
#include "services/crosspromo/HttpStatusName.h"

#include <map>

namespace Vantreo::CrossPromo::Data {

std::string HttpStatusName::Of(int status) {
    // Built on the first call and kept for the rest of the run. C++ makes that initialisation
    // thread-safe, and nothing changes the map afterwards.
    static const std::map<int, const char*> kNames = {
        {100, "Continue"}, {101, "SwitchingProtocols"}, {200, "OK"}, {201, "Created"}, {202, "Accepted"},
        {203, "NonAuthoritativeInformation"}, {204, "NoContent"}, {205, "ResetContent"}, {206, "PartialContent"},
        {300, "MultipleChoices"}, {301, "MovedPermanently"}, {302, "Found"}, {303, "SeeOther"}, {304, "NotModified"},
        {305, "UseProxy"}, {307, "TemporaryRedirect"}, {308, "PermanentRedirect"}, {400, "BadRequest"},
        {401, "Unauthorized"}, {402, "PaymentRequired"}, {403, "Forbidden"}, {404, "NotFound"},
        {405, "MethodNotAllowed"}, {406, "NotAcceptable"}, {407, "ProxyAuthenticationRequired"},
        {408, "RequestTimeout"}, {409, "Conflict"}, {410, "Gone"}, {411, "LengthRequired"},
        {412, "PreconditionFailed"}, {413, "RequestEntityTooLarge"}, {414, "RequestUriTooLong"},
        {415, "UnsupportedMediaType"}, {416, "RequestedRangeNotSatisfiable"}, {417, "ExpectationFailed"},
        {426, "UpgradeRequired"}, {429, "TooManyRequests"}, {500, "InternalServerError"}, {501, "NotImplemented"},
        {502, "BadGateway"}, {503, "ServiceUnavailable"}, {504, "GatewayTimeout"}, {505, "HttpVersionNotSupported"},
    };
    if (auto it = kNames.find(status); it != kNames.end()) return it->second;
    // A status outside the table keeps its number: 418 gives "418", and 0 gives "0".
    return std::to_string(status);
}

}  // namespace Vantreo::CrossPromo::Data

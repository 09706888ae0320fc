// The consent-region service's reply.
#include "FuzzInput.h"
#include "services/consent/GdprData.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const nlohmann::json json = nlohmann::json::parse(fuzz::Text(data, size), nullptr, false);
    if (json.is_discarded()) return 0;
    if (auto reply = GDPR::Data::GdprData::FromJson(json)) {
        (void)reply->InCalifornia();
        (void)reply->ToString();
    }
    return 0;
}

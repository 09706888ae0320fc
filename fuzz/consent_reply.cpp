// The consent-region service's reply.
#include "FuzzInput.h"
#include "engine/data/JsonText.h"
#include "services/consent/GdprData.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

// Text that is not JSON, or that FromJson turns down, is a normal outcome and ends the run with 0.
// The accessors run on an accepted reply.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto json = engine::JsonText::Parse(fuzz::Text(data, size), "fuzz input");
    if (!json) return 0;
    if (auto reply = GDPR::Data::GdprData::FromJson(*json)) {
        (void)reply->InCalifornia();
        (void)reply->ToString();
    }
    return 0;
}

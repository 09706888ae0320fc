// The monetization-value reply and its encrypted value. The first byte picks whether the rest is
// a whole reply or only the encrypted text, so both layers are reached directly.
#include "FuzzInput.h"
#include "services/uaevents/MetaValueDecrypter.h"
#include "services/uaevents/ValueRequest.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string rest = fuzz::Text(data + 1, size - 1);
    const std::string password = "fuzzing-password";
    if (data[0] & 1) {
        std::string error;
        (void)CustomPlugins::AdsAndAnalytics::OrvikAds::Monetization::ValueRequest::ReadReply(rest, password, error);
    } else {
        CustomPlugins::AdsAndAnalytics::OrvikAds::Monetization::MetaValueDecrypter decrypter(rest, password);
        (void)decrypter.Succeeded();
    }
    return 0;
}

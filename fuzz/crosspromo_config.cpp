// The cross-promotion configuration, fetched or cached: both are checked by one validation.
#include "FuzzInput.h"
#include "services/crosspromo/CrossPromoConfig.h"
#include "services/crosspromo/CrossPromoStorage.h"

#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built on the first input and reused for later ones. The feature prefix is set before the
    // storage is given the configuration.
    static const auto storage = [] {
        auto config = std::make_shared<Vantreo::CrossPromo::Configuration::CrossPromoConfig>();
        config->SetFeaturePrefix("crosspromo");
        return std::make_unique<Vantreo::CrossPromo::Data::CrossPromoStorage>(config);
    }();
    // A fresh error string for each input, so no message carries over; the verdict itself is
    // ignored.
    std::string error;
    (void)storage->Validate(fuzz::Text(data, size), error);
    return 0;
}

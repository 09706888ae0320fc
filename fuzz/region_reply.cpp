// The country lookup's reply, read as the lookup reads it.
#include "FuzzInput.h"
#include "engine/data/JsonText.h"
#include "framework/geo/GeoData.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

// Input that does not parse, or that FromJson does not accept, ends the run normally with 0. An
// accepted reply also goes through the region test and the text form.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto json = engine::JsonText::Parse(fuzz::Text(data, size), "fuzz input");
    if (!json) return 0;
    if (auto geo = Modules::Core::IpApi::Data::GeoData::FromJson(*json)) {
        (void)geo->InEu();
        (void)geo->ToString();
    }
    return 0;
}

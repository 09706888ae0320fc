#pragma once

#include "engine/data/Asset.h"

#include <string>
#include <string_view>

// Where the game sends the player for help and for rating: the support e-mail address and the
// application's store page (content/Resources/Settings/SupportSettings.asset).
class SupportSettings : public engine::Asset {
public:
    static constexpr const char* kTypeName = "SupportSettings";
    static constexpr const char* kDefaultPath = "Settings/SupportSettings";

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;

    // The shipped settings; null (logged) when missing.
    static const SupportSettings* LoadDefault();
    // Only an http or https address with a host may be opened as the store page.
    static bool IsStorePageAddress(std::string_view url);

    std::string supportEmail;
    std::string storePageUrl;
};

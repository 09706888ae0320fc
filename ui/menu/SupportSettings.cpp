/*
 * Holds the support address and the store page and checks both after loading. A bad value is
 * logged but kept, so code that reads these fields still receives it.
 */
#include "ui/menu/SupportSettings.h"

#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Resources.h"
#include "engine/platform/IUrlOpener.h"

#include <algorithm>
#include <cctype>

void SupportSettings::Fields(engine::FieldVisitor& v) {
    v.Field("supportEmail", supportEmail);
    v.Field("storePageUrl", storePageUrl);
}

void SupportSettings::OnLoaded() {
    // Looks for an "@" and nothing more; an empty address is reported as well.
    if (supportEmail.find('@') == std::string::npos)
        engine::Log::Error("{}: the support address '{}' is not an e-mail address", Name(), supportEmail);
    if (!IsStorePageAddress(storePageUrl))
        engine::Log::Error("{}: the store page '{}' is not an http or https address", Name(), storePageUrl);
}

const SupportSettings* SupportSettings::LoadDefault() { return engine::Resources::Load<SupportSettings>(kDefaultPath); }

bool SupportSettings::IsStorePageAddress(std::string_view url) {
    std::string lower(url.substr(0, std::min<size_t>(url.size(), 8)));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool web = lower.starts_with("https://") || lower.starts_with("http://");
    if (!web) return false;
    const size_t hostStart = url.find("//") + 2;
    const size_t hostEnd = url.find_first_of("/?#", hostStart);
    const std::string_view host = url.substr(hostStart, hostEnd == std::string_view::npos ? std::string_view::npos : hostEnd - hostStart);
    return !host.empty() && engine::IUrlOpener::IsAllowed(url);
}

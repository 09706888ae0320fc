#pragma once

#include "engine/data/Asset.h"

#include <cstddef>
#include <string>
#include <vector>

namespace GDPR {

// Addresses of the consent-region service and the policy pages, the partner lists and the
// dialog texts (content/Resources/Gdpr/GdprLinksSettings.asset). An empty region address
// leaves the consent question unasked: nothing is sent until an address is set.
class GdprLinksSettings : public engine::Asset {
public:
    struct LinkContainer {
        std::string Name;
        std::string Url;
        void Fields(engine::FieldVisitor& v);
    };

    void Fields(engine::FieldVisitor& v) override;

    const std::string& TermsOfUseLink() const { return QuintaroURLs ? TermsOfUseURLQuintaro : TermsOfUseURL; }
    const std::string& PrivacyPolicyLink() const {
        return QuintaroURLs ? PrivacyPolicyURLQuintaro : PrivacyPolicyURL;
    }
    // Each link as <link="Url">Name</link>, followed by a space and a line break.
    static std::string ConvertToText(const std::vector<LinkContainer>& links);
    std::string GetAdsUrlsText() const { return ConvertToText(AdvertisementPartnersURLs); }
    std::string GetSupportUrlsText() const { return ConvertToText(AnalyticsAndSupportPartnersURLs); }

    // The time-out of one try in seconds: m_requestTimeout, unless a finer value was set.
    double RequestTimeoutSeconds() const { return timeoutOverride_ > 0.0 ? timeoutOverride_ : m_requestTimeout; }
    void SetRequestTimeoutSeconds(double seconds) { timeoutOverride_ = seconds; }

    // A region record is a few dozen bytes.
    static constexpr size_t kDefaultMaxReplyBytes = 4 * 1024;
    // The longest region reply read, in bytes; a longer one is a failed try.
    size_t MaxReplyBytes() const { return m_maxReplyBytes > 0 ? static_cast<size_t>(m_maxReplyBytes) : kDefaultMaxReplyBytes; }

    std::string gdprURL;
    int m_requestTimeout = 3;
    int m_requestTryCount = 3;
    int m_maxReplyBytes = static_cast<int>(kDefaultMaxReplyBytes);
    std::string TermsOfUseURL;
    std::string PrivacyPolicyURL;
    std::string TermsOfUseURLQuintaro;
    std::string PrivacyPolicyURLQuintaro;
    bool QuintaroURLs = false;
    std::vector<LinkContainer> AdvertisementPartnersURLs;
    std::vector<LinkContainer> AnalyticsAndSupportPartnersURLs;
    std::string ExplanationText;
    std::string PrivacyPolicyDescription;

private:
    double timeoutOverride_ = 0.0;
};

}  // namespace GDPR

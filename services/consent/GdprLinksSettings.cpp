/*
 * Hands the consent settings to the field visitor under fixed names and turns a partner list into
 * link text for display.
 */
#include "services/consent/GdprLinksSettings.h"

#include "engine/data/FieldVisitor.h"

namespace GDPR {

void GdprLinksSettings::LinkContainer::Fields(engine::FieldVisitor& v) {
    v.Field("Name", Name);
    v.Field("Url", Url);
}

void GdprLinksSettings::Fields(engine::FieldVisitor& v) {
    v.Field("gdprURL", gdprURL);
    v.Field("m_requestTimeout", m_requestTimeout);
    v.Field("m_requestTryCount", m_requestTryCount);
    // Zero or a negative number makes MaxReplyBytes fall back to 4096 bytes; 2048 is used as it
    // stands.
    v.Field("m_maxReplyBytes", m_maxReplyBytes);
    v.Field("TermsOfUseURL", TermsOfUseURL);
    v.Field("PrivacyPolicyURL", PrivacyPolicyURL);
    v.Field("TermsOfUseURLQuintaro", TermsOfUseURLQuintaro);
    v.Field("PrivacyPolicyURLQuintaro", PrivacyPolicyURLQuintaro);
    v.Field("QuintaroURLs", QuintaroURLs);
    v.Field("AdvertisementPartnersURLs", AdvertisementPartnersURLs);
    v.Field("AnalyticsAndSupportPartnersURLs", AnalyticsAndSupportPartnersURLs);
    v.Field("ExplanationText", ExplanationText);
    v.Field("PrivacyPolicyDescription", PrivacyPolicyDescription);
}

// Keeps the order of the list and ends every entry, the last included, with a line break: two
// partners give two lines, an empty list an empty text.
std::string GdprLinksSettings::ConvertToText(const std::vector<LinkContainer>& links) {
    std::string text;
    for (const auto& link : links) text += "<link=\"" + link.Url + "\">" + link.Name + "</link> \n";
    return text;
}

}  // namespace GDPR

/*
 * Hands the window's references to the field visitor, each under a string equal to its member's
 * name. Renaming a member does not change its string, so the two have to be kept in step by hand.
 */
#include "services/consent/PrivacySettingsWindowView.h"

#include "engine/data/FieldVisitor.h"

namespace GDPR {

void PrivacySettingsWindowView::Fields(engine::FieldVisitor& v) {
    v.Field("confirmationScreen", confirmationScreen);
    v.Field("shareAdvertisementDataToggle", shareAdvertisementDataToggle);
    v.Field("shareAnalyticsAndSupportDataToggle", shareAnalyticsAndSupportDataToggle);
    v.Field("adsPartnersLinks", adsPartnersLinks);
    v.Field("analyticsPartnersLinks", analyticsPartnersLinks);
    v.Field("saveMyChoicesButton", saveMyChoicesButton);
    v.Field("backToSettingsButton", backToSettingsButton);
    v.Field("backToChoicesButton", backToChoicesButton);
    v.Field("confirmChangesButton", confirmChangesButton);
}

}  // namespace GDPR

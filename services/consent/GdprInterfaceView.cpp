/*
 * Pairs the dialog's widget references with the names the field visitor knows them by, and closes
 * the dialog on request.
 */
#include "services/consent/GdprInterfaceView.h"

#include "engine/core/Lifecycle.h"
#include "engine/data/FieldVisitor.h"

namespace GDPR {

void GdprInterfaceView::Fields(engine::FieldVisitor& v) {
    v.Field("acceptPrivacyPolicy", acceptPrivacyPolicy);
    v.Field("confirmButton", confirmButton);
    v.Field("learnMoreButton", learnMoreButton);
    v.Field("openTermsOfUse", openTermsOfUse);
    v.Field("openPrivacyPolicy", openPrivacyPolicy);
    v.Field("checkMarks", checkMarks);
    v.Field("welcomeText", welcomeText);
    v.Field("explanationText", explanationText);
    v.Field("privacyPolicyText", privacyPolicyText);
}

// Destroys the whole game object, not just this component, so the widgets under it go too.
void GdprInterfaceView::Destroy() { engine::Lifecycle::Destroy(GetGameObject()); }

}  // namespace GDPR

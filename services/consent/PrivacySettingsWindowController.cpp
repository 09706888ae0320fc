/*
 * Carries the sharing choices between the model and the window's toggles. Initialize subscribes
 * the buttons and fills the texts; Show refreshes the toggles whenever the window opens. Saving
 * goes straight to Apply when both toggles are on and otherwise through the confirmation screen,
 * whose confirm button calls Apply. The model changes only in Apply, so closing the window by
 * another way drops the edits.
 */
#include "services/consent/PrivacySettingsWindowController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/analytics/AnalyticsType.h"
#include "framework/analytics/IAnalytics.h"
#include "services/consent/GdprController.h"
#include "services/consent/GdprLinksSettings.h"
#include "services/consent/GdprModel.h"
#include "services/consent/PrivacySettingsWindowView.h"

namespace GDPR {

// Meant to run once: a second call would add a second set of subscriptions, and one click would
// then run its action twice.
void PrivacySettingsWindowController::Initialize() {
    PrivacySettingsWindowView* view = data_.View.Get();
    if (!view) return;
    auto wire = [this](const engine::Ref<engine::ui::Button>& button, void (PrivacySettingsWindowController::*action)()) {
        // The handler captures this, so the controller must stay at the same address while the
        // subscription is live. An unset button is skipped.
        if (button) subscriptions_.push_back(button->OnClick.Subscribe([this, action] { (this->*action)(); }));
    };
    wire(view->saveMyChoicesButton, &PrivacySettingsWindowController::SaveMyChoices);
    wire(view->backToSettingsButton, &PrivacySettingsWindowController::Close);
    wire(view->confirmChangesButton, &PrivacySettingsWindowController::ConfirmChanges);
    if (view->backToChoicesButton)
        subscriptions_.push_back(view->backToChoicesButton->OnClick.Subscribe([this] { ShowConfirmation(false); }));
    if (data_.GdprLinksSettings) {
        if (view->adsPartnersLinks) view->adsPartnersLinks->SetText(data_.GdprLinksSettings->GetAdsUrlsText());
        if (view->analyticsPartnersLinks)
            view->analyticsPartnersLinks->SetText(data_.GdprLinksSettings->GetSupportUrlsText());
    }
    SetToggles();
}

void PrivacySettingsWindowController::Show() {
    PrivacySettingsWindowView* view = data_.View.Get();
    if (!view) return;
    engine::GameObject& object = view->GetGameObject();
    object.SetActive(true);
    if (engine::Transform* canvas = data_.MainCanvas.Get()) {
        // Reparenting comes first, because the sibling order set next is the order under the new
        // parent.
        object.GetTransform().SetParent(canvas, false);
        object.GetTransform().SetAsLastSibling();
    }
    // Overwrites toggles that were changed but not saved before the last close.
    SetToggles();
}

void PrivacySettingsWindowController::Close() {
    if (PrivacySettingsWindowView* view = data_.View.Get()) view->GetGameObject().SetActive(false);
}

void PrivacySettingsWindowController::SetToggles() {
    PrivacySettingsWindowView* view = data_.View.Get();
    if (!view || !data_.GdprModel) return;
    if (view->shareAdvertisementDataToggle)
        view->shareAdvertisementDataToggle->SetIsOn(data_.GdprModel->ShareAdvertisementData());
    if (view->shareAnalyticsAndSupportDataToggle)
        view->shareAnalyticsAndSupportDataToggle->SetIsOn(data_.GdprModel->ShareAnalyticsAndSupportData());
}

void PrivacySettingsWindowController::ShowConfirmation(bool show) {
    PrivacySettingsWindowView* view = data_.View.Get();
    if (view && view->confirmationScreen) view->confirmationScreen->SetActive(show);
}

void PrivacySettingsWindowController::SaveMyChoices() {
    PrivacySettingsWindowView* view = data_.View.Get();
    if (!view) return;
    // A missing toggle counts as off, here and in Apply.
    const bool ads = view->shareAdvertisementDataToggle && view->shareAdvertisementDataToggle->IsOn();
    const bool analytics = view->shareAnalyticsAndSupportDataToggle && view->shareAnalyticsAndSupportDataToggle->IsOn();
    // With ads on and analytics off, nothing is stored yet: the confirmation screen opens and the
    // window stays up.
    if (ads && analytics) {
        Apply();
        Close();
        return;
    }
    ShowConfirmation(true);
}

void PrivacySettingsWindowController::ConfirmChanges() {
    Apply();
    // Show does not reset this screen, so it is hidden here to let the window reopen on the
    // choices.
    ShowConfirmation(false);
    Close();
}

// Reads the toggles again instead of taking values from the caller, so both save paths share it.
// Without a view or a model nothing is stored or reported.
void PrivacySettingsWindowController::Apply() {
    PrivacySettingsWindowView* view = data_.View.Get();
    GdprModel* model = data_.GdprModel;
    if (!view || !model) return;
    const bool ads = view->shareAdvertisementDataToggle && view->shareAdvertisementDataToggle->IsOn();
    const bool analytics = view->shareAnalyticsAndSupportDataToggle && view->shareAnalyticsAndSupportDataToggle->IsOn();
    model->SetShareAdvertisementDataNotify(ads);
    model->SetShareAnalyticsAndSupportDataNotify(analytics);
    // The choices are already stored at this point; a missing sink costs only the event.
    if (!data_.Analitics) return;
    Orvik::Core::Platform::Analytics::AnalyticsParameters parameters;
    parameters["source"] = "settings";
    // Reports what the model holds after the setters ran, not the toggle values read above.
    parameters["advertising"] = model->ShareAdvertisementData() ? "on" : "off";
    parameters["analytics"] = model->ShareAnalyticsAndSupportData() ? "on" : "off";
    // A dialog type of "gdpr", also the fallback without a controller, gives the event
    // "gdpr_settings_saved".
    const std::string type = data_.Controller ? data_.Controller->EventDialogType() : std::string("gdpr");
    data_.Analitics->CustomEvent(type + "_settings_saved", parameters,
                                 Orvik::Core::Platform::Analytics::AnalyticsType::Amplitude, false);
}

}  // namespace GDPR

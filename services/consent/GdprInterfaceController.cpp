/*
 * Connects the widgets of the consent dialog to the controller and the link settings, fills in the
 * texts and then reports the dialog as opened. A widget, the settings or the controller may be
 * missing, and only the part that needs it is left out. The dialog ends in Confirm, which passes
 * the acceptance to the controller and destroys the view.
 */
#include "services/consent/GdprInterfaceController.h"

#include "engine/platform/Application.h"
#include "services/consent/GdprController.h"
#include "services/consent/GdprInterfaceView.h"
#include "services/consent/GdprLinksSettings.h"

namespace GDPR {
namespace {

// Searching goes on behind the inserted text, so a replacement that itself contains `what` is not
// replaced again. With "<age>" and "16", "over <age> years" becomes "over 16 years". `what` must
// not be empty, since an empty text is found at every position.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    size_t at = 0;
    while ((at = text.find(what, at)) != std::string::npos) {
        text.replace(at, what.size(), with);
        at += with.size();
    }
    return text;
}

}  // namespace

// Meant to run once for a view: each call adds another set of subscriptions and lengthens the
// welcome text again.
void GdprInterfaceController::Initialize(const std::string& minAge) {
    GdprInterfaceView* view = data_.View.Get();
    if (!view) return;
    if (view->acceptPrivacyPolicy && view->confirmButton) {
        engine::Ref<engine::ui::Button> confirm = view->confirmButton;
        // The button is looked up through its Ref at each change, so a change that arrives when it
        // is gone does nothing.
        subscriptions_.push_back(view->acceptPrivacyPolicy->onValueChanged.Subscribe([confirm](bool value) {
            if (auto* button = confirm.Get()) button->SetInteractable(value);
        }));
        // The subscription reports later changes only, so the switch's starting state is copied to
        // the button here.
        confirm->SetInteractable(view->acceptPrivacyPolicy->IsOn());
    }
    if (view->confirmButton) subscriptions_.push_back(view->confirmButton->OnClick.Subscribe([this] { Confirm(); }));
    GdprLinksSettings* links = data_.GdprLinksSettings;
    GdprController* controller = data_.GdprController;
    if (view->openTermsOfUse) {
        subscriptions_.push_back(view->openTermsOfUse->OnClick.Subscribe([links, controller] {
            if (links) engine::Application::OpenURL(links->TermsOfUseLink());
            if (controller) controller->ShowTerms();
        }));
    }
    auto openPolicy = [links] {
        if (links) engine::Application::OpenURL(links->PrivacyPolicyLink());
    };
    if (view->openPrivacyPolicy) subscriptions_.push_back(view->openPrivacyPolicy->OnClick.Subscribe(openPolicy));
    if (view->learnMoreButton) subscriptions_.push_back(view->learnMoreButton->OnClick.Subscribe(openPolicy));

    if (view->welcomeText) {
        view->welcomeText->SetText(view->welcomeText->GetText() + "\n<color=#4CD964><size=80>" +
                                   engine::Application::ProductName() + "</size></color>");
    }
    if (links) {
        if (view->explanationText) view->explanationText->SetText(links->ExplanationText);
        if (view->privacyPolicyText)
            view->privacyPolicyText->SetText(ReplaceAll(links->PrivacyPolicyDescription, "<age>", minAge));
    }
    if (controller) controller->OpenedGDPR();
}

void GdprInterfaceController::Confirm() {
    GdprInterfaceView* view = data_.View.Get();
    // A second click in the same frame, before the view is gone, accepts nothing twice.
    if (!view || view->GetGameObject().IsDestroyRequested()) return;
    // The acceptance goes out before the view is destroyed; without a controller the dialog still
    // closes.
    if (data_.GdprController) data_.GdprController->AcceptPrivacyPolicy(true, true);
    view->Destroy();
}

}  // namespace GDPR

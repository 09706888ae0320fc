/*
 * Declares the controller that links the stored sharing choices to the window's view. Everything
 * it works on comes in through Data at construction, and Initialize must run before the buttons
 * respond.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

#include <memory>
#include <vector>

namespace engine {
class Transform;
}
namespace Orvik::Core::Platform::Interfaces {
class IAnalytics;
}

namespace GDPR {

class GdprController;
class GdprLinksSettings;
class GdprModel;
class PrivacySettingsWindowView;

// The privacy-settings window: shows the stored choices and applies changed ones.
class PrivacySettingsWindowController {
public:
    // The plain pointers are not owned and must outlive the controller; each may be null, and the
    // step that needs it is then skipped or uses a fallback.
    struct Data {
        ::GDPR::GdprModel* GdprModel = nullptr;
        ::GDPR::GdprLinksSettings* GdprLinksSettings = nullptr;
        engine::Ref<engine::Transform> MainCanvas;
        engine::Ref<PrivacySettingsWindowView> View;
        std::shared_ptr<Orvik::Core::Platform::Interfaces::IAnalytics> Analitics;
        // Names the settings event by the dialog type.
        GdprController* Controller = nullptr;
    };

    explicit PrivacySettingsWindowController(Data data) : data_(std::move(data)) {}

    void Initialize();
    void Show();
    void Close();

private:
    void SetToggles();
    void SaveMyChoices();
    void ConfirmChanges();
    void Apply();
    void ShowConfirmation(bool show);

    Data data_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace GDPR

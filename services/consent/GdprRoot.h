#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/data/ResourceRef.h"
#include "services/consent/GdprController.h"
#include "services/consent/OfflineCountryLimitations.h"

#include <functional>
#include <memory>
#include <string>

namespace Orvik::Core::Platform::Interfaces {
class IAnalytics;
}

namespace GDPR {

class GdprInterfaceController;
class GdprInterfaceView;
class GdprLinksSettings;
class GdprModel;
class PrivacySettingsWindowController;
class PrivacySettingsWindowView;

// Holds the consent module for the whole run: its canvas, the controller, the dialog when it
// is asked and the privacy-settings window.
class GdprRoot : public engine::Component {
public:
    ~GdprRoot() override;

    static GdprRoot* Instance() { return s_instance.Get(); }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

    // Answers whether the dialog is shown; when it is, it has been put on the canvas.
    void CheckGdpr(std::function<void(bool)> answer);
    // Opens the consent dialog; false (logged) when it could not be made.
    bool ShowConsentDialog();
    void ShowPrivacySettings();
    void StartAsync(engine::Routine routine) { StartRoutine(std::move(routine)); }

    GdprController* Controller() const { return gdprController.get(); }
    GdprInterfaceView* DialogView() const;
    PrivacySettingsWindowView* SettingsView() const;

    engine::ResourceRef<OfflineCountryLimitations> offlineCountryLimitations;
    std::string gdprInterfaceViewReference;
    std::string privacySettingsWindowViewReference;
    std::string ownCanvasRef;
    std::string eventSystemRef;

private:
    static inline engine::Ref<GdprRoot> s_instance;

    std::shared_ptr<GdprModel> gdprModel;
    std::shared_ptr<GdprLinksSettings> gdprLinksSettings;
    engine::Container* Container = nullptr;
    std::shared_ptr<Orvik::Core::Platform::Interfaces::IAnalytics> Analytics;

    engine::Ref<engine::GameObject> canvas;
    engine::Ref<PrivacySettingsWindowView> privacySettingView;
    engine::Ref<GdprInterfaceView> dialogView_;
    // The event system made for the dialog, when the scene had none; it leaves once the player
    // has answered, so that it never takes input the game's own event system is locked from.
    engine::Ref<engine::GameObject> dialogEventSystem_;
    engine::Subscription acceptedSubscription_;
    std::shared_ptr<GdprController> gdprController;
    std::shared_ptr<GdprInterfaceController> gdprInterfaceController;
    std::shared_ptr<PrivacySettingsWindowController> privacySettingsWindowController;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GDPR

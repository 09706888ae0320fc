/*
 * Keeps a single consent root, makes its canvas and controller in Awake, and puts the dialog or
 * the settings window on that canvas when asked. Inject has to come before Awake, which needs the
 * container for the canvas and for the controller. A consent check goes to the controller first
 * and opens the dialog only if the controller says so. The acceptance comes back as the
 * controller's event, which removes the event system made for the dialog.
 */
#include "services/consent/GdprRoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/di/Container.h"
#include "engine/ui/EventSystem.h"
#include "framework/analytics/IAnalytics.h"
#include "services/consent/GdprInterfaceController.h"
#include "services/consent/GdprInterfaceView.h"
#include "services/consent/GdprLinksSettings.h"
#include "services/consent/GdprModel.h"
#include "services/consent/PrivacySettingsWindowController.h"
#include "services/consent/PrivacySettingsWindowView.h"

namespace GDPR {

GdprRoot::~GdprRoot() = default;

void GdprRoot::Fields(engine::FieldVisitor& v) {
    v.Field("offlineCountryLimitations", offlineCountryLimitations);
    v.Field("gdprInterfaceViewReference", gdprInterfaceViewReference);
    v.Field("privacySettingsWindowViewReference", privacySettingsWindowViewReference);
    v.Field("ownCanvasRef", ownCanvasRef);
    v.Field("eventSystemRef", eventSystemRef);
}

void GdprRoot::Inject(engine::Container& container) {
    Container = &container;
    // The model may be missing; the dialog then takes 0 as the minimum age.
    gdprModel = container.TryResolve<GdprModel>();
    gdprLinksSettings = container.TryResolve<GdprLinksSettings>();
    Analytics = container.TryResolve<Orvik::Core::Platform::Interfaces::IAnalytics>();
}

void GdprRoot::Awake() {
    // A second root destroys its own object and returns before it has a canvas or a controller.
    // That is why CheckGdpr and OnDestroy test gdprController for null.
    if (GdprRoot* existing = s_instance.Get(); existing && existing != this) {
        engine::Lifecycle::Destroy(GetGameObject());
        return;
    }
    s_instance = engine::Ref<GdprRoot>(this);
    if (!ownCanvasRef.empty() && Container) {
        if (engine::GameObject* made = Container->InstantiateTemplate(ownCanvasRef, &GetTransform()))
            canvas = engine::Ref<engine::GameObject>(made);
    }
    // Awake goes on without a canvas, so the controller can still be asked; ShowConsentDialog then
    // logs and returns false.
    if (!canvas) engine::Log::Error("GdprRoot: no consent canvas ('{}'); the dialog cannot be shown", ownCanvasRef);
    gdprController = std::make_shared<GdprController>();
    if (Container) gdprController->Inject(*Container);
    gdprController->Initialize();
    acceptedSubscription_ = gdprController->PrivacyPolicyAccepted.Subscribe([this] {
        // Get() gives null when no event system was made for the dialog, and the scene's own one
        // is left alone.
        if (engine::GameObject* events = dialogEventSystem_.Get()) engine::Lifecycle::Destroy(*events);
        dialogEventSystem_.Reset();
    });
    // A root under a parent lives as long as that parent, so only one without a parent is kept
    // across scene loads here.
    if (!GetTransform().Parent()) engine::SceneManager::DontDestroyOnLoad(GetGameObject());
}

void GdprRoot::OnDestroy() {
    if (gdprController) gdprController->Dispose();
}

GdprInterfaceView* GdprRoot::DialogView() const { return dialogView_.Get(); }
PrivacySettingsWindowView* GdprRoot::SettingsView() const { return privacySettingView.Get(); }

void GdprRoot::CheckGdpr(std::function<void(bool)> answer) {
    // Calling an empty std::function throws, so a missing answer is replaced by one that does
    // nothing.
    if (!answer) answer = [](bool) {};
    if (!gdprController) {
        answer(false);
        return;
    }
    // The answer may arrive after a region lookup, when this root is already gone. The token
    // expires with the root and is tested before any member is touched; in that case `answer` is
    // not called.
    std::weak_ptr<bool> alive = alive_;
    gdprController->GetGdprState([this, alive, answer](bool state) {
        if (alive.expired()) return;
        // The dialog is opened only when `state` is true. If it is needed but cannot be made, the
        // caller hears false and does not wait for a click that cannot come; otherwise it hears
        // true with the dialog already on the canvas.
        if (state && !ShowConsentDialog()) {
            answer(false);
            return;
        }
        answer(state);
    });
}

bool GdprRoot::ShowConsentDialog() {
    // The dialog needs an event system to be clicked; the scene may not bring one.
    if (!engine::ui::EventSystem::Current() && !eventSystemRef.empty() && Container)
        dialogEventSystem_ = engine::Ref<engine::GameObject>(Container->InstantiateTemplate(eventSystemRef, &GetTransform()));
    GdprInterfaceView* view = nullptr;
    if (canvas && Container) {
        if (engine::GameObject* made = Container->InstantiateTemplate(gdprInterfaceViewReference, &canvas->GetTransform()))
            view = made->GetComponent<GdprInterfaceView>();
    }
    if (!view) {
        // Nothing could ask the player; the step would wait for ever.
        engine::Log::Error("GdprRoot: the consent dialog ('{}') could not be shown; consent stays undecided",
                           gdprInterfaceViewReference);
        return false;
    }
    // Held as a Ref because confirming destroys the view while this root lives on.
    dialogView_ = engine::Ref<GdprInterfaceView>(view);
    gdprInterfaceController = std::make_shared<GdprInterfaceController>(
        GdprInterfaceController::Data{dialogView_, gdprController.get(), gdprLinksSettings.get()});
    const OfflineCountryLimitations* limitations = offlineCountryLimitations.Get();
    // Read only now because the model keeps the age in memory and takes it from the last region
    // reply.
    const int minAge = gdprModel ? gdprModel->MinAge : 0;
    // Without the limitations asset the plain digits are used, so 16 becomes "16".
    gdprInterfaceController->Initialize(limitations ? limitations->GetWordFromAge(minAge) : std::to_string(minAge));
    return true;
}

void GdprRoot::ShowPrivacySettings() {
    // The window is made on the first call and shown again on later ones. A failed attempt leaves
    // the controller null, so the next call tries anew.
    if (!privacySettingsWindowController) {
        PrivacySettingsWindowView* view = nullptr;
        if (canvas && Container) {
            if (engine::GameObject* made =
                    Container->InstantiateTemplate(privacySettingsWindowViewReference, &canvas->GetTransform()))
                view = made->GetComponent<PrivacySettingsWindowView>();
        }
        if (!view) {
            engine::Log::Error("GdprRoot: the privacy-settings window ('{}') could not be made",
                               privacySettingsWindowViewReference);
            return;
        }
        privacySettingView = engine::Ref<PrivacySettingsWindowView>(view);
        PrivacySettingsWindowController::Data data;
        data.GdprModel = gdprModel.get();
        data.GdprLinksSettings = gdprLinksSettings.get();
        // The canvas can be dereferenced here, since a view exists only if the check above found a
        // canvas.
        data.MainCanvas = engine::Ref<engine::Transform>(&canvas->GetTransform());
        data.View = privacySettingView;
        data.Analitics = Analytics;
        data.Controller = gdprController.get();
        privacySettingsWindowController = std::make_shared<PrivacySettingsWindowController>(std::move(data));
        privacySettingsWindowController->Initialize();
    }
    privacySettingsWindowController->Show();
}

}  // namespace GDPR

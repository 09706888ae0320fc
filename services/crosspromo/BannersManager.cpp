/*
 * Creates the cross-promotion installer and applies it to the views of two screen slots. A view
 * handed over before Init is only stored, and Init installs it; one handed over later is installed
 * at once. Showing or hiding an empty slot does nothing.
 */
#include "services/crosspromo/BannersManager.h"

#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "services/crosspromo/CrossPromoView.h"
#include "services/crosspromo/ZestorunCrossPromoInstaller.h"

namespace Managers {

using VantreoCommon::CrossPromo::ZestorunCrossPromoInstaller;

void BannersManager::Fields(engine::FieldVisitor& v) {
    v.Field("crossPromoRestartScreenView", crossPromoRestartScreenView);
    v.Field("crossPromoMainScreenView", crossPromoMainScreenView);
}

void BannersManager::Awake() { instance = this; }

void BannersManager::OnDestroy() {
    // Leaves the entry alone if another manager has registered since.
    if (instance.Get() == this) instance = nullptr;
}

void BannersManager::Init() {
    auto installer = ZestorunCrossPromoInstaller::CreateInstance();
    // Injection comes between creation and InitInstance, so that the installer has its
    // dependencies when it is initialised. Without a container this step is skipped.
    if (m_container) m_container->Inject(*installer);
    ZestorunCrossPromoInstaller::InitInstance();
    initialized_ = true;
    Install(crossPromoMainScreenView, "main screen");
    Install(crossPromoRestartScreenView, "restart screen");
}

// An empty slot is no failure: its screen may be made later and deliver the view through a setter.
void BannersManager::Install(engine::Ref<Vantreo::CrossPromo::CrossPromoView>& view, const char* slot) {
    if (!view) {
        engine::Log::Warning("BannersManager: the {} has no cross-promotion view yet", slot);
        return;
    }
    ZestorunCrossPromoInstaller::Instance().Install(*view);
}

void BannersManager::SetMainScreenView(Vantreo::CrossPromo::CrossPromoView* view) {
    crossPromoMainScreenView = view;
    // Null empties the slot; after Init it also logs the missing-view warning.
    if (initialized_) Install(crossPromoMainScreenView, "main screen");
}

void BannersManager::SetRestartScreenView(Vantreo::CrossPromo::CrossPromoView* view) {
    crossPromoRestartScreenView = view;
    if (initialized_) Install(crossPromoRestartScreenView, "restart screen");
}

void BannersManager::ShowMainScreenBanner() {
    if (auto* view = crossPromoMainScreenView.Get()) view->Show();
}

void BannersManager::ShowRestartScreenBanner() {
    if (auto* view = crossPromoRestartScreenView.Get()) view->Show();
}

void BannersManager::HideMainScreenBanner() {
    if (auto* view = crossPromoMainScreenView.Get()) view->Hide();
}

void BannersManager::HideRestartScreenBanner() {
    if (auto* view = crossPromoRestartScreenView.Get()) view->Hide();
}

}  // namespace Managers

/*
 * Turns the stored consent into two startup statuses, one for analytics and one for the ad
 * service, and binds them with the objects that run the consent dialog. The statuses are worked
 * out from the model, so the model is made first, on top of its storage, and the same model is
 * then bound for the others to share.
 */
#include "services/consent/GdprInstaller.h"

#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/di/ConcreteBinder.h"
#include "engine/di/Container.h"
#include "framework/analytics/AnalyticsStatus.h"
#include "framework/commands/IWaiter.h"
#include "services/consent/GdprModel.h"
#include "services/consent/GdprRoot.h"
#include "services/consent/GdprWaiter.h"
#include "services/consent/PlayerPrefsDataStorage.h"

namespace GDPR {

using Orvik::Core::Platform::Analytics::AnalyticsStatus;

void GdprInstaller::Fields(engine::FieldVisitor& v) {
    v.Field("m_gdprRootPrefab", m_gdprRootPrefab);
    v.Field("m_gdprLinksSettings", m_gdprLinksSettings);
}

void GdprInstaller::InstallBindings(engine::Container& container) {
    auto model = std::make_shared<GdprModel>(std::make_shared<PlayerPrefsDataStorage>());
    AnalyticsStatus analytics = AnalyticsStatus::Awaiting;
    AnalyticsStatus ads = AnalyticsStatus::Awaiting;
    // A stored share choice counts only when the dialog has been shown and the policy accepted;
    // otherwise both statuses stay Awaiting. With both true, analytics sharing on and ad sharing
    // off, the unnamed status is Enabled and the "Ads" one Disabled.
    if (model->DialogShown() && model->AcceptPrivacyPolicy()) {
        analytics = model->ShareAnalyticsAndSupportData() ? AnalyticsStatus::Enabled : AnalyticsStatus::Disabled;
        ads = model->ShareAdvertisementData() ? AnalyticsStatus::Enabled : AnalyticsStatus::Disabled;
    }
    container.Rebind<AnalyticsStatus>().FromInstance(std::make_shared<AnalyticsStatus>(analytics)).AsSingle();
    // Clears an earlier binding under this id, so that the next line sets the one in force, as
    // Rebind does for the unnamed status.
    container.Unbind<AnalyticsStatus>(kAdsStatusId);
    container.Bind<AnalyticsStatus>().FromInstance(std::make_shared<AnalyticsStatus>(ads)).AsSingle().WithId(kAdsStatusId);
    container.BindInstance(model);
    if (GdprLinksSettings* links = m_gdprLinksSettings.Get()) {
        container.BindInstance(links);
        container.QueueForInject(*links);
    } else {
        engine::Log::Error("GdprInstaller: no GdprLinksSettings ('{}'); the consent dialog is shown without a region lookup",
                           m_gdprLinksSettings.Path());
    }
    container.Bind<GdprRoot>().FromComponentInNewTemplate(m_gdprRootPrefab).AsSingle().NonLazy();
    container.Bind<Orvik::Core::Platform::Interfaces::IWaiter, Orvik::Core::GdprWaiter>().AsSingle();
}

}  // namespace GDPR

#include "services/uaevents/UAEventsWaiter.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "services/uaevents/UAEventsController.h"

namespace Orvik::OrvikAds {

void UAEventsWaiter::Inject(engine::Container& container) {
    AbstractWaiter::Inject(container);
    m_uaEventsController = container.TryResolve<CustomPlugins::AdsAndAnalytics::OrvikAds::UAEventsController>();
}

void UAEventsWaiter::Execute() {
    if (m_uaEventsController) m_uaEventsController->Init();
    else engine::Log::Error("UAEventsWaiter: no user-acquisition controller is bound");
    Complete(true);
}

}  // namespace Orvik::OrvikAds

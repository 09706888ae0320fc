/*
 * Runs the permission question as a loading step: Execute registers a check on the frame update,
 * then has the controller ask.
 */
#include "services/tracking/IdfaWaiter.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/di/Container.h"
#include "services/tracking/IdfaController.h"

namespace IDFA::Scripts::Waiters {

void IdfaWaiter::Inject(engine::Container& container) {
    AbstractWaiter::Inject(container);
    m_idfaController = container.TryResolve<IDFA::Core::IdfaController>();
}

void IdfaWaiter::Execute() {
    if (!m_idfaController) {
        engine::Log::Error("IdfaWaiter: no tracking-permission controller is bound");
        // The step still calls Complete, so a missing controller does not leave it unfinished.
        Complete(true);
        return;
    }
    std::weak_ptr<bool> alive = AliveToken();
    m_disposable = engine::PlayerLoop::Register(engine::FramePhase::Update, engine::LoopSystem::Default, [this, alive] {
        if (alive.expired() || !m_idfaController->Completed) return;
        Complete(true);
        m_disposable.Unsubscribe();
    });
    // ShowRequest sets Completed before it returns, so the next update check can end the step.
    m_idfaController->ShowRequest();
}

}  // namespace IDFA::Scripts::Waiters

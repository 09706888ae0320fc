/*
 * Holds up the loading sequence while the manager's token and fetch flags are awaited, within
 * deadlines. Execute settles what is already known and otherwise registers Poll with the frame
 * loop; Finish ends the polling and completes the step. The manager does the mapping itself,
 * through UpdateConfigs.
 */
#include "services/firebase/FirebaseWaiter.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "services/firebase/FirebaseConfig.h"
#include "services/firebase/FirebaseManager.h"

void FirebaseWaiter::Inject(engine::Container& container) {
    AbstractWaiter::Inject(container);
    m_config = container.TryResolve<FirebaseConfig>();
    m_firebaseManager = container.TryResolve<FirebaseManager>();
}

void FirebaseWaiter::Finish() {
    // The flag keeps Poll from running again should the loop still call it, so the step is not
    // completed twice.
    finished_ = true;
    m_subscribers.Unsubscribe();
    Complete(true);
}

void FirebaseWaiter::Execute() {
    if (!m_firebaseManager) {
        engine::Log::Error("FirebaseWaiter: no hosted-backend manager is bound; the settings keep their defaults");
        Complete(true);
        return;
    }
    if (!m_config) m_config = std::make_shared<FirebaseConfig>();
    const double now = engine::Time::RealtimeSinceStartup();
    // Both deadlines count from the same moment in real time: started at 2.0 with the default
    // settings, the token is due by 5.0 and the fetch by 12.0.
    tokenDeadline_ = now + WaitDeviceTokenTimeoutSec;
    fetchDeadline_ = now + m_config->WaitRemotesTimeout();

    if (m_firebaseManager->IsDeviceTokenReceived().Value()) m_tokenReceived = true;
    if (!m_config->IsRemoteConfigEnable()) {
        m_fetchConfigsCompleted = true;
    } else if (m_firebaseManager->IsFetchTried().Value()) {
        // UpdateConfigs takes a timed-out flag, hence the negation: a fetch that was tried and
        // failed is passed on as a timeout.
        m_firebaseManager->UpdateConfigs(!m_firebaseManager->IsFetched().Value());
        Finish();
        return;
    }
    if (m_tokenReceived && m_fetchConfigsCompleted) {
        Finish();
        return;
    }
    std::weak_ptr<bool> alive = AliveToken();
    m_subscribers = engine::PlayerLoop::Register(engine::FramePhase::Update, engine::LoopSystem::Default, [this, alive] {
        if (!alive.expired() && !finished_) Poll();
    });
}

void FirebaseWaiter::Poll() {
    const double now = engine::Time::RealtimeSinceStartup();
    FirebaseManager& manager = *m_firebaseManager;
    if (!m_tokenReceived && manager.IsDeviceTokenReceived().Value()) m_tokenReceived = true;
    if (!m_fetchConfigsCompleted && manager.IsFetchTried().Value()) {
        manager.UpdateConfigs(!manager.IsFetched().Value());
        // Remembered, so later frames that still wait for the token do not map the values again.
        m_fetchConfigsCompleted = true;
    }
    if (m_tokenReceived && m_fetchConfigsCompleted) {
        Finish();
        return;
    }
    if (!m_tokenReceived && now >= tokenDeadline_) {
        engine::Log::Warning("Get firebase device token timeout");
        Finish();
        return;
    }
    if (!m_fetchConfigsCompleted && now >= fetchDeadline_) {
        // Maps whatever values the manager has at this moment; a fetch that ends later is not
        // mapped by this step.
        manager.UpdateConfigs(true);
        Finish();
    }
}

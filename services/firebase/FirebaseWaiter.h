#pragma once

#include "engine/core/Subscription.h"
#include "framework/commands/AbstractWaiter.h"

#include <memory>

class FirebaseConfig;
class FirebaseManager;

// The hosted-backend loading step: waits for the messaging device token (3 s at most) and for
// the fetch to have been tried (WaitRemotesTimeout at most), then has the values mapped. It
// always completes true.
class FirebaseWaiter : public Orvik::Core::Platform::Waiters::AbstractWaiter {
public:
    static constexpr int kOrder = -70;
    static constexpr double WaitDeviceTokenTimeoutSec = 3.0;

    int Order() const override { return kOrder; }
    void Inject(engine::Container& container) override;
    void SetDependencies(std::shared_ptr<FirebaseConfig> config, std::shared_ptr<FirebaseManager> manager) {
        m_config = std::move(config);
        m_firebaseManager = std::move(manager);
    }

protected:
    void Execute() override;

private:
    void Poll();
    void Finish();

    std::shared_ptr<FirebaseConfig> m_config;
    std::shared_ptr<FirebaseManager> m_firebaseManager;
    engine::Subscription m_subscribers;
    bool m_tokenReceived = false;
    bool m_fetchConfigsCompleted = false;
    bool finished_ = false;
    double tokenDeadline_ = 0.0;
    double fetchDeadline_ = 0.0;
};

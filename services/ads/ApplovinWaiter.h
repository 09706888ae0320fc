#pragma once

#include "framework/commands/AbstractWaiter.h"

#include <memory>

namespace engine {
class SignalBus;
}

namespace Orvik::Ads::Applovin {

class ApplovinAdManager;

// The loading step that starts the ad SDK: asks the adapter to start it, tells the signal bus
// that the ads were started and completes at once, without waiting for the SDK.
class ApplovinWaiter : public Orvik::Core::Platform::Waiters::AbstractWaiter {
public:
    static constexpr int kOrder = -44;

    ApplovinWaiter() = default;
    ApplovinWaiter(std::shared_ptr<ApplovinAdManager> manager, std::shared_ptr<engine::SignalBus> signalBus)
        : m_applovinAdManager(std::move(manager)), m_signalBus(std::move(signalBus)) {}

    int Order() const override { return kOrder; }
    void Inject(engine::Container& container) override;

protected:
    void Execute() override;

private:
    std::shared_ptr<ApplovinAdManager> m_applovinAdManager;
    std::shared_ptr<engine::SignalBus> m_signalBus;
};

}  // namespace Orvik::Ads::Applovin

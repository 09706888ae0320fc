#pragma once

#include "framework/commands/AbstractWaiter.h"

#include <memory>

namespace CustomPlugins::AdsAndAnalytics::OrvikAds {
class UAEventsController;
}

namespace Orvik::OrvikAds {

// The user-acquisition loading step: counts the session and sends what is due, then completes
// at once (the asynchronous sends go on after it).
class UAEventsWaiter : public Orvik::Core::Platform::Waiters::AbstractWaiter {
public:
    static constexpr int kOrder = -60;

    int Order() const override { return kOrder; }
    void Inject(engine::Container& container) override;
    void SetController(std::shared_ptr<CustomPlugins::AdsAndAnalytics::OrvikAds::UAEventsController> controller) {
        m_uaEventsController = std::move(controller);
    }

protected:
    void Execute() override;

private:
    std::shared_ptr<CustomPlugins::AdsAndAnalytics::OrvikAds::UAEventsController> m_uaEventsController;
};

}  // namespace Orvik::OrvikAds

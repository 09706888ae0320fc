#pragma once

#include "engine/core/Subscription.h"
#include "framework/commands/AbstractWaiter.h"

#include <memory>

namespace IDFA::Core {
class IdfaController;
}

namespace IDFA::Scripts::Waiters {

// The tracking-permission loading step (iPhone only): puts the question and ends once the
// controller reports it done, checked once per frame.
class IdfaWaiter : public Orvik::Core::Platform::Waiters::AbstractWaiter {
public:
    static constexpr int kOrder = -90;

    int Order() const override { return kOrder; }
    void Inject(engine::Container& container) override;
    void SetController(std::shared_ptr<IDFA::Core::IdfaController> controller) { m_idfaController = std::move(controller); }

protected:
    void Execute() override;

private:
    std::shared_ptr<IDFA::Core::IdfaController> m_idfaController;
    engine::Subscription m_disposable;
};

}  // namespace IDFA::Scripts::Waiters

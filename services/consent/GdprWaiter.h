#pragma once

#include "engine/core/Subscription.h"
#include "framework/commands/AbstractWaiter.h"

#include <memory>

namespace GDPR {
class GdprRoot;
}

namespace Orvik::Core {

// The consent loading step: asks the consent module whether the dialog must be shown and, when
// it is, completes only once the player has confirmed it.
class GdprWaiter : public Platform::Waiters::AbstractWaiter {
public:
    static constexpr int kOrder = -80;

    int Order() const override { return kOrder; }
    void Inject(engine::Container& container) override;
    void SetRoot(std::shared_ptr<GDPR::GdprRoot> root) { m_gdprRoot = std::move(root); }

protected:
    void Execute() override;

private:
    std::shared_ptr<GDPR::GdprRoot> m_gdprRoot;
    engine::Subscription accepted_;
};

}  // namespace Orvik::Core

#pragma once

#include "framework/commands/ActionCommandFactory.h"
#include "framework/commands/IOrder.h"
#include "framework/commands/IWaiter.h"

#include "engine/core/Subscription.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Container;
}

namespace Orvik::Core::Platform::Waiters {

// Base of the loading steps. A derived step starts its work in Execute() and calls
// Complete(result) when done, at once or later. The command from GetWaiter() hands the
// result on at the first frame check after Complete, never within the Execute() call.
// A step that throws from Execute() completes false with the error logged.
class AbstractWaiter : public Interfaces::IWaiter, public Interfaces::IOrder {
public:
    AbstractWaiter();
    ~AbstractWaiter() override;

    std::shared_ptr<Commands::AbstractCommand> GetWaiter() override;
    int Order() const override = 0;

    // Takes the action command factory from the container. A derived step with its own Inject
    // calls this one too.
    virtual void Inject(engine::Container& container);

    // The injected command factory; without one the waiter makes its commands directly.
    void SetCommandFactory(std::shared_ptr<Commands::ActionCommand::Factory> factory) {
        m_commandFactory = std::move(factory);
    }

    // Label used in log lines (the derived class's name).
    virtual std::string WaiterName() const;

protected:
    virtual void Execute() = 0;
    void Complete(bool result);

    bool IsResultReady() const { return m_completed; }
    // Expires when the waiter is destroyed: late callbacks check it before touching the waiter.
    std::weak_ptr<bool> AliveToken() const { return alive_; }

private:
    void Execute(Commands::ActionCommand::Callback callback);
    void Poll();

    std::shared_ptr<Commands::ActionCommand::Factory> m_commandFactory;
    Commands::ActionCommand::Callback m_completedCallback;
    bool m_completed = false;
    bool m_result = false;
    engine::Subscription m_waitResult;
    std::shared_ptr<bool> alive_;
};

}  // namespace Orvik::Core::Platform::Waiters

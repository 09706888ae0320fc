#pragma once

#include "framework/commands/AbstractCommand.h"

#include <functional>
#include <memory>
#include <string>

namespace Orvik::Core::Platform::Commands {

// A command whose work is a function handed the completion callback; whatever the function
// does with the callback decides when, and with which flag, the command completes.
class ActionCommand : public AbstractCommand {
public:
    using Callback = std::function<void(bool)>;
    using Action = std::function<void(Callback)>;

    class Factory;

    explicit ActionCommand(Action action) : m_action(std::move(action)) {}

    void Execute() override;
    std::string ToString() const override;

    // Optional label for log lines ("ActionCommand(IpApiWaiter)").
    void SetLabel(std::string label) { label_ = std::move(label); }

private:
    Action m_action;
    std::string label_;
};

}  // namespace Orvik::Core::Platform::Commands

#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Orvik::Core::Platform::Commands {

// A unit of work that is started once and reports its end once.
class ICommand {
public:
    using CompletedEvent = engine::Event<ICommand&, bool>;

    virtual ~ICommand() = default;

    // Raised with the command and its success flag when it ends. Subscribe before Execute():
    // a command may complete inside Execute() itself. The subscription removes the handler.
    virtual CompletedEvent& Completed() = 0;
    virtual void Execute() = 0;
    // The text form used in log lines.
    virtual std::string ToString() const = 0;
};

}  // namespace Orvik::Core::Platform::Commands

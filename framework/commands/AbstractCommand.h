#pragma once

#include "framework/commands/ICommand.h"

#include <memory>

namespace Orvik::Core::Platform::Commands {

// Base of the framework's commands. Commands are held by shared_ptr (the factories make
// them so); a completing command keeps itself alive while its handlers run.
class AbstractCommand : public ICommand, public std::enable_shared_from_this<AbstractCommand> {
public:
    CompletedEvent& Completed() override { return completed_; }
    bool IsCompleted() const { return isCompleted_; }
    std::string ToString() const override;

protected:
    // Marks the command completed and raises Completed(this, success). A command completes
    // once: later calls are ignored with a warning.
    void OnCompleted(bool success);

private:
    bool isCompleted_ = false;
    CompletedEvent completed_;
};

}  // namespace Orvik::Core::Platform::Commands

#include "framework/commands/ActionCommand.h"

#include "engine/core/Log.h"

#include <exception>

namespace Orvik::Core::Platform::Commands {

void ActionCommand::Execute() {
    if (!m_action) return;
    // The callback may arrive long after this call; it must not touch a freed command.
    std::weak_ptr<AbstractCommand> weak = weak_from_this();
    const bool shared = !weak.expired();
    Callback callback = [this, weak, shared](bool success) {
        if (shared) {
            if (auto self = weak.lock()) OnCompleted(success);
            return;
        }
        OnCompleted(success);
    };
    try {
        m_action(std::move(callback));
    } catch (const std::exception& e) {
        engine::Log::Error("Error on execute command {}: {}", ToString(), e.what());
        if (!IsCompleted()) OnCompleted(false);
    } catch (...) {
        engine::Log::Error("Error on execute command {}: unknown exception", ToString());
        if (!IsCompleted()) OnCompleted(false);
    }
}

std::string ActionCommand::ToString() const {
    std::string name = AbstractCommand::ToString();
    return label_.empty() ? name : name + "(" + label_ + ")";
}

}  // namespace Orvik::Core::Platform::Commands

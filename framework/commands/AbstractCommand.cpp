/*
 * Lets a command report its completion once and names it for log lines.
 */
#include "framework/commands/AbstractCommand.h"

#include "framework/utils/TypeNames.h"

#include "engine/core/Log.h"

namespace Orvik::Core::Platform::Commands {

std::string AbstractCommand::ToString() const { return Utils::TypeNames::FullName(typeid(*this)); }

void AbstractCommand::OnCompleted(bool success) {
    if (isCompleted_) {
        engine::Log::Warning("Command {} completed more than once; ignored", ToString());
        return;
    }
    // A listener may release the last owner of the command; this keeps it alive until Raise
    // returns. lock() gives null, without throwing, for a command no shared_ptr owns.
    auto keepAlive = weak_from_this().lock();
    // Set before Raise, so a listener that completes the command again meets the check above.
    isCompleted_ = true;
    if (completed_.HasListeners()) completed_.Raise(*this, success);
}

}  // namespace Orvik::Core::Platform::Commands

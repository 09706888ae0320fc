#include "framework/commands/AbstractWaiter.h"

#include "framework/utils/TypeNames.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"

#include <exception>

namespace Orvik::Core::Platform::Waiters {

AbstractWaiter::AbstractWaiter() : alive_(std::make_shared<bool>(true)) {}

AbstractWaiter::~AbstractWaiter() {
    *alive_ = false;
    m_waitResult.Unsubscribe();
}

void AbstractWaiter::Inject(engine::Container& container) {
    m_commandFactory = container.TryResolve<Commands::ActionCommand::Factory>();
}

std::string AbstractWaiter::WaiterName() const { return Utils::TypeNames::ShortName(typeid(*this)); }

std::shared_ptr<Commands::AbstractCommand> AbstractWaiter::GetWaiter() {
    std::weak_ptr<bool> alive = alive_;
    Commands::ActionCommand::Action action = [this, alive](Commands::ActionCommand::Callback callback) {
        if (auto a = alive.lock(); a && *a) Execute(std::move(callback));
    };
    std::shared_ptr<Commands::ActionCommand> command =
        m_commandFactory ? m_commandFactory->Create(std::move(action))
                         : std::make_shared<Commands::ActionCommand>(std::move(action));
    if (command) command->SetLabel(WaiterName());
    return command;
}

void AbstractWaiter::Complete(bool result) {
    m_completed = true;
    m_result = result;
}

void AbstractWaiter::Execute(Commands::ActionCommand::Callback callback) {
    m_completedCallback = std::move(callback);
    std::weak_ptr<bool> alive = alive_;
    // Started mid-frame (from a routine or an Update), the poll's first frame check would come
    // later in this same frame: it checks from the next frame on.
    const int64_t startFrame = engine::Time::FrameCount();
    // The frame poll: its snapshot may still call it after removal, so it checks the token.
    m_waitResult = engine::PlayerLoop::Register(engine::FramePhase::Update, engine::LoopSystem::Default, [this, alive, startFrame] {
        if (engine::Time::FrameCount() == startFrame) return;
        if (auto a = alive.lock(); a && *a) Poll();
    });
    // The first check happens at once; a step is never handed on within its own Execute().
    Poll();
    try {
        Execute();
    } catch (const std::exception& e) {
        engine::Log::Error("Waiter {} failed in Execute: {}", WaiterName(), e.what());
        Complete(false);
    } catch (...) {
        engine::Log::Error("Waiter {} failed in Execute: unknown exception", WaiterName());
        Complete(false);
    }
}

void AbstractWaiter::Poll() {
    if (!m_completed || !m_waitResult.IsActive()) return;
    m_waitResult.Unsubscribe();
    auto callback = std::move(m_completedCallback);
    m_completedCallback = nullptr;
    if (callback) callback(m_result);
}

}  // namespace Orvik::Core::Platform::Waiters

/*
 * Exercises commands: units of work that report one true or false result, alone, in macros that
 * run children in sequence or in parallel, and as loading steps. Factories from a container build
 * the macros and action commands, while hand-written commands, waiters and sub-loaders let a test
 * decide when work ends. Completion watchers are attached before Execute, since a result may
 * arrive inside that call. Waiters differ: their result is handed on in a later frame, so those
 * tests step the engine. Two controllers sort waiters by order and average sub-loader progress.
 */
#include "framework/commands/AbstractWaiter.h"
#include "framework/commands/ActionCommandFactory.h"
#include "framework/commands/CustomMacroCommandsFactory.h"
#include "framework/commands/OrderExtension.h"
#include "framework/commands/ParallelCommandFactory.h"
#include "framework/commands/SequenceCommandFactory.h"
#include "framework/commands/WaitersController.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/di/Container.h"
#include "engine/di/FactoryBinder.h"
#include "framework/commands/AppSubLoadersController.h"
#include "framework/commands/MacroCommandsFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Orvik::Core::Platform::Commands;
using Orvik::Core::Loading::Waiting::WaitersController;
using Orvik::Core::Platform::Waiters::AbstractWaiter;

// A command finished by the test, or inside Execute() when told so.
class ManualCommand : public AbstractCommand {
public:
    // `immediate` has three states: unset waits for Finish, while true or false completes inside
    // Execute with that result.
    explicit ManualCommand(std::string name, std::optional<bool> immediate = std::nullopt)
        : name_(std::move(name)), immediate_(immediate) {}
    void Execute() override {
        ++executions;
        // Tests whether a value is present, not the value itself, so an immediate false still
        // completes, as a failure.
        if (immediate_) OnCompleted(*immediate_);
    }
    void Finish(bool success) { OnCompleted(success); }
    std::string ToString() const override { return name_; }
    int executions = 0;

private:
    std::string name_;
    std::optional<bool> immediate_;
};

// Counts completions and keeps the last result, so that a second completion is noticed rather than
// hidden.
struct CompletionLog {
    int count = 0;
    bool success = false;
    engine::Subscription subscription;
    // The handler captures `this`, so the log must stay where it is while subscribed. Watching a
    // second command replaces the first subscription.
    void Watch(ICommand& command) {
        subscription = command.Completed().Subscribe([this](ICommand&, bool ok) {
            ++count;
            success = ok;
        });
    }
};

class CommandsTest : public ::testing::Test {
protected:
    engine::ManualClock clock;
    // The engine is built from the clock, so the clock must be declared first.
    engine::Engine engine{clock};
    engine::ScopedLogCapture log;
    engine::Container container;
    std::shared_ptr<MacroCommandsFactory> macroFactory;
    std::shared_ptr<ActionCommand::Factory> actionFactory;

    void SetUp() override {
        container.BindFactory<SequenceCommand::Factory>();
        container.BindFactory<ParallelCommand::Factory>();
        container.BindFactory<MacroCommandsFactory>().FromFactory<CustomMacroCommandsFactory>();
        container.BindFactory<ActionCommand::Factory>();
        macroFactory = container.Resolve<MacroCommandsFactory>();
        actionFactory = container.Resolve<ActionCommand::Factory>();
    }
};

// With no child to report a result, the macro itself must complete, or whoever waits for it would
// wait forever.
TEST_F(CommandsTest, EmptyMacroCommandsCompleteTrueWithinExecute) {
    for (auto type : {MacroCommandType::Sequence, MacroCommandType::Parallel}) {
        auto command = macroFactory->Create(type);
        ASSERT_NE(command, nullptr);
        CompletionLog done;
        done.Watch(*command);
        command->Execute();
        EXPECT_EQ(done.count, 1);
        EXPECT_TRUE(done.success);
        EXPECT_TRUE(command->IsCompleted());
    }
}

TEST_F(CommandsTest, UnknownMacroTypeGivesNull) {
    // 7 matches neither kind of macro; the factory answers with null rather than an exception, so
    // callers passing a computed type must check.
    EXPECT_EQ(macroFactory->Create(static_cast<MacroCommandType>(7)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<SequenceCommand>(macroFactory->Create(MacroCommandType::Sequence)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<ParallelCommand>(macroFactory->Create(MacroCommandType::Parallel)), nullptr);
}

TEST_F(CommandsTest, SequenceRunsInOrderAndStopsAtFirstFailure) {
    auto sequence = macroFactory->Create(MacroCommandType::Sequence);
    auto first = std::make_shared<ManualCommand>("first");
    auto second = std::make_shared<ManualCommand>("second");
    auto third = std::make_shared<ManualCommand>("third");
    sequence->Add(first);
    sequence->Add(second);
    sequence->Add(third);
    CompletionLog done;
    done.Watch(*sequence);

    sequence->Execute();
    EXPECT_EQ(first->executions, 1);
    EXPECT_EQ(second->executions, 0);
    // Finishing a child starts the next one within the same call; no frame is stepped.
    first->Finish(true);
    EXPECT_EQ(second->executions, 1);
    EXPECT_EQ(done.count, 0);
    second->Finish(false);

    EXPECT_EQ(third->executions, 0);
    EXPECT_EQ(done.count, 1);
    EXPECT_FALSE(done.success);
    // The first count takes in errors of any text, so the two checks together allow this one
    // message and no other.
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "Error on execute command second. Sequence command failed."), 1u);
}

TEST_F(CommandsTest, SequenceOfImmediateChildrenCompletesWithinExecute) {
    auto sequence = macroFactory->Create(MacroCommandType::Sequence);
    std::vector<std::shared_ptr<ManualCommand>> children;
    for (int i = 0; i < 3; ++i) {
        // Children that finish inside their own Execute make the sequence move on while its
        // Execute is still running; it must neither skip a child nor run one twice.
        children.push_back(std::make_shared<ManualCommand>("c" + std::to_string(i), true));
        sequence->Add(children.back());
    }
    CompletionLog done;
    done.Watch(*sequence);
    sequence->Execute();
    EXPECT_EQ(done.count, 1);
    EXPECT_TRUE(done.success);
    for (auto& c : children) EXPECT_EQ(c->executions, 1);
}

TEST_F(CommandsTest, ParallelCompletesOnceAtFirstFailure) {
    auto parallel = macroFactory->Create(MacroCommandType::Parallel);
    auto a = std::make_shared<ManualCommand>("a");
    auto b = std::make_shared<ManualCommand>("b");
    auto c = std::make_shared<ManualCommand>("c");
    parallel->Add(a);
    parallel->Add(b);
    parallel->Add(c);
    CompletionLog done;
    done.Watch(*parallel);
    parallel->Execute();
    EXPECT_EQ(a->executions + b->executions + c->executions, 3);

    // The first failure settles the result. The later successes change nothing and, unlike a
    // second result for an action command, log no warning.
    a->Finish(false);
    b->Finish(true);
    c->Finish(true);
    EXPECT_EQ(done.count, 1);
    EXPECT_FALSE(done.success);
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "Error on execute command a. Parallel command failed."), 1u);
    EXPECT_EQ(log->CountExact(engine::LogLevel::Warning), 0u);
}

TEST_F(CommandsTest, ParallelCompletesTrueWhenAllSucceed) {
    auto parallel = macroFactory->Create(MacroCommandType::Parallel);
    auto a = std::make_shared<ManualCommand>("a");
    auto b = std::make_shared<ManualCommand>("b", true);
    parallel->Add(a);
    parallel->Add(b);
    CompletionLog done;
    done.Watch(*parallel);
    parallel->Execute();
    // `b` has already succeeded inside Execute, but the macro must still wait for `a`.
    EXPECT_EQ(done.count, 0);
    a->Finish(true);
    EXPECT_EQ(done.count, 1);
    EXPECT_TRUE(done.success);

    auto immediate = macroFactory->Create(MacroCommandType::Parallel);
    immediate->Add(std::make_shared<ManualCommand>("x", true));
    // The first child has succeeded before the second starts, so the macro must not take "no child
    // pending" as the end while children remain to be started.
    immediate->Add(std::make_shared<ManualCommand>("y", true));
    CompletionLog immediateDone;
    immediateDone.Watch(*immediate);
    immediate->Execute();
    EXPECT_EQ(immediateDone.count, 1);
    EXPECT_TRUE(immediateDone.success);
}

TEST_F(CommandsTest, ActionCommandCompletesOnceAndSurvivesLateCallbacks) {
    ActionCommand::Callback saved;
    auto command = actionFactory->Create([&](ActionCommand::Callback cb) { saved = cb; });
    CompletionLog done;
    done.Watch(*command);
    command->Execute();
    EXPECT_EQ(done.count, 0);
    // The first answer wins: the second call is dropped with a warning and the result stays true.
    saved(true);
    saved(false);
    EXPECT_EQ(done.count, 1);
    EXPECT_TRUE(done.success);
    EXPECT_EQ(log->Count(engine::LogLevel::Warning, "completed more than once"), 1u);

    // A callback that arrives after the command is gone does nothing.
    ActionCommand::Callback orphan;
    {
        auto gone = actionFactory->Create([&](ActionCommand::Callback cb) { orphan = cb; });
        gone->Execute();
    }
    orphan(true);
}

TEST_F(CommandsTest, ActionThatThrowsCompletesFalse) {
    // The exception is turned into a false result and a logged error; it does not leave Execute.
    auto command = actionFactory->Create([](ActionCommand::Callback) { throw std::runtime_error("boom"); });
    CompletionLog done;
    done.Watch(*command);
    command->Execute();
    EXPECT_EQ(done.count, 1);
    EXPECT_FALSE(done.success);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "boom"));
}

// A loading step whose behaviour the test picks.
class TestWaiter : public AbstractWaiter {
public:
    enum class Mode { Immediate, Later, Throw };
    TestWaiter(int order, Mode mode, bool result, std::vector<int>* trace = nullptr)
        : order_(order), mode_(mode), result_(result), trace_(trace) {}
    int Order() const override { return order_; }
    void Finish() { Complete(result_); }
    int executions = 0;

protected:
    void Execute() override {
        ++executions;
        if (trace_) trace_->push_back(order_);
        if (mode_ == Mode::Immediate) Complete(result_);
        if (mode_ == Mode::Throw) throw std::runtime_error("step exploded");
    }

private:
    int order_;
    Mode mode_;
    bool result_;
    // Not owned and may be null; the vector must outlive any run of the waiter.
    std::vector<int>* trace_;
};

TEST_F(CommandsTest, WaiterHandsOnItsResultOnTheNextFrame) {
    TestWaiter waiter(0, TestWaiter::Mode::Immediate, true);
    auto command = waiter.GetWaiter();
    CompletionLog done;
    done.Watch(*command);
    command->Execute();
    EXPECT_EQ(waiter.executions, 1);
    // The step has finished, but its result is held until a frame is stepped; the three extra
    // frames below check that it is not handed on again.
    EXPECT_EQ(done.count, 0);
    engine.Step(0.016f);
    EXPECT_EQ(done.count, 1);
    EXPECT_TRUE(done.success);
    engine.Steps(3, 0.016f);
    EXPECT_EQ(done.count, 1);
}

TEST_F(CommandsTest, WaiterStartedWithinAFrameHandsOnInTheNextFrameOnly) {
    TestWaiter waiter(0, TestWaiter::Mode::Immediate, true);
    auto command = waiter.GetWaiter();
    CompletionLog done;
    done.Watch(*command);
    // Started early in a frame, as the loader's routine starts its steps.
    engine::Subscription starter = engine::PlayerLoop::Register(engine::FramePhase::FrameStart, engine::LoopSystem::Default, [&] {
        // The callback runs in each frame, so the count keeps it from starting the command a
        // second time.
        if (waiter.executions == 0) command->Execute();
    });
    engine.Step(0.016f);
    EXPECT_EQ(waiter.executions, 1);
    EXPECT_EQ(done.count, 0) << "the result is handed on at a later frame's check, not later in the same frame";
    engine.Step(0.016f);
    EXPECT_EQ(done.count, 1);
    EXPECT_TRUE(done.success);
}

TEST_F(CommandsTest, WaiterCompletedLaterIsHandedOnAtTheFollowingFrame) {
    TestWaiter waiter(0, TestWaiter::Mode::Later, false);
    auto command = waiter.GetWaiter();
    CompletionLog done;
    done.Watch(*command);
    command->Execute();
    engine.Steps(5, 0.016f);
    EXPECT_EQ(done.count, 0);
    // Finishing between frames hands nothing on by itself; the next frame does.
    waiter.Finish();
    EXPECT_EQ(done.count, 0);
    engine.Step(0.016f);
    EXPECT_EQ(done.count, 1);
    EXPECT_FALSE(done.success);
}

TEST_F(CommandsTest, ThrowingStepCompletesFalseAndTheSequenceGoesNoFurther) {
    // Order -10 puts this step before `next` with 0, although it comes second in the list. Had
    // `next` run first, the failure could not have stopped it.
    TestWaiter throwing(-10, TestWaiter::Mode::Throw, true);
    TestWaiter next(0, TestWaiter::Mode::Immediate, true);
    WaitersController controller;
    controller.MacroCommandsFactory = macroFactory;
    // The waiters live on the stack, so the shared pointers get a deleter that does nothing. The
    // controller is declared after them and is destroyed first.
    controller.Waiters = {std::shared_ptr<TestWaiter>(&next, [](auto*) {}),
                          std::shared_ptr<TestWaiter>(&throwing, [](auto*) {})};
    auto loader = controller.GetWaitersLoader();
    CompletionLog done;
    done.Watch(*loader);
    loader->Execute();
    engine.Steps(2, 0.016f);
    EXPECT_EQ(done.count, 1);
    EXPECT_FALSE(done.success);
    EXPECT_EQ(next.executions, 0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "step exploded"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "TestWaiter"));
}

TEST_F(CommandsTest, WaitersRunByAscendingOrderAndTheLoaderIsBuiltOnce) {
    std::vector<int> trace;
    auto late = std::make_shared<TestWaiter>(-70, TestWaiter::Mode::Immediate, true, &trace);
    auto plain = std::make_shared<TestWaiter>(0, TestWaiter::Mode::Immediate, true, &trace);
    auto early = std::make_shared<TestWaiter>(-100, TestWaiter::Mode::Immediate, true, &trace);
    // Bound in the order 0, -70, -100, so the expected trace comes from sorting and not from the
    // bindings.
    for (auto& waiter : {plain, late, early})
        container.Bind<Orvik::Core::Platform::Interfaces::IWaiter>().FromInstance(waiter);
    container.BindInstance(false).WithId(WaitersController::AUTO_START_WAITERS_ID);
    container.BindInterfacesAndSelfTo<WaitersController>().AsSingle().NonLazy();
    container.Start();
    auto controller = container.Resolve<Orvik::Core::Platform::Interfaces::IWaitersController>();
    EXPECT_FALSE(container.Resolve<WaitersController>()->AutoStart);

    auto loader = controller->GetWaitersLoader();
    ASSERT_NE(loader, nullptr);
    // With auto start off, the first request builds the loader; the message appears when a loader
    // built earlier is returned.
    EXPECT_EQ(log->Count(engine::LogLevel::Info, "Return existing waiter"), 0u);
    EXPECT_EQ(controller->GetWaitersLoader(), loader);
    EXPECT_EQ(log->Count(engine::LogLevel::Info, "Return existing waiter"), 1u);

    CompletionLog done;
    done.Watch(*loader);
    loader->Execute();
    // A step hands on at the frame after it ran, so three steps in sequence need three frames;
    // five leave room.
    engine.Steps(5, 0.016f);
    EXPECT_EQ(trace, (std::vector<int>{-100, -70, 0}));
    EXPECT_EQ(done.count, 1);
    EXPECT_TRUE(done.success);
}

TEST_F(CommandsTest, AutoStartBuildsTheLoaderWithoutRunningIt) {
    auto waiter = std::make_shared<TestWaiter>(0, TestWaiter::Mode::Immediate, true);
    WaitersController controller;
    controller.MacroCommandsFactory = macroFactory;
    controller.Waiters = {waiter};
    // Init already builds the loader but runs no step, which is why the single request below
    // reports an existing one.
    controller.Init();
    EXPECT_EQ(waiter->executions, 0);
    controller.GetWaitersLoader();
    EXPECT_EQ(log->Count(engine::LogLevel::Info, "Return existing waiter"), 1u);
}

// A sub-loader whose progress the test moves.
class TestSubLoader : public Orvik::Core::Platform::Interfaces::IAppSubLoader {
public:
    explicit TestSubLoader(bool hasWork) : hasWork_(hasWork) {}
    engine::rx::ReactiveProperty<float>& LoadingProgress() override { return progress; }
    // Null means there is no work. Otherwise a call replaces `command` with a new one, so tests
    // may use it once the controller has asked for the loader.
    std::shared_ptr<AbstractCommand> GetLoader() override {
        if (!hasWork_) return nullptr;
        command = std::make_shared<ManualCommand>("sub");
        return command;
    }
    engine::rx::ReactiveProperty<float> progress{0.f};
    std::shared_ptr<ManualCommand> command;

private:
    bool hasWork_;
};

TEST_F(CommandsTest, SubLoaderProgressIsTheMeanOfTheLoadersThatHaveWork) {
    auto a = std::make_shared<TestSubLoader>(true);
    auto b = std::make_shared<TestSubLoader>(true);
    auto idle = std::make_shared<TestSubLoader>(false);
    idle->progress.SetValue(0.f);
    Orvik::Modules::Core::Loading::AppSubLoadersController controller;
    controller.MacroCommandsFactory = macroFactory;
    controller.AppSubLoaders = {a, idle, b};
    auto loader = controller.GetLoader();
    CompletionLog done;
    done.Watch(*loader);
    loader->Execute();
    a->progress.SetValue(0.5f);
    b->progress.SetValue(1.f);
    // The loader without work is left out of the mean: (0.5 + 1) / 2 = 0.75, whereas counting it
    // would give 0.5.
    EXPECT_FLOAT_EQ(controller.LoadingProgress.Value(), 0.75f);
    a->command->Finish(true);
    b->command->Finish(true);
    EXPECT_EQ(done.count, 1);
    EXPECT_TRUE(done.success);

    // After Dispose the controller no longer follows its sub-loaders: the change to 0 would
    // otherwise pull the mean to 0.5.
    controller.Dispose();
    a->progress.SetValue(0.f);
    EXPECT_FLOAT_EQ(controller.LoadingProgress.Value(), 0.75f);
}

TEST_F(CommandsTest, NoSubLoadersCompleteAtOnceWithProgressZero) {
    Orvik::Modules::Core::Loading::AppSubLoadersController controller;
    container.Inject(controller);
    auto loader = controller.GetLoader();
    CompletionLog done;
    done.Watch(*loader);
    loader->Execute();
    EXPECT_EQ(done.count, 1);
    EXPECT_TRUE(done.success);
    // With no loaders there is nothing to divide by, so the progress must stay 0 and not become
    // NaN.
    EXPECT_FLOAT_EQ(controller.LoadingProgress.Value(), 0.f);
}

TEST(OrderExtensionTest, SorterComparesOrdersAndCountsOthersAsZero) {
    struct Plain {
        // The virtual destructor makes the type polymorphic, so a pointer to it can be asked at
        // run time whether the object also has an order.
        virtual ~Plain() = default;
    };
    struct Ordered : Plain, Orvik::Core::Platform::Interfaces::IOrder {
        explicit Ordered(int o) : o_(o) {}
        int Order() const override { return o_; }
        int o_;
    };
    using Orvik::Core::Utils::OrderExtension;
    Ordered minus(-5), plus(3);
    Plain plain;
    const Plain* pMinus = &minus;
    const Plain* pPlus = &plus;
    const Plain* pPlain = &plain;
    EXPECT_EQ(OrderExtension::Sorter(pMinus, pPlain), -1);
    EXPECT_EQ(OrderExtension::Sorter(pPlus, pPlain), 1);
    EXPECT_EQ(OrderExtension::Sorter(pPlain, pPlain), 0);
    std::vector<const Plain*> list{pPlus, pPlain, pMinus};
    OrderExtension::SortByOrder(list);
    EXPECT_EQ(list, (std::vector<const Plain*>{pMinus, pPlain, pPlus}));
}

}  // namespace

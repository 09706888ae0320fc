/*
 * Checks that factories bound in a container make new, injected products from the arguments given
 * to Create. The small command types cover the ways a product can come about: arguments in the
 * constructor, arguments in Construct, a custom factory that chooses the type, and a concrete type
 * named with To. The last tests take away the source or the container and expect a logged error
 * with a null result. The fixture binds one shared Clock, the dependency that the injected
 * products resolve.
 */
#include "DiFixture.h"

#include "engine/di/Factory.h"

#include <functional>

namespace ditest {
namespace {

using engine::Container;

class Clock {
public:
    int now = 12;
};

// Takes its argument in the constructor and its dependency in Inject.
class ActionCommand {
public:
    using Action = std::function<void(std::function<void(bool)>)>;
    // The product type comes first, then the types Create takes. Deriving gives the factory a type
    // of its own to bind and resolve by.
    class Factory : public engine::Factory<ActionCommand, Action> {};

    explicit ActionCommand(Action action) : action(std::move(action)) {}
    void Inject(Container& c) { clock = c.Resolve<Clock>(); }

    Action action;
    std::shared_ptr<Clock> clock;
};

// Takes its arguments in Construct, after injection.
class Label {
public:
    class Factory : public engine::Factory<Label, std::string, int> {};
    void Inject(Container& c) { clock = c.Resolve<Clock>(); }
    void Construct(std::string t, int n) {
        text = std::move(t);
        count = n;
        // Has to be noted here: once Create has returned, clock would be set even if injection had
        // come after Construct.
        clockSeenInConstruct = clock != nullptr;
    }
    std::string text;
    int count = 0;
    std::shared_ptr<Clock> clock;
    bool clockSeenInConstruct = false;
};

// Other has no product in CustomMacroCommandsFactory, which makes it the null case.
enum class MacroCommandType { Sequence, Parallel, Other };

// Abstract, so a factory for it cannot construct the product itself and depends on what its
// binding names.
class MacroCommand {
public:
    virtual ~MacroCommand() = default;
    virtual MacroCommandType Type() const = 0;
};
class SequenceCommand : public MacroCommand {
public:
    class Factory : public engine::Factory<SequenceCommand> {};
    MacroCommandType Type() const override { return MacroCommandType::Sequence; }
};
class ParallelCommand : public MacroCommand {
public:
    class Factory : public engine::Factory<ParallelCommand> {};
    MacroCommandType Type() const override { return MacroCommandType::Parallel; }
};

// Takes the factory's argument.
class TypedCommand : public MacroCommand {
public:
    explicit TypedCommand(MacroCommandType type) : type_(type) {}
    MacroCommandType Type() const override { return type_; }

private:
    MacroCommandType type_;
};

class MacroCommandsFactory : public engine::Factory<MacroCommand, MacroCommandType> {};

// Chooses the product by the argument.
class CustomMacroCommandsFactory : public engine::IFactory<MacroCommand, MacroCommandType> {
public:
    // Resolves both inner factories at once, so SequenceCommand::Factory and
    // ParallelCommand::Factory must be bound in c by the time this object is made.
    explicit CustomMacroCommandsFactory(Container& c)
        : sequence_(c.Resolve<SequenceCommand::Factory>()), parallel_(c.Resolve<ParallelCommand::Factory>()) {
        ++made;
    }
    std::shared_ptr<MacroCommand> Create(MacroCommandType type) override {
        switch (type) {
            case MacroCommandType::Sequence: return sequence_->Create();
            case MacroCommandType::Parallel: return parallel_->Create();
            // Null is an ordinary result here and reaches the caller of
            // MacroCommandsFactory::Create unchanged.
            default: return nullptr;
        }
    }
    // Counts constructions across instances, so the FactoryTest constructor has to set it back to
    // 0 for each test.
    static inline int made = 0;

private:
    std::shared_ptr<SequenceCommand::Factory> sequence_;
    std::shared_ptr<ParallelCommand::Factory> parallel_;
};

class FactoryTest : public DiTest {
protected:
    FactoryTest() {
        container.Bind<Clock>().AsSingle();
        CustomMacroCommandsFactory::made = 0;
    }
    Container container;
};

TEST_F(FactoryTest, CreateMakesANewInjectedProductFromItsArguments) {
    container.BindFactory<ActionCommand::Factory>();
    container.BindFactory<Label::Factory>();
    auto factory = container.Resolve<ActionCommand::Factory>();
    // The factory itself is shared, in contrast to its products, which differ for each Create
    // below.
    EXPECT_EQ(factory, container.Resolve<ActionCommand::Factory>());

    bool ran = false;
    auto first = factory->Create([&ran](std::function<void(bool)> done) {
        ran = true;
        done(true);
    });
    auto second = factory->Create([](std::function<void(bool)>) {});
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // Both sides are the one Clock bound AsSingle, so equal pointers prove that Inject resolved
    // from this container.
    EXPECT_EQ(first->clock, container.Resolve<Clock>());
    // Calls the stored action with a do-nothing callback. The flag ran turns true only if the
    // lambda given to Create is the one the product holds.
    first->action([](bool) {});
    EXPECT_TRUE(ran);

    auto label = container.Resolve<Label::Factory>()->Create("goal", 3);
    EXPECT_EQ(label->text, "goal");
    EXPECT_EQ(label->count, 3);
    EXPECT_TRUE(label->clockSeenInConstruct);
}

TEST_F(FactoryTest, CustomFactoryChoosesTheProductByTheArgument) {
    container.BindFactory<SequenceCommand::Factory>();
    container.BindFactory<ParallelCommand::Factory>();
    container.BindFactory<MacroCommandsFactory>().FromFactory<CustomMacroCommandsFactory>();
    auto factory = container.Resolve<MacroCommandsFactory>();

    struct Case {
        MacroCommandType type;
        bool made;
    };
    for (const Case c : {Case{MacroCommandType::Sequence, true}, Case{MacroCommandType::Parallel, true},
                         Case{MacroCommandType::Other, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto command = factory->Create(c.type);
        // Compares "is there a product" with the expected flag, so Other passes by giving null.
        // Type() is then asked only of a real product.
        ASSERT_EQ(command != nullptr, c.made);
        if (command) {
            EXPECT_EQ(command->Type(), c.type);
        }
    }
    EXPECT_NE(factory->Create(MacroCommandType::Sequence), factory->Create(MacroCommandType::Sequence));
    EXPECT_EQ(CustomMacroCommandsFactory::made, 1);  // one custom factory per binding
}

TEST_F(FactoryTest, AFactoryWithoutAUsableSourceLogsAndGivesNothing) {
    engine::ScopedLogCapture log;
    // Constructed directly instead of resolved, so no container has given it a way to make
    // products.
    MacroCommandsFactory unbound;
    EXPECT_EQ(unbound.Create(MacroCommandType::Sequence), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "not made by a container"));

    // An abstract product needs To<> or FromFactory<>.
    container.BindFactory<MacroCommandsFactory>();
    // The factory resolves even though its binding has no usable source. The failure shows up at
    // Create, as null and an error.
    EXPECT_EQ(container.Resolve<MacroCommandsFactory>()->Create(MacroCommandType::Sequence), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "cannot make one"));

    // A fresh container, because the fixture's one already binds this factory without a source.
    // Parallel travels through Create into TypedCommand's constructor and comes back from Type().
    Container other;
    other.BindFactory<MacroCommandsFactory>().To<TypedCommand>();
    auto typed = other.Resolve<MacroCommandsFactory>()->Create(MacroCommandType::Parallel);
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->Type(), MacroCommandType::Parallel);
}

TEST_F(FactoryTest, AFactoryKeptPastItsContainerLogsInsteadOfCrashing) {
    std::shared_ptr<ActionCommand::Factory> factory;
    {
        Container local;
        local.Bind<Clock>().AsSingle();
        local.BindFactory<ActionCommand::Factory>();
        // The shared_ptr keeps the factory alive past the closing brace, but the container it
        // would make products with is gone by then.
        factory = local.Resolve<ActionCommand::Factory>();
    }
    engine::ScopedLogCapture log;
    EXPECT_EQ(factory->Create([](std::function<void(bool)>) {}), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "after its container was disposed"));
}

}  // namespace
}  // namespace ditest

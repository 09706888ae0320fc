/*
 * Exercises the dependency injection container, from binding types to resolving, starting and
 * disposing them. A typical test binds first, then resolves or calls Start, and then compares
 * addresses, counts or the Journal to see which objects were made, how often and in what order.
 * Resolve throws ResolveError when it cannot deliver, while TryResolve gives null for a missing
 * binding. Start makes the non-lazy objects, serves queued injections, calls Initialize and begins
 * ticking; Dispose ends the ticking. The small classes at the top exist to make these effects
 * countable.
 */
#include "DiFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <functional>

namespace ditest {
namespace {

using engine::BindingScope;
using engine::Container;
using engine::ResolveError;

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

class IWaiter {
public:
    virtual ~IWaiter() = default;
    virtual int Order() const = 0;
};

class Greeter : public IGreeter {
public:
    // Counts constructions, so a test can tell one shared object from several equal ones.
    Greeter() { ++made; }
    std::string Greet() const override { return "hi"; }
    static inline int made = 0;
};

class Waiter : public IWaiter {
public:
    explicit Waiter(int order = 0) : order_(order) {}
    int Order() const override { return order_; }

private:
    int order_;
};

// Bound to its interfaces and itself; notes its lifecycle calls.
class Service : public IGreeter, public IWaiter, public engine::IInitializable, public engine::IDisposable {
public:
    using Interfaces = engine::TypeList<IGreeter, IWaiter, engine::IInitializable, engine::IDisposable>;
    // Also runs for First, Second and Third, so their objects are counted here too.
    Service() { ++made; }
    std::string Greet() const override { return "service"; }
    int Order() const override { return 5; }
    void Initialize() override { Journal().push_back(name + ".Initialize"); }
    void Dispose() override { Journal().push_back(name + ".Dispose"); }
    std::string name = "Service";
    static inline int made = 0;
};

class First : public Service {
public:
    // The base constructor has already set the name to "Service". Replacing it here makes the
    // Journal entries show which class was called.
    First() { name = "First"; }
};
class Second : public Service {
public:
    Second() { name = "Second"; }
};
class Third : public Service {
public:
    Third() { name = "Third"; }
};

// Takes what it needs in Inject.
class Consumer {
public:
    void Inject(Container& c) {
        greeter = c.Resolve<IGreeter>();
        // The bool is resolved as a pointer like other types, and its value is copied out.
        autoStart = *c.Resolve<bool>("AutoStartWaiters");
    }
    std::shared_ptr<IGreeter> greeter;
    // Starts as true while the tests bind false, so a false value proves that Inject has run.
    bool autoStart = true;
};

// Takes the container in its constructor, plus arguments.
class Built : public engine::IInitializable {
public:
    // The container comes first and the caller's arguments follow, so Instantiate<Built>(42)
    // arrives here as (container, 42).
    Built(Container& c, int value) : value(value), greeter(c.Resolve<IGreeter>()) {}
    // A counter rather than a flag, so a second call would be noticed.
    void Initialize() override { ++initialized; }
    int value;
    std::shared_ptr<IGreeter> greeter;
    int initialized = 0;
};

// NeedsA and NeedsB resolve each other in their constructors, which makes a cycle that can never
// be completed.
class NeedsB;
class NeedsA {
public:
    explicit NeedsA(Container& c);
};
class NeedsB {
public:
    explicit NeedsB(Container& c) { c.Resolve<NeedsA>(); }
};
// Defined down here, where NeedsB is a complete type.
NeedsA::NeedsA(Container& c) { c.Resolve<NeedsB>(); }

class ContainerTest : public DiTest {
protected:
    ContainerTest() {
        // The counters are static and outlive a test, so they are cleared before each one to keep
        // the tests independent of their order.
        Greeter::made = 0;
        Service::made = 0;
    }
    Container container;
};

TEST_F(ContainerTest, ScopeDecidesWhetherResolvesShareAnObject) {
    struct Case {
        const char* name;
        std::function<void(engine::ConcreteBinder<Greeter, IGreeter>&)> scope;
        bool shared;
    };
    // The "default" case sets no scope at all and must behave like AsTransient.
    const Case cases[] = {
        {"transient", [](auto& b) { b.AsTransient(); }, false},
        {"default", [](auto&) {}, false},
        {"single", [](auto& b) { b.AsSingle(); }, true},
        {"cached", [](auto& b) { b.AsCached(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new container for each case: a second IGreeter binding in the same one would make
        // Resolve ambiguous.
        Container local;
        auto binder = local.Bind<IGreeter>().To<Greeter>();
        c.scope(binder);
        auto a = local.Resolve<IGreeter>();
        auto b = local.Resolve<IGreeter>();
        ASSERT_TRUE(a && b);
        // Comparing the shared pointers compares addresses, so equal means one and the same
        // object.
        EXPECT_EQ(a == b, c.shared);
        EXPECT_EQ(a->Greet(), "hi");
    }
}

TEST_F(ContainerTest, InterfacesAndSelfShareOneInstance) {
    container.BindInterfacesAndSelfTo<Service>().AsSingle();
    auto self = container.Resolve<Service>();
    auto greeter = container.Resolve<IGreeter>();
    auto waiter = container.Resolve<IWaiter>();
    EXPECT_EQ(Service::made, 1);
    // Service has several base classes, so the address of its IGreeter part need not be that of
    // the whole object. The cast adjusts the pointer before the comparison.
    EXPECT_EQ(greeter.get(), static_cast<IGreeter*>(self.get()));
    EXPECT_EQ(waiter.get(), static_cast<IWaiter*>(self.get()));
    EXPECT_EQ(waiter->Order(), 5);

    // Two statements making the same concrete type AsSingle share it; AsCached keeps one each.
    Container other;
    other.Bind<IGreeter>().To<Service>().AsSingle();
    other.Bind<IWaiter>().To<Service>().AsSingle();
    // The two interface pointers have unrelated types, so both are cast back to Service to see
    // whether they belong to one object.
    EXPECT_EQ(dynamic_cast<Service*>(other.Resolve<IGreeter>().get()),
              dynamic_cast<Service*>(other.Resolve<IWaiter>().get()));
    Container cached;
    cached.Bind<IGreeter>().To<Service>().AsCached();
    cached.Bind<IWaiter>().To<Service>().AsCached();
    EXPECT_NE(dynamic_cast<Service*>(cached.Resolve<IGreeter>().get()),
              dynamic_cast<Service*>(cached.Resolve<IWaiter>().get()));
}

TEST_F(ContainerTest, MultiTypeBindShareOneInstanceOfTheLastType) {
    // There is no To here, so the last type listed is the one constructed, and the interfaces
    // before it are served by the same object.
    container.Bind<IGreeter, IWaiter, Service>().AsSingle();
    EXPECT_EQ(dynamic_cast<Service*>(container.Resolve<IGreeter>().get()), container.Resolve<Service>().get());
    EXPECT_EQ(dynamic_cast<Service*>(container.Resolve<IWaiter>().get()), container.Resolve<Service>().get());
    EXPECT_EQ(Service::made, 1);
}

TEST_F(ContainerTest, IdsSelectTheirOwnBinding) {
    // The id keeps this binding apart from the unnamed one below, so a plain Resolve<bool> still
    // finds exactly one.
    container.BindInstance(false).WithId("AutoStartWaiters");
    container.BindInstance(true);
    container.Bind<IGreeter>().To<Greeter>().AsSingle();
    EXPECT_FALSE(*container.Resolve<bool>("AutoStartWaiters"));
    EXPECT_TRUE(*container.Resolve<bool>());
    EXPECT_FALSE(container.HasBinding<bool>("Other"));
    // IGreeter is bound, but without an id. Asking for an unknown id does not fall back to the
    // unnamed binding.
    EXPECT_FALSE(container.TryResolve<IGreeter>("Other"));

    // Consumer itself is not bound. Instantiate can still build it, and runs its Inject with this
    // container.
    auto consumer = container.Instantiate<Consumer>();
    EXPECT_FALSE(consumer->autoStart);
    EXPECT_EQ(consumer->greeter->Greet(), "hi");
}

TEST_F(ContainerTest, MissingBindingErrorNamesTheTypeAndId) {
    try {
        container.Resolve<IGreeter>("Main");
        // Reached only if Resolve did not throw; without it, a missing error would pass unnoticed.
        FAIL() << "no error";
    } catch (const ResolveError& e) {
        EXPECT_NE(e.TypeName().find("IGreeter"), std::string::npos);
        EXPECT_EQ(e.Id(), "Main");
        EXPECT_NE(std::string(e.what()).find("IGreeter"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("'Main'"), std::string::npos);
    }
    // The same missing binding gives null, an empty list or false in the calls that do not throw.
    EXPECT_EQ(container.TryResolve<IGreeter>(), nullptr);
    EXPECT_TRUE(container.ResolveAll<IGreeter>().empty());
    EXPECT_FALSE(container.HasBinding<IGreeter>());

    // An abstract type bound without a source says so when resolved.
    container.Bind<IGreeter>();
    // The Bind statement raised nothing; the error comes only when the type is asked for.
    try {
        container.Resolve<IGreeter>();
        FAIL() << "no error";
    } catch (const ResolveError& e) {
        EXPECT_NE(std::string(e.what()).find("cannot be constructed"), std::string::npos);
    }
}

TEST_F(ContainerTest, TwoBindingsForOneResolveIsAnErrorButAListIsFine) {
    container.Bind<IWaiter>().FromInstance(std::make_shared<Waiter>(1));
    container.Bind<IWaiter>().FromInstance(std::make_shared<Waiter>(2));
    // The second Bind is accepted, because a list may hold both. Only asking for a single object
    // is ambiguous.
    EXPECT_THROW(container.Resolve<IWaiter>(), ResolveError);
    EXPECT_EQ(container.ResolveAll<IWaiter>().size(), 2u);

    // Rebind drops both earlier bindings. If even one stayed, the next Resolve would be ambiguous
    // again.
    container.Rebind<IWaiter>().FromInstance(std::make_shared<Waiter>(3));
    EXPECT_EQ(container.Resolve<IWaiter>()->Order(), 3);
}

TEST_F(ContainerTest, ListResolutionCoversTheParentChain) {
    // The child is made before its parent has any bindings and still sees them later, so the
    // parent is consulted at the time of the resolve.
    Container child(&container);
    container.Bind<IWaiter>().FromInstance(std::make_shared<Waiter>(1));
    container.Bind<IWaiter>().FromInstance(std::make_shared<Waiter>(2));
    child.Bind<IWaiter>().FromInstance(std::make_shared<Waiter>(3));
    container.Bind<IGreeter>().To<Greeter>().AsSingle();

    std::vector<int> orders;
    for (auto& w : child.ResolveAll<IWaiter>()) orders.push_back(w->Order());
    // The child's own binding comes first, followed by the parent's two in binding order: 3, then
    // 1 and 2.
    EXPECT_EQ(orders, (std::vector<int>{3, 1, 2}));
    // The search only goes upwards, so the parent does not see the child's binding.
    EXPECT_EQ(container.ResolveAll<IWaiter>().size(), 2u);
    // A single resolve takes the nearest container's binding.
    EXPECT_EQ(child.Resolve<IWaiter>()->Order(), 3);
    // The single object belongs to the parent's binding, so both containers hand out the same one.
    EXPECT_EQ(child.Resolve<IGreeter>(), container.Resolve<IGreeter>());
    EXPECT_TRUE(child.HasBinding<IGreeter>());
    EXPECT_FALSE(child.HasLocalBinding<IGreeter>());
}

TEST_F(ContainerTest, ChildOutlivingItsParentFailsCleanly) {
    auto parent = std::make_unique<Container>();
    parent->Bind<IGreeter>().To<Greeter>().AsSingle();
    Container child(parent.get());
    EXPECT_TRUE(child.Resolve<IGreeter>());
    parent.reset();
    // A destroyed parent clears the link in its child, so the child does not follow a dangling
    // pointer.
    EXPECT_EQ(child.Parent(), nullptr);
    // The greeter resolved earlier is not kept by the child, so with the parent gone nothing is
    // found.
    EXPECT_EQ(child.TryResolve<IGreeter>(), nullptr);
}

TEST_F(ContainerTest, NonLazyObjectsAreMadeWhenTheContainerStarts) {
    struct Case {
        const char* name;
        bool nonLazy;
        int madeAtStart;
    };
    for (const Case c : {Case{"lazy", false, 0}, Case{"non-lazy", true, 1}}) {
        SCOPED_TRACE(c.name);
        Greeter::made = 0;
        Container local;
        auto binder = local.Bind<IGreeter>().To<Greeter>().AsSingle();
        if (c.nonLazy) binder.NonLazy();
        // Binding alone constructs nothing, not even for a non-lazy binding.
        EXPECT_EQ(Greeter::made, 0);
        local.Start();
        EXPECT_EQ(Greeter::made, c.madeAtStart);
        local.Resolve<IGreeter>();
        // The lazy object is made by the Resolve above, while the non-lazy one was made by Start
        // and is reused. Both cases end at one.
        EXPECT_EQ(Greeter::made, 1);
    }
}

TEST_F(ContainerTest, InitializeRunsOnceEachInBindingOrderAfterEveryInstaller) {
    // Second is bound before First on purpose, so that binding order differs from the order in
    // which the classes are declared.
    container.BindInterfacesTo<Second>().AsSingle();
    container.BindInterfacesTo<First>().AsSingle();
    container.BindInterfacesAndSelfTo<Third>().AsSingle();
    // The same object under a second binding is still initialized once.
    container.Bind<engine::IInitializable>().To<First>().AsSingle();
    EXPECT_TRUE(Journal().empty());
    container.Start();
    // A second Start must not initialize anything again.
    container.Start();
    // First is reached through two bindings, but AsSingle makes them share one object, so it
    // appears once and keeps its earlier place.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Second.Initialize", "First.Initialize", "Third.Initialize"}));
}

TEST_F(ContainerTest, DisposeRunsOnceInReverseBindingOrder) {
    {
        Container local;
        local.BindInterfacesTo<First>().AsSingle();
        local.BindInterfacesTo<Second>().AsSingle();
        local.Start();
        // Drops the Initialize entries, so that only the Dispose calls are compared.
        Journal().clear();
        local.Dispose();
        local.Dispose();
        EXPECT_EQ(Journal(), (std::vector<std::string>{"Second.Dispose", "First.Dispose"}));
        // Emptied just before the scope ends, so a Dispose call from the destructor would show in
        // the check below.
        Journal().clear();
    }
    EXPECT_TRUE(Journal().empty());  // the destructor does not dispose again
    {
        Container local;
        // Here Dispose is never called by hand, so the entry expected after the scope must come
        // from the destructor.
        local.BindInterfacesTo<First>().AsSingle();
        local.Start();
        Journal().clear();
    }
    EXPECT_EQ(Journal(), (std::vector<std::string>{"First.Dispose"}));
}

TEST_F(ContainerTest, CircularDependencyIsReportedNotRecursedForever) {
    container.Bind<NeedsA>().AsSingle();
    container.Bind<NeedsB>().AsSingle();
    try {
        // Resolving NeedsA runs its constructor, which asks for NeedsB, whose constructor asks for
        // NeedsA again while it is still being made. That third request raises the error, which
        // passes up through both constructors.
        container.Resolve<NeedsA>();
        FAIL() << "no error";
    } catch (const ResolveError& e) {
        EXPECT_NE(std::string(e.what()).find("circular"), std::string::npos);
    }
}

TEST_F(ContainerTest, InstantiateConstructsInjectsAndInitializes) {
    container.Bind<IGreeter>().To<Greeter>().AsSingle();
    auto built = container.Instantiate<Built>(42);
    EXPECT_EQ(built->value, 42);
    EXPECT_EQ(built->greeter, container.Resolve<IGreeter>());
    // Initialize ran although the container was never started: Instantiate calls it on its own.
    EXPECT_EQ(built->initialized, 1);
    // Construct leaves Initialize to the caller.
    EXPECT_EQ(container.Construct<Built>(7)->initialized, 0);
}

TEST_F(ContainerTest, FromMethodAndInstancesGiveWhatTheyWereGiven) {
    // This object lives on the stack, so the container may only borrow it and must not delete it.
    Waiter own(9);
    container.Bind<IWaiter>().FromInstance(&own).WithId("raw");
    int calls = 0;
    container.Bind<IGreeter>().FromMethod([&calls](Container&) {
        ++calls;
        return std::make_shared<Greeter>();
    });
    EXPECT_EQ(container.Resolve<IWaiter>("raw").get(), &own);
    container.Resolve<IGreeter>();
    container.Resolve<IGreeter>();
    // No scope was set, so the method runs for each of the two resolves.
    EXPECT_EQ(calls, 2);

    engine::ScopedLogCapture log;
    container.Bind<IWaiter>().FromInstance(std::shared_ptr<Waiter>()).WithId("null");
    // The null pointer is logged at the Bind statement, close to the mistake, and resolving it
    // later throws.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "null instance"));
    EXPECT_THROW(container.Resolve<IWaiter>("null"), ResolveError);
}

class Ticker : public engine::ITickable, public engine::ILateTickable, public engine::IFixedTickable {
public:
    using Interfaces = engine::TypeList<engine::ITickable, engine::ILateTickable, engine::IFixedTickable>;
    void Tick() override { ++ticks; }
    void LateTick() override { ++lateTicks; }
    void FixedTick() override { ++fixedTicks; }
    int ticks = 0;
    int lateTicks = 0;
    int fixedTicks = 0;
};

TEST_F(ContainerTest, TickablesRunEachFrameFromStartUntilDispose) {
    container.BindInterfacesAndSelfTo<Ticker>().AsSingle();
    // Resolved before the start, to show that an existing object still gets no ticks until Start
    // is called.
    auto ticker = container.Resolve<Ticker>();
    Frames(2);
    EXPECT_EQ(ticker->ticks, 0);
    container.Start();
    engine.Step(0.04f);  // two fixed steps in one frame
    EXPECT_EQ(ticker->ticks, 1);
    EXPECT_EQ(ticker->lateTicks, 1);
    // Tick and LateTick run once per frame, FixedTick once per fixed step.
    EXPECT_EQ(ticker->fixedTicks, 2);
    container.Dispose();
    Frames(2);
    // The shared pointer held by the test keeps the object alive, so its count can still be read
    // after Dispose.
    EXPECT_EQ(ticker->ticks, 1);
}

class TickingComponent : public engine::Component, public engine::ITickable {
public:
    void Tick() override { ++ticks; }
    int ticks = 0;
};

TEST_F(ContainerTest, DestroyedComponentsAreNeitherTickedNorResolved) {
    auto& scene = engine.CreateScene("Main");
    auto* component = scene.CreateGameObject("Ticking")->AddComponent<TickingComponent>();
    // Bound under both types, so the container ticks it as an ITickable and can also resolve it by
    // its own class.
    container.Bind<engine::ITickable, TickingComponent>().FromInstance(component);
    container.Start();
    Frames(1);
    EXPECT_EQ(component->ticks, 1);
    // From here on the component pointer dangles, so the test asks only the container about it.
    engine::Lifecycle::DestroyImmediate(component->GetGameObject());
    Frames(2);  // no crash: the container skips it
    try {
        container.Resolve<TickingComponent>();
        FAIL() << "no error";
    } catch (const ResolveError& e) {
        // The container must notice that the object is gone and throw, instead of handing out the
        // stale pointer.
        EXPECT_NE(std::string(e.what()).find("destroyed"), std::string::npos);
    }
}

class Needy : public engine::Component {
public:
    void Inject(Container& c) override { greeter = c.Resolve<IGreeter>(); }
    std::shared_ptr<IGreeter> greeter;
};
class Content : public engine::Component {
public:
    void Inject(Container& c) override { autoStart = *c.Resolve<bool>("AutoStartWaiters"); }
    bool autoStart = true;
};

TEST_F(ContainerTest, AComponentThatCannotBeInjectedIsLoggedAndTheOthersStillAre) {
    // IGreeter is left unbound, so Needy's Inject throws, while Content finds the bool it needs.
    container.BindInstance(false).WithId("AutoStartWaiters");
    auto& scene = engine.CreateScene("Main");
    auto* root = scene.CreateGameObject("Root");
    root->AddComponent<Needy>();
    auto* content = scene.CreateGameObject("Child", &root->GetTransform())->AddComponent<Content>();
    // Injection has to reach inactive children as well. Content sits below the failing object, so
    // it also shows that an error on the root does not cut off the rest of the tree.
    root->GetTransform().Find("Child")->GetGameObject().SetActive(false);
    engine::ScopedLogCapture log;
    container.InjectGameObject(*root);
    EXPECT_FALSE(content->autoStart);
    // The failure is logged once and does not escape as an exception. The message also names the
    // missing type and the object.
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "Injection of"), 1u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "IGreeter"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "'Root'"));
}

TEST_F(ContainerTest, QueuedObjectsAreInjectedWhenTheContainerStarts) {
    container.Bind<IGreeter>().To<Greeter>().AsSingle();
    container.BindInstance(false).WithId("AutoStartWaiters");
    Consumer consumer;
    auto shared = std::make_shared<Consumer>();
    // Queued by reference, so the consumer must stay alive until Start. The shared pointer form is
    // tested next to it.
    container.QueueForInject(consumer);
    container.QueueForInject(shared);
    // Queueing alone injects nothing, which leaves time for more bindings to be added before
    // Start.
    EXPECT_FALSE(consumer.greeter);
    container.Start();
    EXPECT_TRUE(consumer.greeter);
    EXPECT_TRUE(shared->greeter);
    Consumer late;
    container.QueueForInject(late);
    EXPECT_TRUE(late.greeter);  // at once after the start
}

}  // namespace
}  // namespace ditest

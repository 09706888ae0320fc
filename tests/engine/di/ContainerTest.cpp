#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"

#include <gtest/gtest.h>

namespace {

using engine::Container;

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

class Greeter : public IGreeter {
public:
    std::string Greet() const override { return "hi"; }
};

class ContainerTest : public ::testing::Test {
protected:
    engine::ManualClock clock_;
    engine::Engine engine_{clock_};
    Container container_;
};

TEST_F(ContainerTest, Smoke) {
    container_.Bind<IGreeter>().To<Greeter>().AsSingle();
    EXPECT_EQ(container_.Resolve<IGreeter>()->Greet(), "hi");
}

}  // namespace

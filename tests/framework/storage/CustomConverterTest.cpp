/*
 * Checks that the converter reads stored JSON into an object resolved from the container, so the
 * object has its services as well as its stored fields. Session plays the stored value and Clock
 * the service it needs. With a transient binding a read gives a new object, with a single binding
 * it fills the shared one, and without a binding it throws.
 */
#include "engine/di/Container.h"
#include "engine/di/ResolveError.h"
#include "framework/storage/CustomConverter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Orvik::Storage::CustomConverter;
using Orvik::Storage::PersistentValue;

// A service the stored value needs and cannot make itself.
struct Clock {
    int now = 0;
};

// A stored value whose service comes from the container.
struct Session : PersistentValue {
    void Inject(engine::Container& c) { clock = c.Resolve<Clock>(); }
    std::string TypeName() const override { return "Test.Session"; }
    // Only seconds is stored. The clock is left out because Inject supplies it when the container
    // makes the object.
    void Write(nlohmann::json& out) const override { out["seconds"] = seconds; }
    void Read(const nlohmann::json& in) override { seconds = in.value("seconds", 0); }

    int seconds = 0;
    std::shared_ptr<Clock> clock;
};

TEST(CustomConverterTest, ReadsIntoTheObjectTheContainerMakes) {
    engine::Container container;
    auto clock = std::make_shared<Clock>();
    container.BindInstance(clock);
    container.Bind<Session>().AsTransient();
    CustomConverter<Session> converter(container);

    auto first = converter.ReadJson(nlohmann::json::parse(R"({"seconds": 42})"), "Test.Session");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->seconds, 42);
    EXPECT_EQ(first->clock, clock) << "made by the container, so injected";
    auto second = converter.ReadJson(nlohmann::json::parse(R"({"seconds": 7})"), "Test.Session");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first) << "a transient binding gives a new object per read";
    // Still 42 after the read of 7, so the second read did not write into the first object.
    EXPECT_EQ(first->seconds, 42);
    EXPECT_EQ(converter.ReadJson(nlohmann::json(), "Test.Session"), nullptr) << "a null reads as no object";
}

TEST(CustomConverterTest, ASingleBindingIsFilledInPlaceAndNoBindingFailsTheRead) {
    engine::Container container;
    container.BindInstance(std::make_shared<Clock>());
    container.Bind<Session>().AsSingle();
    CustomConverter<Session> converter(container);
    // Resolved before the read, so the pointer comparison shows that the converter filled the
    // object other users of the container already hold.
    auto shared = container.Resolve<Session>();
    EXPECT_EQ(converter.ReadJson(nlohmann::json::parse(R"({"seconds": 5})"), "Test.Session"), shared);
    EXPECT_EQ(shared->seconds, 5);

    engine::Container empty;
    CustomConverter<Session> unbound(empty);
    EXPECT_THROW(unbound.Create("Test.Session"), engine::ResolveError);
    // The resolve error passes through ReadJson to the caller and is not turned into a null, which
    // stands for a stored null.
    EXPECT_THROW(unbound.ReadJson(nlohmann::json::parse(R"({"seconds": 5})"), "Test.Session"), engine::ResolveError);
}

}  // namespace

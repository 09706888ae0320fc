/*
 * Tests how persistent values are saved as JSON text in the player preferences and loaded back.
 * Storage works on a Holder, which supplies the value to write or to read into, and answers
 * through a stream that delivers during the subscribe call. The sample records include a member
 * declared as a base type, so the stored text has to name the derived type for the load to rebuild
 * it. When a load fails the holder keeps its value, and when a save fails the stored text stays as
 * it was.
 */
#include "engine/core/Log.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/storage/IPersistence.h"
#include "framework/storage/PersistentTypes.h"
#include "framework/storage/Storage.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Orvik::Storage;

// A record with a member declared as a base type.
struct Reward : PersistentValue {
    int coins = 0;
    std::string TypeName() const override { return "Test.Reward"; }
    void Write(nlohmann::json& out) const override { out["coins"] = coins; }
    void Read(const nlohmann::json& in) override { coins = in.value("coins", 0); }
};
// Calls the base for coins and adds its own key to the same JSON object, so both fields lie side
// by side.
struct SkinReward : Reward {
    std::string skin;
    std::string TypeName() const override { return "Test.SkinReward"; }
    void Write(nlohmann::json& out) const override {
        Reward::Write(out);
        out["skin"] = skin;
    }
    void Read(const nlohmann::json& in) override {
        Reward::Read(in);
        skin = in.value("skin", "");
    }
};
struct Record : PersistentValue {
    std::string name;
    std::shared_ptr<PersistentValue> reward;  // declared as Test.Reward
    std::string TypeName() const override { return "Test.Record"; }
    void Write(nlohmann::json& out) const override {
        out["name"] = name;
        // The last argument is the declared type. A SkinReward has another type name, so its JSON
        // gains a "$type" of "Test.SkinReward"; a null reward leaves the whole key out.
        WriteMember(out, "reward", reward, "Test.Reward");
    }
    void Read(const nlohmann::json& in) override {
        name = in.value("name", "");
        // The declared type has to match the one given to WriteMember, because the type name is
        // written only where it differs from that.
        reward = ReadMember(in, "reward", "Test.Reward");
    }
};

// A record whose writing fails part-way.
struct BrokenRecord : Record {
    // The name is already in the output when the exception leaves, so the JSON object is partly
    // filled at that moment.
    void Write(nlohmann::json& out) const override {
        out["name"] = name;
        throw std::runtime_error("the reward cannot be written");
    }
};

// A bare holder of one value. Its TypeName appears in the error logs and serves as the default
// save key.
struct Holder : IPersistence {
    bool justCreate = false;
    std::shared_ptr<PersistentValue> value;
    bool JustCreate() const override { return justCreate; }
    void SetJustCreate(bool v) override { justCreate = v; }
    std::shared_ptr<PersistentValue> Persistence() const override { return value; }
    void SetPersistence(std::shared_ptr<PersistentValue> v) override { value = std::move(v); }
    std::string TypeName() const override { return "Orvik.Test.Holder"; }
};

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPreferences>());
        // Loading turns a "$type" name into an object through this registry; a name that is not in
        // it makes the load fail, as a case below shows. The same types are registered again
        // before each test.
        PersistentTypes::Register<Reward>();
        PersistentTypes::Register<SkinReward>();
        PersistentTypes::Register<Record>();
    }
    // The callback writes to locals of this function, so it relies on the stream delivering before
    // Subscribe returns.
    bool Answer(const engine::rx::Observable<bool>& stream) {
        bool value = false, delivered = false;
        stream.Subscribe([&](const bool& v) {
            value = v;
            delivered = true;
        });
        EXPECT_TRUE(delivered) << "the stream answers at once";
        return value;
    }
    Storage storage;
};

}  // namespace

TEST_F(StorageTest, HasPropertyIsFalseForMissingAndEmpty) {
    EXPECT_FALSE(Answer(storage.HasProperty("k")));
    engine::PlayerPrefs::SetString("k", "");
    EXPECT_FALSE(Answer(storage.HasProperty("k")));
    // An object without members already counts as stored.
    engine::PlayerPrefs::SetString("k", "{}");
    EXPECT_TRUE(Answer(storage.HasProperty("k")));
}

TEST_F(StorageTest, RoundTripRestoresADerivedMemberAndLeavesNullsOut) {
    Holder saved;
    auto record = std::make_shared<Record>();
    record->name = "first";
    auto skin = std::make_shared<SkinReward>();
    skin->coins = 5;
    skin->skin = "ball_03";
    record->reward = skin;
    saved.value = record;
    storage.Save(saved, "AnalyticsData");

    // Looks at the raw text as well as the loaded object, which pins the stored format and not
    // just the round trip.
    const std::string stored = engine::PlayerPrefs::GetString("AnalyticsData");
    const auto json = nlohmann::json::parse(stored);
    EXPECT_EQ(json["reward"]["$type"], "Test.SkinReward") << "the type name is written where it differs";
    EXPECT_NE(stored.find("\n  "), std::string::npos) << "indented";

    Holder loaded;
    // The holder needs a value to read into; a load without one fails, as a later test shows.
    loaded.value = std::make_shared<Record>();
    EXPECT_TRUE(Answer(storage.Load(loaded, "AnalyticsData")));
    auto* back = dynamic_cast<Record*>(loaded.value.get());
    ASSERT_NE(back, nullptr);
    auto* backSkin = dynamic_cast<SkinReward*>(back->reward.get());
    ASSERT_NE(backSkin, nullptr);
    EXPECT_EQ(backSkin->skin, "ball_03");
    EXPECT_EQ(backSkin->coins, 5);

    record->reward = nullptr;
    storage.Save(saved, "AnalyticsData");
    EXPECT_FALSE(nlohmann::json::parse(engine::PlayerPrefs::GetString("AnalyticsData")).contains("reward"));
    // loaded still has the skin from the first load, so a null reward afterwards shows that an
    // absent key resets the member.
    EXPECT_TRUE(Answer(storage.Load(loaded, "AnalyticsData")));
    EXPECT_EQ(dynamic_cast<Record*>(loaded.value.get())->reward, nullptr);
}

TEST_F(StorageTest, BadStoredTextFailsWithOneErrorAndKeepsTheValue) {
    struct Case {
        std::string text;
        const char* why;
    };
    // Well-formed JSON with 100,000 arrays inside an object, against a limit of 512 levels, so it
    // is refused for its depth and not for its syntax.
    const std::string deep = R"({"name": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const Case cases[] = {
        {"not json", "not JSON"},
        {deep, "nested deeper than 512 levels"},
        {"[1, 2]", "not an object"},
        {R"({"name": "x", "reward": {"$type": "System.Diagnostics.Process", "coins": 1}})", "type outside the registry"},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so the count of one error below belongs to that case alone.
        engine::ScopedLogCapture log;
        engine::PlayerPrefs::SetString("key_1", c.text);
        Holder h;
        auto original = std::make_shared<Record>();
        original->name = "kept";
        h.value = original;
        EXPECT_FALSE(Answer(storage.Load(h, "key_1"))) << c.why;
        // Compares pointers: the holder still refers to the very object it had before the load.
        EXPECT_EQ(h.value, original) << c.why;
        EXPECT_EQ(log->Count(engine::LogLevel::Error, "Error on load Orvik.Test.Holder by key 'key_1'"), 1u) << c.why;
        // For the other cases the reason is only a label in the failure output; the depth case
        // also expects its wording in the log.
        if (c.text == deep) EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.why));
        EXPECT_EQ(engine::PlayerPrefs::GetString("key_1"), c.text) << "the stored string is not changed";
    }
}

TEST_F(StorageTest, LoadWithoutAValueFailsAndDefaultKeyIsTheFullTypeName) {
    engine::ScopedLogCapture log;
    // The text is a valid object, so the failure comes from the holder having no value.
    engine::PlayerPrefs::SetString("k", "{}");
    Holder h;
    EXPECT_FALSE(Answer(storage.Load(h, "k")));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Error on load"));
    EXPECT_EQ(IPersistenceExtensions::GetDefaultSaveKey(h), "Orvik.Test.Holder");
}

TEST_F(StorageTest, AValueThatCannotBeWrittenIsLoggedAndLeavesTheStoredTextAsItWas) {
    Holder h;
    auto good = std::make_shared<Record>();
    good->name = "first";
    h.value = good;
    storage.Save(h, "k");
    const std::string before = engine::PlayerPrefs::GetString("k");
    // Without this check the comparisons below would also pass if nothing had ever been stored.
    ASSERT_FALSE(before.empty());

    auto notUtf8 = std::make_shared<Record>();
    // The bytes 0xFF and 0xFE never occur in UTF-8, and the JSON library by default throws when it
    // turns such a string into text. This case therefore fails after Write has returned, while
    // BrokenRecord fails inside Write.
    notUtf8->name = "bad \xff\xfe name";
    auto broken = std::make_shared<BrokenRecord>();
    broken->name = "second";
    struct Case {
        const char* what;
        std::shared_ptr<PersistentValue> value;
    };
    const Case cases[] = {{"text that is not UTF-8", notUtf8}, {"a member that throws", broken}};
    for (const auto& c : cases) {
        engine::ScopedLogCapture log;
        h.value = c.value;
        EXPECT_NO_THROW(storage.Save(h, "k")) << c.what;
        EXPECT_EQ(log->Count(engine::LogLevel::Error, "Error on save Orvik.Test.Holder by key 'k'"), 1u) << c.what;
        // Each case saves under the key that holds the good text, so an early write, even of part
        // of the record, would show here.
        EXPECT_EQ(engine::PlayerPrefs::GetString("k"), before) << c.what << ": nothing is half-written";
    }
}

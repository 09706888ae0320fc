/*
 * Checks how remote text becomes typed values, and how a config object finds its fields and writes
 * them by key. The first tests pass strings straight to the bool, int, float and enum fields,
 * whose TryParse returns success and puts the result in a std::any. The later ones use a base and
 * a derived settings class that each add their fields to one list. SetJsonToConfig parses and
 * stores through that list, while GetConfigJson and GetRemappedData read it back and refuse a key
 * that occurs twice.
 */
#include "framework/remote_config/RemoteBoolField.h"
#include "framework/remote_config/RemoteConfig.h"
#include "framework/remote_config/RemoteConfigExtensions.h"
#include "framework/remote_config/RemoteEnumField.h"
#include "framework/remote_config/RemoteFloatField.h"
#include "framework/remote_config/RemoteIntField.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Orvik::Core::RemoteConfigs;
using namespace Orvik::Core::RemoteConfigs::Attributes;

TEST(RemoteFieldTest, BoolParseRules) {
    RemoteBoolField field("flag");
    struct Case {
        std::string text;
        bool ok;
        bool value;
    };
    // Case is ignored and outer whitespace is dropped, so "  FALSE \t" parses to false. That
    // success and the refused "1" both leave false in the value, so the return value is the only
    // way to tell them apart.
    for (const Case& c : {Case{"true", true, true}, Case{"True", true, true}, Case{"  FALSE \t", true, false},
                          Case{"tRuE", true, true}, Case{"1", false, false}, Case{"yes", false, false},
                          Case{"", false, false}, Case{"true false", false, false}, Case{"truex", false, false}}) {
        // Starts with an int in the std::any to show that a failed parse overwrites it too: after
        // "yes" it must hold a bool false, not the old 42.
        std::any value = 42;
        EXPECT_EQ(field.TryParse(c.text, value), c.ok) << "'" << c.text << "'";
        ASSERT_EQ(value.type(), typeid(bool)) << c.text;
        EXPECT_EQ(std::any_cast<bool>(value), c.value) << c.text;
    }
}

TEST(RemoteFieldTest, IntParseRules) {
    RemoteIntField field("count");
    struct Case {
        std::string text;
        bool ok;
        int32_t value;
    };
    // Digits with an optional leading sign and outer spaces are accepted. 2147483648 is one above
    // the largest int32_t and must fail with 0 instead of wrapping round. The trailing minus of
    // "5-" is refused here, although the float field accepts "4-".
    for (const Case& c : {Case{"5", true, 5}, Case{" -3 ", true, -3}, Case{"+7", true, 7}, Case{"007", true, 7},
                          Case{"2147483647", true, 2147483647}, Case{"-2147483648", true, INT32_MIN},
                          Case{"2147483648", false, 0}, Case{"5.0", false, 0}, Case{"1,000", false, 0},
                          Case{"", false, 0}, Case{"-", false, 0}, Case{"5-", false, 0}, Case{"0x10", false, 0},
                          Case{"- 5", false, 0}, Case{"1e3", false, 0}}) {
        std::any value;
        EXPECT_EQ(field.TryParse(c.text, value), c.ok) << "'" << c.text << "'";
        ASSERT_EQ(value.type(), typeid(int32_t)) << c.text;
        EXPECT_EQ(std::any_cast<int32_t>(value), c.value) << c.text;
    }
}

TEST(RemoteFieldTest, FloatParseRules) {
    RemoteFloatField field("timeout");
    struct Case {
        std::string text;
        bool ok;
        float value;
    };
    // Commas after the first digit are skipped wherever they stand, so "1,5" is 15 and not 1.5.
    // Parentheses or a trailing minus negate, but "-(3)" combines two signs and fails. "1e39" is
    // above the float maximum of about 3.4e38 and fails, while the tiny "1e-60" succeeds as 0. One
    // literal is split before its "12" because a hex escape swallows every hex digit that follows
    // it.
    for (const Case& c : {Case{"30", true, 30.f}, Case{"2.5", true, 2.5f}, Case{"1e2", true, 100.f},
                          Case{"(3)", true, -3.f}, Case{"1,5", true, 15.f}, Case{"1,000.25", true, 1000.25f},
                          Case{" -0.5 ", true, -0.5f}, Case{"4-", true, -4.f}, Case{"+.5", true, 0.5f},
                          Case{"5.", true, 5.f}, Case{"2.5E-1", true, 0.25f}, Case{"\xC2\xA4" "12", true, 12.f},
                          Case{"12 \xC2\xA4", true, 12.f}, Case{"1e-60", true, 0.f}, Case{"abc", false, 0.f},
                          Case{"", false, 0.f}, Case{",5", false, 0.f}, Case{"(3", false, 0.f},
                          Case{"-(3)", false, 0.f}, Case{"--3", false, 0.f}, Case{"1e", false, 0.f},
                          Case{"1e400", false, 0.f}, Case{"1e39", false, 0.f}, Case{"NaN", false, 0.f},
                          Case{"Infinity", false, 0.f}, Case{"1.2.3", false, 0.f}, Case{"$5", false, 0.f},
                          Case{"0x1p3", false, 0.f}}) {
        std::any value;
        EXPECT_EQ(field.TryParse(c.text, value), c.ok) << "'" << c.text << "'";
        ASSERT_EQ(value.type(), typeid(float)) << c.text;
        EXPECT_FLOAT_EQ(std::any_cast<float>(value), c.value) << c.text;
    }
}

enum class BannerPosition { Top = 0, Bottom = 1, Centered = 2 };

// The names are listed by hand because the language offers no lookup from text to enumerator. A
// new enumerator needs its own pair here before its name can be parsed.
std::shared_ptr<const RemoteEnumField<BannerPosition>> BannerField(std::string key) {
    return std::make_shared<const RemoteEnumField<BannerPosition>>(
        std::move(key), std::vector<std::pair<std::string, BannerPosition>>{{"Top", BannerPosition::Top},
                                                                            {"Bottom", BannerPosition::Bottom},
                                                                            {"Centered", BannerPosition::Centered}});
}

TEST(RemoteFieldTest, EnumParseRules) {
    auto field = BannerField("banner_position");
    std::any value;
    EXPECT_TRUE(field->TryParse("Bottom", value));
    EXPECT_EQ(std::any_cast<BannerPosition>(value), BannerPosition::Bottom);
    // Names must match exactly, so another case, a number or a leading space is refused. A failure
    // empties the std::any, unlike the other field types, which store a typed zero or false. The
    // value still holds Bottom on the first pass, so that pass also proves the clearing.
    for (const std::string text : {"bottom", "2", " Bottom", ""}) {
        EXPECT_FALSE(field->TryParse(text, value)) << text;
        EXPECT_FALSE(value.has_value()) << text;
    }
}

// A settings base with one private remote field, and a derived asset with three more.
class BaseSettings : public RemoteConfig {
public:
    int Reloads() const { return m_reloads; }

protected:
    // Appends to the list without clearing it, then calls the parent. Because each override adds
    // its own entries first, the fields of the most derived class lead the list. The private
    // m_reloads can be named here because this code is inside its class.
    void CollectRemoteFields(std::vector<RemoteFieldInfo>& out) const override {
        // Built once and shared by every instance, which works because the entries hold pointers
        // to members and not addresses inside one object.
        static const std::vector<RemoteFieldInfo> fields = {
            RemoteFieldInfo::Of("BaseSettings", &BaseSettings::m_reloads,
                                std::make_shared<const RemoteIntField>("interstitial_reload_timeout")),
        };
        out.insert(out.end(), fields.begin(), fields.end());
        RemoteConfig::CollectRemoteFields(out);
    }

private:
    int m_reloads = 5;
};

class TestAdsSettings : public BaseSettings {
public:
    float timeout = 30.f;
    bool bannerOnStart = false;
    BannerPosition position = BannerPosition::Bottom;
    // Read each time the fields are collected, so a test can turn the clash on for an object that
    // is already in use.
    bool duplicateKey = false;

protected:
    void CollectRemoteFields(std::vector<RemoteFieldInfo>& out) const override {
        static const std::vector<RemoteFieldInfo> fields = {
            RemoteFieldInfo::Of("TestAdsSettings", &TestAdsSettings::timeout,
                                std::make_shared<const RemoteFloatField>("interstitial_timeout")),
            RemoteFieldInfo::Of("TestAdsSettings", &TestAdsSettings::bannerOnStart,
                                std::make_shared<const RemoteBoolField>("enable_banner_on_start")),
            RemoteFieldInfo::Of("TestAdsSettings", &TestAdsSettings::position, BannerField("banner_position")),
        };
        // Puts a bool field under the key that the float timeout already uses. It has its own
        // table because a static table is filled only once and could not follow the flag.
        static const std::vector<RemoteFieldInfo> duplicate = {
            RemoteFieldInfo::Of("TestAdsSettings", &TestAdsSettings::bannerOnStart,
                                std::make_shared<const RemoteBoolField>("interstitial_timeout")),
        };
        out.insert(out.end(), fields.begin(), fields.end());
        if (duplicateKey) out.insert(out.end(), duplicate.begin(), duplicate.end());
        BaseSettings::CollectRemoteFields(out);
    }
};

TEST(RemoteConfigTest, FieldsOfEveryClassAreFoundOwnClassFirst) {
    TestAdsSettings settings;
    std::vector<std::string> keys;
    for (const auto& field : settings.GetRemoteFields()) keys.push_back(field.Name());
    EXPECT_EQ(keys, (std::vector<std::string>{"interstitial_timeout", "enable_banner_on_start", "banner_position",
                                              "interstitial_reload_timeout"}));
}

TEST(RemoteConfigTest, SetJsonWritesParsedValuesAndKeepsFieldsOnFailure) {
    TestAdsSettings settings;
    engine::ScopedLogCapture log;
    EXPECT_TRUE(settings.SetJsonToConfig("interstitial_timeout", "12.5"));
    EXPECT_TRUE(settings.SetJsonToConfig("enable_banner_on_start", " TRUE "));
    EXPECT_TRUE(settings.SetJsonToConfig("banner_position", "Top"));
    EXPECT_TRUE(settings.SetJsonToConfig("interstitial_reload_timeout", "9"));
    EXPECT_FLOAT_EQ(settings.timeout, 12.5f);
    EXPECT_TRUE(settings.bannerOnStart);
    EXPECT_EQ(settings.position, BannerPosition::Top);
    EXPECT_EQ(settings.Reloads(), 9);

    // Four ways to be refused: text that is no float, a fraction for an int, a key in the wrong
    // case and an unknown key. The values written earlier must survive them all.
    EXPECT_FALSE(settings.SetJsonToConfig("interstitial_timeout", "soon"));
    EXPECT_FALSE(settings.SetJsonToConfig("interstitial_reload_timeout", "9.5"));
    EXPECT_FALSE(settings.SetJsonToConfig("Interstitial_Timeout", "1"));
    EXPECT_FALSE(settings.SetJsonToConfig("unknown", "1"));
    EXPECT_FLOAT_EQ(settings.timeout, 12.5f);
    EXPECT_EQ(settings.Reloads(), 9);
    // Only the two unparsable values count here. The two keys that match no field also return
    // false, but without this warning.
    EXPECT_EQ(log->CountExact(engine::LogLevel::Warning, "could not be parsed"), 2u);
}

TEST(RemoteConfigTest, ConfigJsonListsEveryFieldAndRefusesDuplicateKeys) {
    TestAdsSettings settings;
    settings.timeout = 2.5f;
    // Lines come in collection order as key, dash, value and a space before the line break. The
    // enum is printed as its number, 1 for Bottom, although it is parsed by name.
    EXPECT_EQ(settings.GetConfigJson(),
              "interstitial_timeout - 2.5 \nenable_banner_on_start - false \nbanner_position - 1 \n"
              "interstitial_reload_timeout - 5 \n");
    auto data = RemoteConfigExtensions::GetRemappedData(settings);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->at("enable_banner_on_start"), "false");

    settings.duplicateKey = true;
    engine::ScopedLogCapture log;
    // One repeated key voids the whole result: the caller gets an empty optional, or an empty
    // string from GetConfigJson, and no partial list.
    EXPECT_FALSE(RemoteConfigExtensions::GetRemappedData(settings).has_value());
    EXPECT_EQ(settings.GetConfigJson(), "");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "'interstitial_timeout' is declared twice"));
    // SetJson still writes every field of that key.
    EXPECT_TRUE(settings.SetJsonToConfig("interstitial_timeout", "7"));
    // One field that accepts the text is enough for a true result: "7" fits the float, while the
    // bool field under the same key refuses digits such as "1".
    EXPECT_FLOAT_EQ(settings.timeout, 7.f);
}

}  // namespace

/*
 * Exercises the framework's small utilities: text helpers, shuffles and seeded random state, keyed
 * subscriptions, root singletons, routines, screen watching, scale fitting and gzip packing. Plain
 * functions are mostly run on literal inputs with their expected results, while tests that need a
 * scene use the EngineTest fixture and move time on by hand with Step. Where bad input should be
 * reported, a ScopedLogCapture is opened before the call and asked for the errors afterwards. The
 * random sequence and the screen are global, so tests that depend on them seed or reset them
 * first.
 */
#include "framework/utils/ArrayExt.h"
#include "framework/utils/ComponentExtension.h"
#include "framework/utils/DeviceChange.h"
#include "framework/utils/ListExt.h"
#include "framework/utils/PredictableRandom.h"
#include "framework/utils/RootSingletonManager.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/SubscribersContainer.h"
#include "framework/utils/TransformTools.h"
#include "framework/utils/ZipExtensions.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/motion/reactive/Subject.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace {

using namespace Orvik::Core::Utils;

TEST(StringUtilsTest, ToFormatedValue) {
    struct Case {
        int64_t number;
        std::string text;
    };
    // The unit is chosen before rounding: 999999 is below a million, so it is divided by 1000 to
    // 999.999 and printed as 1000.00K. Negative numbers get no unit, whatever their size.
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1.00K"}, Case{1500, "1.50K"},
                          Case{999999, "1000.00K"}, Case{1000000, "1.00M"}, Case{2500000, "2.50M"},
                          Case{-1500, "-1500"}, Case{-3000000, "-3000000"}}) {
        EXPECT_EQ(StringUtils::ToFormatedValue(c.number), c.text) << c.number;
    }
    EXPECT_EQ(StringUtils::ToFormatedValue(1500), "1.50K");
    // Fractions are cut toward zero and not rounded, so 999.9 stays below the K limit and -1.9
    // gives -1, not -2.
    EXPECT_EQ(StringUtils::ToFormatedValue(999.9), "999");
    EXPECT_EQ(StringUtils::ToFormatedValue(-1.9), "-1");
    EXPECT_EQ(StringUtils::ToFormatedValue(1234567.8), "1.23M");
    engine::ScopedLogCapture log;
    // NaN has no whole part to print, so the result falls back to "0" and an error is logged.
    EXPECT_EQ(StringUtils::ToFormatedValue(std::nan("")), "0");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "not a finite number"));
}

TEST(StringUtilsTest, PascalToKebabCase) {
    struct Case {
        std::string in;
        std::string out;
    };
    // A run of capitals counts as one word whose last capital opens the next one, so HTMLPanel
    // splits before the P. A digit stays with the word before it, as in panel2. Spaces are
    // dropped, yet the L after the leading space still gets its hyphen because it is not the first
    // character.
    for (const Case& c : {Case{"PanelLayer", "panel-layer"}, Case{"HTMLPanel", "html-panel"}, Case{"", ""},
                          Case{"Panel", "panel"}, Case{"myPanelID", "my-panel-id"}, Case{"ABC", "abc"},
                          Case{" LoadingPanel ", "-loading-panel"}, Case{"UIPanel2Layer", "ui-panel2-layer"}}) {
        EXPECT_EQ(StringUtils::PascalToKebabCase(c.in), c.out) << c.in;
    }
}

TEST(StringUtilsTest, ReplaceSubstrAndAffixes) {
    // The numbers are a start and an end that is not included: 6 to 11 covers "World". Equal ends
    // replace nothing and so insert, as the next line shows.
    EXPECT_EQ(StringUtils::ReplaceSubstr("Hello World", 6, 11, "There"), "Hello There");
    EXPECT_EQ(StringUtils::ReplaceSubstr("abcdef", 2, 2, "XY"), "abXYcdef");
    EXPECT_EQ(StringUtils::ReplaceSubstr("abcdef", 0, 6, ""), "");
    {
        engine::ScopedLogCapture log;
        // An end past the text, an end before the start and a negative start are refused alike:
        // the text comes back unchanged and one error is logged for each.
        EXPECT_EQ(StringUtils::ReplaceSubstr("abc", 2, 9, "X"), "abc");
        EXPECT_EQ(StringUtils::ReplaceSubstr("abc", 2, 1, "X"), "abc");
        EXPECT_EQ(StringUtils::ReplaceSubstr("abc", -1, 1, "X"), "abc");
        EXPECT_EQ(log->Count(engine::LogLevel::Error), 3u);
    }
    using SC = StringComparison;
    struct Case {
        std::string text, affix;
        SC comparison;
        std::string withoutPrefix, withoutSuffix;
    };
    // Each row is tried as prefix and as suffix, so a row that matches at one end also shows that
    // the other end is left alone. The last two rows cover an affix longer than the text and an
    // empty one.
    for (const Case& c : {Case{"PanelLayer", "Panel", SC::Ordinal, "Layer", "PanelLayer"},
                          Case{"PanelLayer", "Layer", SC::Ordinal, "PanelLayer", "Panel"},
                          Case{"PanelLayer", "panel", SC::Ordinal, "PanelLayer", "PanelLayer"},
                          Case{"PanelLayer", "panel", SC::OrdinalIgnoreCase, "Layer", "PanelLayer"},
                          Case{"PanelLayer", "LAYER", SC::OrdinalIgnoreCase, "PanelLayer", "Panel"},
                          Case{"ab", "abc", SC::Ordinal, "ab", "ab"}, Case{"ab", "", SC::Ordinal, "ab", "ab"}}) {
        EXPECT_EQ(StringUtils::RemovePrefix(c.text, c.affix, c.comparison), c.withoutPrefix) << c.text << "/" << c.affix;
        EXPECT_EQ(StringUtils::RemoveSuffix(c.text, c.affix, c.comparison), c.withoutSuffix) << c.text << "/" << c.affix;
    }
}

std::vector<int> Iota(int n) {
    std::vector<int> v(static_cast<size_t>(n));
    std::iota(v.begin(), v.end(), 0);
    return v;
}

TEST(ShuffleTest, ArrayShuffleIsASeededPermutationAndLeavesTheInput) {
    const std::vector<int> input = Iota(50);
    const auto a = ArrayExt::Shuffle(input, 42u);
    const auto b = ArrayExt::Shuffle(input, 42u);
    const auto c = ArrayExt::Shuffle(input, 43u);
    EXPECT_EQ(input, Iota(50));
    EXPECT_EQ(a, b);
    // With 50 items, two different seeds giving the same order, or a shuffle giving back the
    // input, is practically impossible, so inequality is a fair check here.
    EXPECT_NE(a, c);
    EXPECT_NE(a, input);
    EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), input.begin()));
    EXPECT_TRUE(std::is_permutation(c.begin(), c.end(), input.begin()));
    EXPECT_TRUE(ArrayExt::Shuffle(std::vector<int>{}).empty());
    EXPECT_EQ(ArrayExt::Shuffle(std::vector<int>{7}), std::vector<int>{7});
}

TEST(ShuffleTest, ArrayShuffleReachesEveryOrderEvenly) {
    // Every one of the 6 orders of 3 items turns up, none far from 1/6 of the time.
    std::map<std::vector<int>, int> counts;
    // The seeds are fixed, so the counts are the same on every run. 6000 shuffles over 6 orders
    // give 1000 each on average with a standard deviation near 29, so a tolerance of 150 leaves
    // about five deviations.
    for (uint32_t seed = 0; seed < 6000; ++seed) ++counts[ArrayExt::Shuffle(Iota(3), seed)];
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, 1000, 150);
}

TEST(ShuffleTest, ListShuffleIsAPermutationAndSeedsTheEngineRandom) {
    std::vector<std::string> a{"a", "b", "c", "d", "e", "f", "g", "h"};
    std::vector<std::string> b = a;
    // This shuffle works in place and draws from the engine's global random sequence. Seeding it
    // with 7 again rewinds that sequence, so the copy gets the same order and the value drawn next
    // is the same too.
    ListExt::Shuffle(a, 7u);
    const float afterA = engine::Random::Value();
    ListExt::Shuffle(b, 7u);
    const float afterB = engine::Random::Value();
    EXPECT_EQ(a, b);
    EXPECT_EQ(afterA, afterB) << "the seed sets the global sequence for later users";
    EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h"}.begin()));

    std::map<std::vector<int>, int> counts;
    // The shuffles below pass no seed and go on along the global sequence, so it is seeded once
    // here to make the counts repeatable.
    engine::Random::InitState(1);
    for (int i = 0; i < 6000; ++i) {
        auto v = Iota(3);
        ListExt::Shuffle(v);
        ++counts[v];
    }
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, 1000, 150);
}

TEST(PredictableRandomTest, RunsFromTheSeedAndRestoresTheState) {
    engine::Random::InitState(99);
    const auto before = engine::Random::GetState();
    float first = 0.f;
    {
        PredictableRandom scope(5);
        first = engine::Random::Value();
    }
    // The value drawn inside the scope moved only the seeded sequence; leaving the scope puts back
    // the state saved on entry, as if nothing had been drawn.
    EXPECT_EQ(engine::Random::GetState(), before);
    PredictableRandom again(5);
    EXPECT_EQ(engine::Random::Value(), first);
    // Dispose gives the state back early, before the object itself goes out of scope.
    again.Dispose();
    EXPECT_EQ(engine::Random::GetState(), before);
}

TEST(ArrayExtTest, SubArray) {
    const std::vector<int> data = Iota(10);
    EXPECT_EQ(ArrayExt::SubArray(data, 2, 3), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(ArrayExt::SubArray(data, 0, 0), std::vector<int>{});
    engine::ScopedLogCapture log;
    // A range that leaves the data is cut to the part inside: 8 to 13 keeps {8, 9}, -2 to 2 keeps
    // {0, 1}, and a start of 12 keeps nothing. Each of the three logs an error.
    EXPECT_EQ(ArrayExt::SubArray(data, 8, 5), (std::vector<int>{8, 9}));
    EXPECT_EQ(ArrayExt::SubArray(data, -2, 4), (std::vector<int>{0, 1}));
    EXPECT_EQ(ArrayExt::SubArray(data, 12, 1), std::vector<int>{});
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 3u);
}

TEST(SubscribersContainerTest, FreesByKey) {
    engine::rx::Subject<int> subject;
    SubscribersContainer container;
    int ownerA = 0, ownerB = 0;
    int seenA = 0, seenB = 0, seenSelf = 0;
    EXPECT_TRUE(container.IsEmpty());
    // The key is just an address that tells the owners apart; the ints behind it are not read by
    // this test. The third subscription gives no key.
    container.Subscribe<int>(subject.AsObservable(), [&](const int& v) { seenA += v; }, &ownerA);
    container.Subscribe<int>(subject.AsObservable(), [&](const int& v) { seenB += v; }, &ownerB);
    container.Subscribe<int>(subject.AsObservable(), [&](const int& v) { seenSelf += v; });
    subject.OnNext(1);

    container.FreeSubscribers(&ownerA);
    subject.OnNext(10);
    // A heard the 1 and was freed before the 10, while B heard both, hence 1 and 11.
    EXPECT_EQ(seenA, 1);
    EXPECT_EQ(seenB, 11);
    EXPECT_FALSE(container.IsEmpty());

    container.FreeSubscribers(&ownerB);
    container.FreeSubscribers(reinterpret_cast<const void*>(0x1234));  // never filed
    EXPECT_FALSE(container.IsEmpty());
    // A null key frees what was filed without one. The subscription left from the start is the
    // last, so the container is empty afterwards and seenSelf stays at 11.
    container.FreeSubscribers(nullptr);
    EXPECT_TRUE(container.IsEmpty());
    subject.OnNext(100);
    EXPECT_EQ(seenSelf, 11);

    // A key that was freed can be filed under again, and FreeAllSubscribers drops it without being
    // given the key.
    container.Subscribe<int>(subject.AsObservable(), [&](const int& v) { seenA += v; }, &ownerA);
    container.FreeAllSubscribers();
    subject.OnNext(1000);
    EXPECT_EQ(seenA, 1);
    EXPECT_TRUE(container.IsEmpty());
}

// The class passes itself as the template argument, which gives it an Instance of its own type.
class TestManager : public RootSingletonManager<TestManager> {};

class EngineTest : public ::testing::Test {
protected:
    engine::ManualClock clock;
    engine::Engine engine{clock};
};

TEST_F(EngineTest, SecondRootSingletonDestroysItself) {
    engine::Scene& scene = engine.CreateScene("Main");
    engine::GameObject* parent = scene.CreateGameObject("Holder");
    engine::GameObject* first = scene.CreateGameObject("First", &parent->GetTransform());
    auto* manager = first->AddComponent<TestManager>();
    // Adding the component registers it as the instance, renames its object after the class and
    // lifts the object out of its parent to the top of the scene.
    EXPECT_EQ(TestManager::Instance(), manager);
    EXPECT_EQ(first->Name(), "TestManager");
    EXPECT_EQ(first->GetTransform().Parent(), nullptr);

    engine::GameObject* second = scene.CreateGameObject("Second");
    // The Ref can still be asked after the object is destroyed, while the raw pointer must not be
    // used once AddComponent has returned.
    engine::Ref<engine::GameObject> secondRef(second);
    second->AddComponent<TestManager>();
    EXPECT_FALSE(secondRef) << "destroyed at once";
    EXPECT_EQ(TestManager::Instance(), manager);
    engine.Step(0.016f);
    EXPECT_EQ(TestManager::Instance(), manager);
}

TEST_F(EngineTest, RemoveAllChildrenAndStopRoutine) {
    engine::Scene& scene = engine.CreateScene("Main");
    engine::GameObject* root = scene.CreateGameObject("Root");
    std::vector<engine::Ref<engine::GameObject>> children;
    for (int i = 0; i < 3; ++i) children.emplace_back(scene.CreateGameObject("C" + std::to_string(i), &root->GetTransform()));
    TransformTools::RemoveAllChildren(root->GetTransform());
    // The children are switched off at once but still exist; the step that follows destroys them,
    // and then the Refs turn false.
    for (auto& child : children) EXPECT_FALSE(child->ActiveSelf());
    engine.Step(0.016f);
    for (auto& child : children) EXPECT_FALSE(child);
    EXPECT_EQ(root->GetTransform().ChildCount(), 0u);

    struct Owner : engine::Component {};
    auto* owner = root->AddComponent<Owner>();
    int ticks = 0;
    // The counter is a parameter and not a capture because the lambda is a temporary: a coroutine
    // keeps its parameters in its own frame, whereas captures would be gone with the lambda when
    // it resumes.
    engine::RoutineHandle handle = owner->StartRoutine([](int& t) -> engine::Routine {
        for (;;) {
            ++t;
            co_await engine::NextFrame{};
        }
    }(ticks));
    engine.Step(0.016f);
    ComponentExtension::StopRoutineSafe(*owner, handle);
    // The count so far is remembered and not assumed, so the check holds however many ticks ran
    // before the stop.
    const int stoppedAt = ticks;
    engine.Steps(3, 0.016f);
    EXPECT_EQ(ticks, stoppedAt);
    EXPECT_FALSE(handle.IsRunning());
    ComponentExtension::StopRoutineSafe(*owner, handle);  // nothing held: nothing happens
}

TEST_F(EngineTest, DeviceChangeReportsScreenChangesAtItsChecks) {
    // The screen state is static and outlives the engine, so it is reset here and again at the end
    // to keep tests independent.
    engine::Screen::Reset();
    engine::Scene& scene = engine.CreateScene("Main");
    engine::GameObject* object = scene.CreateGameObject("Device");
    auto* watcher = object->AddComponent<DeviceChange>();
    // A second watcher elsewhere must not make the first one's listeners hear each change twice.
    auto* other = scene.CreateGameObject("OtherDevice")->AddComponent<DeviceChange>();
    std::vector<std::pair<int, int>> sizes;
    std::vector<engine::ScreenOrientation> orientations;
    int otherSizes = 0;
    auto a = watcher->OnResolutionChange.Subscribe([&](int w, int h) { sizes.emplace_back(w, h); });
    auto b = watcher->OnOrientationChange.Subscribe([&](engine::ScreenOrientation o) { orientations.push_back(o); });
    auto c = other->OnResolutionChange.Subscribe([&](int, int) { ++otherSizes; });
    engine.Step(0.1f);
    engine::Screen::SetResolution(1920, 1080);
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    // Only 0.2 s have passed by now, too early for a check. The next five steps bring the time to
    // 0.7 s, by which the first check has run and reported both changes.
    engine.Step(0.1f);
    EXPECT_TRUE(sizes.empty()) << "nothing before the first check";
    engine.Steps(5, 0.1f);
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{1920, 1080}}));
    EXPECT_EQ(orientations, std::vector<engine::ScreenOrientation>{engine::ScreenOrientation::LandscapeLeft});
    EXPECT_EQ(otherSizes, 1) << "each watcher reports to its own listeners";
    // Another second without a change brings no second report, so a watcher compares with what it
    // saw last.
    engine.Steps(10, 0.1f);
    EXPECT_EQ(sizes.size(), 1u);

    // The step after Destroy lets the removal take effect before the resolution changes again;
    // then the other watcher alone counts up, from 1 to 2.
    engine::Lifecycle::Destroy(*object);
    engine.Step(0.1f);
    engine::Screen::SetResolution(800, 600);
    engine.Steps(10, 0.1f);
    EXPECT_EQ(sizes.size(), 1u);
    EXPECT_EQ(otherSizes, 2) << "the watcher still alive goes on checking";
    engine::Screen::Reset();
}

TEST(TransformToolsTest, Calculate3DObjectScale) {
    // The scale is the smallest ratio of target to size over the axes: 4/2, 4/4 and 4/8 give 0.5.
    // Signs are ignored, so the next line takes the smallest of 3, 2 and 5, and axes of size zero
    // are skipped, which leaves 1/2 in the third.
    EXPECT_FLOAT_EQ(TransformTools::Calculate3DObjectScale({2, 4, 8}, {4, 4, 4}), 0.5f);
    EXPECT_FLOAT_EQ(TransformTools::Calculate3DObjectScale({-1, 1, 1}, {3, -2, 5}), 2.f);
    EXPECT_FLOAT_EQ(TransformTools::Calculate3DObjectScale({0, 2, 0}, {9, 1, 9}), 0.5f);
    engine::ScopedLogCapture log;
    // With no axis to divide by, the scale stays at 1 and an error is logged.
    EXPECT_FLOAT_EQ(TransformTools::Calculate3DObjectScale({0, 0, 0}, {1, 1, 1}), 1.f);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no size"));
}

TEST(ZipExtensionsTest, RoundTripsAndRecognisesGzip) {
    // The text holds a two-byte UTF-8 character to show that bytes survive. The long run of one
    // letter compresses so well that the result is shorter even though Base64 adds a third.
    const std::string text = "Zesto Run! \xC3\xA9 " + std::string(2000, 'x');
    const std::string packed = ZipExtensions::CompressToBase64(text);
    EXPECT_TRUE(ZipExtensions::IsCompressedToBase64(packed));
    EXPECT_LT(packed.size(), text.size());
    EXPECT_EQ(ZipExtensions::DecompressFromBase64(packed), text);
    EXPECT_EQ(ZipExtensions::DecompressFromBase64(ZipExtensions::CompressToBase64("")), "");
    EXPECT_FALSE(ZipExtensions::IsCompressedToBase64("plain"));
    // Two bytes fill three Base64 characters, and one "=" pads the group to four.
    EXPECT_EQ(ZipExtensions::ToBase64({'M', 'a'}), "TWE=");
    engine::ScopedLogCapture log;
    EXPECT_EQ(ZipExtensions::DecompressFromBase64("not base64!"), "");
    // This is valid Base64, but its four bytes are not a gzip stream, so it fails one stage later
    // than the line above. Both return the same empty string as a packed empty text; the logged
    // error tells them apart.
    EXPECT_EQ(ZipExtensions::DecompressFromBase64(ZipExtensions::ToBase64({1, 2, 3, 4})), "");
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 2u);
}

}  // namespace

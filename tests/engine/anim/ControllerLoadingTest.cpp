/*
 * Checks how animator controllers and clips are found, parsed, cached and reported when they come
 * from content files. ControllerFiles writes a small content folder before each test, and the
 * tests reach it through component fields, AnimatorController::Load, Resources::Load and
 * Instantiate. Types are registered before components are made from JSON, and log captures are
 * opened before the load whose messages they check. The last test uses no such folder and loads
 * the splash controller.
 */
#include "AnimFixture.h"

#include "engine/anim/AnimTypes.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Instantiate.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/data/Resources.h"
#include "engine/platform/Content.h"
#include "support/TempContentRoot.h"

namespace animtest {
namespace {

// A content folder of its own, so the test can hold files the game does not ship.
class ControllerFiles : public AnimScene {
protected:
    void SetUp() override {
        // This controller is wrapped as a data asset with "type" and "fields", unlike the bare
        // .controller files below. It has no "clips" list, so its clip name has to resolve as a
        // path to the .anim file written next.
        Write("Resources/Test/Wave.asset", R"({"type": "AnimatorController", "fields": {
            "parameters": [{"name": "wave", "type": "Bool"}],
            "layers": [{"states": [{"name": "still", "loop": true}, {"name": "waving", "clip": "Test/Clips/Wave", "loop": true}],
                        "transitions": [{"from": "still", "to": "waving",
                                         "conditions": [{"parameter": "wave", "mode": "If"}]}]}]}})");
        Write("Resources/Test/Clips/Wave.anim", R"({"length": 0.5, "events": [{"time": 0.25, "handler": "Wave", "argument": "hi"}]})");
        Write("Resources/Test/Broken.controller", "{ not json");
    }
    void Write(const std::string& relative, const std::string& text) { content.Write(relative, text); }

    // As a member of the derived fixture, the folder is made after AnimScene is built and goes
    // away before AnimScene does.
    testsupport::TempContentRoot content{"anim-content"};
};

TEST_F(ControllerFiles, AnimatorFromTemplateFieldsLoadsAnAssetControllerWithAClipFile) {
    RegisterAnimTypes();
    auto component = ComponentRegistry::Create("Animator");
    ASSERT_NE(dynamic_cast<Animator*>(component.get()), nullptr);
    EXPECT_TRUE(ComponentRegistry::HasAsset("AnimatorController"));

    GameObject* go = scene.CreateGameObject("Greeter");
    // The object is built by hand instead of with Make, so the recorder is pointed at this object,
    // where the clip's events arrive.
    recorder = go->AddComponent<EventRecorder>();
    // AddComponent takes over the component, so from here on only the pointer it returns is used.
    // The dynamic_cast above makes this static_cast valid.
    auto* animator = static_cast<Animator*>(go->AddComponent(std::move(component)));
    EXPECT_EQ(JsonFieldReader::Read(*animator,
                                    nlohmann::json::parse(R"({"controller": "Test/Wave", "speed": 2, "updateMode": "UnscaledTime"})"),
                                    "Greeter.prefab", "Animator"),
              0u);
    EXPECT_FLOAT_EQ(animator->Speed(), 2.f);
    EXPECT_EQ(animator->UpdateMode(), AnimatorUpdateMode::UnscaledTime);

    animator->SetBool("wave", true);  // loads the controller on first use
    ASSERT_NE(animator->Controller(), nullptr);
    // Speed 2 also shows in the event: at speed 1 the clip would stop at 0.2 s, short of its event
    // at 0.25 s.
    engine.Step(0.2f);  // 0.4 s of the 0.5 s clip
    EXPECT_EQ(State(*animator), "waving");
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Wave(hi)"}));

    // The same file also loads as a data asset through Resources.
    EXPECT_NE(Resources::Load<AnimatorController>("Test/Wave"), nullptr);
    EXPECT_EQ(AnimatorController::Load("Test/Wave"), AnimatorController::Load("Test/Wave")) << "cached per path";
}

TEST_F(ControllerFiles, MalformedFilesAreReportedAndGiveNoController) {
    ScopedLogCapture capture;
    EXPECT_EQ(AnimatorController::Load("Test/Broken"), nullptr);
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "Broken.controller"));
    EXPECT_EQ(AnimatorController::Load("Test/Nothing"), nullptr);
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "Animator controller 'Test/Nothing' not found"));
}

TEST_F(ControllerFiles, ATemplateWithAMissingOrMalformedControllerLoadsTheRestAndNamesTheField) {
    RegisterAnimTypes();
    // This file parses, but its transition leads to a state that is not there. That is its one
    // problem; a state without a clip does not count as another.
    Write("Resources/Test/Problems.controller", R"({"layers": [{"states": [{"name": "a"}],
        "transitions": [{"from": "a", "to": "gone", "hasExitTime": true}]}]})");
    // Each speed differs and follows the controller field, so reading 2, 3, 4 and 5 back shows
    // that a bad controller did not stop the rest of its component or the other children.
    Write("Resources/Test/Hero.prefab", R"({"name": "Hero",
        "components": [{"type": "Animator", "fields": {"controller": "Test/Missing", "speed": 2}}],
        "children": [
          {"name": "Arm", "components": [{"type": "Animator", "fields": {"controller": "Test/Wave", "speed": 3}}]},
          {"name": "Leg", "components": [{"type": "Animator", "fields": {"controller": "Test/Broken", "speed": 4}}]},
          {"name": "Tail", "components": [{"type": "Animator", "fields": {"controller": "Test/Problems", "speed": 5}}]}]})");
    ScopedLogCapture capture;
    GameObject* hero = Instantiate("Test/Hero");
    ASSERT_NE(hero, nullptr);
    for (const char* text : {"'Test/Missing' is missing or cannot be read", "'Test/Broken' is missing or cannot be read",
                             "'Test/Problems' has 1 problem"}) {
        // One single record must name the problem, the prefab and the field. Separate Contains
        // calls could be satisfied by three unrelated messages.
        bool named = false;
        for (const auto& record : capture->Records()) {
            const auto& m = record.message;
            named |= record.level == LogLevel::Error && m.find(text) != std::string::npos &&
                     m.find("Hero.prefab") != std::string::npos && m.find("field 'controller'") != std::string::npos;
        }
        EXPECT_TRUE(named) << text;
    }
    EXPECT_FALSE(capture->Contains(LogLevel::Error, "'Test/Wave'"));

    // The path must lead to an existing child with an Animator, since each pointer is followed
    // unchecked.
    auto speedOf = [&](const char* path) { return hero->GetTransform().Find(path)->GetGameObject().GetComponent<Animator>()->Speed(); };
    EXPECT_FLOAT_EQ(hero->GetComponent<Animator>()->Speed(), 2.f);
    EXPECT_FLOAT_EQ(speedOf("Arm"), 3.f);
    EXPECT_FLOAT_EQ(speedOf("Leg"), 4.f);
    EXPECT_FLOAT_EQ(speedOf("Tail"), 5.f);
    EXPECT_EQ(hero->GetComponent<Animator>()->Controller(), nullptr);
    EXPECT_NE(hero->GetTransform().Find("Arm")->GetGameObject().GetComponent<Animator>()->Controller(), nullptr);
    engine.Steps(3, 0.1f);  // the animators without a controller idle quietly
}

TEST(SplashContent, LoadsWithoutProblems) {
    ScopedLogCapture capture;
    auto splash = AnimatorController::Load("Animations/Splash");
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(capture->Count(LogLevel::Warning), 0u);
    const auto& layer = splash->Layers().at(0);
    // The default state is stored as an index into states, and at() throws if it is out of range.
    EXPECT_EQ(layer.states.at(layer.defaultStateIndex).name, "default");
    EXPECT_EQ(layer.transitions.size(), 2u);
    // The cache outlives the test, so it is emptied for whatever runs next in this process.
    AnimatorController::ClearCache();
}

}  // namespace
}  // namespace animtest

/*
 * Covers the building of live objects from JSON templates, and the copying of live objects,
 * through the forms of Instantiate. Tests write prefab files under Resources, instantiate them by
 * path without the extension, and compare the results by address, because the main question is
 * which object a reference ends up pointing at. Linker carries those references, Noter serves as a
 * plain component, and the Journal keeps the order of Awake calls. Copies made without a parent
 * land in the scene that the fixture creates before each test.
 */
#include "DataFixture.h"

#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"

#include <glm/gtc/epsilon.hpp>

namespace datatest {
namespace {

// Compares each component within 0.0001, because poses worked out through a rotated parent are
// subject to rounding.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

class TemplateTest : public DataTest {
protected:
    // Instantiate needs a scene to put objects in, so one is made before each test body runs.
    TemplateTest() : scene(engine.CreateScene("main")) {}

    // Root (Linker) with children A (Noter) / B and C.
    void WriteLinkedTemplate(const std::string& target = "#A/B") {
        // The target is spliced into the JSON as it is, so it must not hold quotes or backslashes.
        // In references, "#" is the template's root, "#A/B" a path below it, and "#A:Noter" a
        // component on the object at that path. With the default target all of them can be
        // resolved.
        Write("Resources/Linked.prefab", R"({
            "name": "Root",
            "components": [{"type": "Linker", "fields": {
                "m_target": ")" + target + R"(", "m_anchor": "#A", "m_noter": "#A:Noter",
                "m_waypoints": ["#", "#A/B", "#C"], "m_count": 3}}],
            "children": [
                {"name": "A", "components": [{"type": "Noter"}], "children": [{"name": "B"}]},
                {"name": "C", "position": [1, 2, 3]}
            ]})");
    }

    engine::Scene& scene;
};

TEST_F(TemplateTest, ReferencesInsideTheTemplatePointAtEachCopysOwnObjects) {
    WriteLinkedTemplate();
    engine::ScopedLogCapture log;
    // Two copies are needed: with one, a reference into some shared object could not be told from
    // a reference into the copy.
    auto* first = engine::Instantiate("Linked");
    auto* second = engine::Instantiate("Linked");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
    for (auto* root : {first, second}) {
        auto* linker = root->GetComponent<Linker>();
        ASSERT_TRUE(linker);
        auto* a = root->GetTransform().Find("A");
        ASSERT_TRUE(a);
        // Find gives a Transform while target holds a GameObject, hence the step through
        // GetGameObject before the addresses are compared.
        EXPECT_EQ(linker->target.Get(), &root->GetTransform().Find("A/B")->GetGameObject());
        EXPECT_EQ(linker->anchor.Get(), a);
        EXPECT_EQ(linker->noter.Get(), a->GetGameObject().GetComponent<Noter>());
        ASSERT_EQ(linker->waypoints.size(), 3u);
        EXPECT_EQ(linker->waypoints[0].Get(), &root->GetTransform());
        // C is the only object with a position in the file, so its values also show that the third
        // waypoint reached the right object.
        EXPECT_EQ(linker->waypoints[2]->LocalPosition(), glm::vec3(1, 2, 3));
        EXPECT_EQ(linker->count, 3);
        EXPECT_EQ(linker->target->GetScene(), &scene);
    }
    EXPECT_NE(first->GetComponent<Linker>()->target.Get(), second->GetComponent<Linker>()->target.Get());
}

TEST_F(TemplateTest, ReferenceToAMissingPathLogsAndStaysEmpty) {
    // A exists but has no child of this name, so the lookup fails at the last step of the path.
    WriteLinkedTemplate("#A/Nope");
    engine::ScopedLogCapture log;
    auto* root = engine::Instantiate("Linked");
    ASSERT_TRUE(root);
    auto* linker = root->GetComponent<Linker>();
    EXPECT_FALSE(linker->target);
    EXPECT_EQ(linker->count, 3);  // the other fields still load
    EXPECT_TRUE(linker->anchor);
    // Exactly one error names the file, so the valid references beside the broken one add none.
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "Linked.prefab"), 1u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "'m_target'"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "#A/Nope"));
}

TEST_F(TemplateTest, ReferenceNamingAComponentOfAnotherTypeIsRejected) {
    // Root has a Linker but no Noter. So m_noter names a component that exists but has the wrong
    // type, while m_anchor, which holds a Transform, names one that Root lacks.
    Write("Resources/Bad.prefab", R"({"name": "Root", "components": [
        {"type": "Linker", "fields": {"m_noter": "#:Linker", "m_anchor": "#:Noter"}}]})");
    engine::ScopedLogCapture log;
    auto* root = engine::Instantiate("Bad");
    ASSERT_TRUE(root);
    EXPECT_FALSE(root->GetComponent<Linker>()->noter);
    EXPECT_FALSE(root->GetComponent<Linker>()->anchor);
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "'m_noter'"), 1u);
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "'m_anchor'"), 1u);
}

TEST_F(TemplateTest, UnknownComponentTypeIsLoggedAndTheRestLoads) {
    // The unknown type stands first in the list, so the loader has to carry on past it to reach
    // the Noter and then the child.
    Write("Resources/Odd.prefab", R"({"name": "Root", "tag": "Player", "layer": 3,
        "components": [{"type": "Missing"}, {"type": "Noter", "fields": {"m_speed": 2}}],
        "children": [{"name": "Kid", "components": [{"type": "Noter"}]}]})");
    engine::ScopedLogCapture log;
    auto* root = engine::Instantiate("Odd");
    ASSERT_TRUE(root);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Odd.prefab"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "'Missing'"));
    EXPECT_EQ(root->Tag(), "Player");
    EXPECT_EQ(root->Layer(), 3);
    ASSERT_TRUE(root->GetComponent<Noter>());
    EXPECT_EQ(root->GetComponent<Noter>()->speed, 2.f);
    EXPECT_TRUE(root->GetTransform().Find("Kid")->GetGameObject().GetComponent<Noter>());
}

TEST_F(TemplateTest, MissingOrMalformedTemplateGivesNullWithAnError) {
    Write("Resources/Broken.prefab", R"({"name": "Root", "children": [)");
    // Nowhere is never written, and Broken ends in the middle of its children list. Both must give
    // null rather than a partly built object.
    for (const char* path : {"Nowhere", "Broken"}) {
        SCOPED_TRACE(path);
        engine::ScopedLogCapture log;
        EXPECT_EQ(engine::Instantiate(path), nullptr);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, std::string(path) + ".prefab"));
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, std::string("template '") + path + "'"));
    }
    // A failed call must leave nothing behind in the scene.
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(TemplateTest, NestedTemplatesTakeTheirOverrides) {
    Write("Resources/Goals/Goal.prefab", R"({"name": "Goal", "children": [
        {"name": "Net", "components": [{"type": "Noter", "fields": {"m_speed": 1}},
                                       {"type": "Linker", "fields": {"m_target": "#"}}]}]})");
    // Override keys are paths inside the nested template: "#Net:Noter" changes fields of a
    // component, and "#Net" changes the object itself. The value "#Right/Net" is read from Pitch
    // instead, and it names a sibling that comes later in the file.
    Write("Resources/Pitch.prefab", R"({"name": "Pitch", "children": [
        {"template": "Goals/Goal", "name": "Left", "position": [-5, 0, 0],
         "overrides": {"#Net:Noter": {"m_speed": 5}, "#Net:Linker": {"m_anchor": "#Right/Net"},
                       "#Net": {"tag": "LeftNet"}}},
        {"template": "Goals/Goal", "name": "Right", "position": [5, 0, 0]}]})");
    engine::ScopedLogCapture log;
    auto* pitch = engine::Instantiate("Pitch");
    ASSERT_TRUE(pitch);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
    auto* leftNet = &pitch->GetTransform().Find("Left/Net")->GetGameObject();
    auto* rightNet = &pitch->GetTransform().Find("Right/Net")->GetGameObject();
    EXPECT_EQ(leftNet->GetComponent<Noter>()->speed, 5.f);
    // Left and Right come from one template whose speed is 1. The override raises Left to 5 and
    // must not leak into Right.
    EXPECT_EQ(rightNet->GetComponent<Noter>()->speed, 1.f);
    EXPECT_EQ(leftNet->Tag(), "LeftNet");
    // An object whose file gives no tag reports "Untagged".
    EXPECT_EQ(rightNet->Tag(), "Untagged");
    EXPECT_TRUE(Near(pitch->GetTransform().Find("Left")->Position(), {-5, 0, 0}));
    // "#" inside the nested template is that template's root; override references are the outer file's.
    EXPECT_EQ(leftNet->GetComponent<Linker>()->target.Get(), &pitch->GetTransform().Find("Left")->GetGameObject());
    EXPECT_EQ(leftNet->GetComponent<Linker>()->anchor.Get(), &rightNet->GetTransform());
    // The cached nested template itself is untouched.
    const auto* goal = engine::Resources::LoadTemplate("Goals/Goal");
    ASSERT_TRUE(goal);
    EXPECT_EQ(goal->GetTransform().Find("Net")->GetGameObject().GetComponent<Noter>()->speed, 1.f);
}

TEST_F(TemplateTest, TemplateThatNestsItselfIsAnErrorNotARecursion) {
    Write("Resources/Loop.prefab", R"({"name": "Loop", "children": [{"template": "Loop"}]})");
    engine::ScopedLogCapture log;
    auto* root = engine::Instantiate("Loop");
    ASSERT_TRUE(root);
    // The outer object is still built and returned; only the nested copy of itself is left out,
    // hence no children.
    EXPECT_EQ(root->GetTransform().ChildCount(), 0u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "contains itself"));
}

TEST_F(TemplateTest, BeforeAwakeRunsFirstThenAwakesInExecutionOrder) {
    // Lower numbers wake first. Noter is given no order here, so it falls between -100 and 100.
    engine::ExecutionOrder::Set("EarlyNoter", -100);
    engine::ExecutionOrder::Set("LateNoter", 100);
    // LateNoter is listed before Noter, and EarlyNoter sits on a child, so neither file order nor
    // parent-first order alone would give the expected sequence.
    Write("Resources/Ordered.prefab", R"({"name": "Root",
        "components": [{"type": "LateNoter"}, {"type": "Noter"}],
        "children": [{"name": "Kid", "components": [{"type": "EarlyNoter"}, {"type": "Noter"}]},
                     {"name": "Off", "active": false, "components": [{"type": "Noter"}]}]})");
    bool sawAwakeBefore = false;
    // The callback gets the finished object before any Awake has run, which is the moment to set
    // up values that Awake will read.
    auto* root = engine::Instantiate("Ordered", nullptr, [&](engine::GameObject& r) {
        Journal().push_back("beforeAwake");
        // Passing true includes inactive objects, so the Noter on Off is checked as well.
        for (auto* n : r.GetComponentsInChildren<Noter>(true)) sawAwakeBefore |= n->IsAwake();
    });
    ASSERT_TRUE(root);
    EXPECT_FALSE(sawAwakeBefore);
    // Order decides first, across the whole tree: Kid's EarlyNoter at -100, then the two plain
    // Noters, then Root's LateNoter at 100. Between the equal ones, Root comes before Kid. Off is
    // inactive, so it has no entry yet.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"beforeAwake", "Kid.EarlyNoter.Awake", "Root.Noter.Awake",
                                                   "Kid.Noter.Awake", "Root.LateNoter.Awake"}));
    auto* off = &root->GetTransform().Find("Off")->GetGameObject();
    EXPECT_FALSE(off->ActiveSelf());
    // An object that was built inactive gets its Awake when it is first activated.
    off->SetActive(true);
    EXPECT_EQ(Journal().back(), "Off.Noter.Awake");
}

TEST_F(TemplateTest, PositionRotationAndParent) {
    Write("Resources/Ball.prefab", R"({"name": "Ball", "position": [0, 1, 0], "rotation": [0, 0, 0], "scale": [2, 2, 2]})");
    auto* holder = scene.CreateGameObject("Holder");
    holder->GetTransform().SetPosition({10, 0, 0});
    // The quarter turn makes the difference between local and world poses visible in the rotation
    // checks below.
    holder->GetTransform().SetEulerAngles({0, 90, 0});

    auto* local = engine::Instantiate("Ball", &holder->GetTransform());
    ASSERT_TRUE(local);
    EXPECT_EQ(local->GetTransform().Parent(), &holder->GetTransform());
    EXPECT_TRUE(Near(local->GetTransform().LocalPosition(), {0, 1, 0}));  // the template pose is local
    // The holder stands at (10, 0, 0) and the ball's local offset is (0, 1, 0). That offset lies
    // on the axis of the turn, so only the holder's position is added, giving (10, 1, 0).
    EXPECT_TRUE(Near(local->GetTransform().Position(), {10, 1, 0}));
    EXPECT_TRUE(Near(local->GetTransform().LocalScale(), {2, 2, 2}));

    const glm::quat rotation = engine::Transform::FromEuler({0, 45, 0});
    // The position and rotation given here are in world space and replace those of the template.
    // The holder's own pose must not be added to them, although it becomes the parent.
    auto* placed = engine::Instantiate("Ball", {3, 4, 5}, rotation, &holder->GetTransform());
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->GetTransform().Parent(), &holder->GetTransform());
    EXPECT_TRUE(Near(placed->GetTransform().Position(), {3, 4, 5}));
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped. A value near 1 means that the rotations match.
    EXPECT_GT(std::abs(glm::dot(placed->GetTransform().Rotation(), rotation)), 0.9999f);

    auto& other = engine.CreateScene("other");
    auto* elsewhere = other.CreateGameObject("Elsewhere");
    auto* inOther = engine::Instantiate("Ball", &elsewhere->GetTransform());
    ASSERT_TRUE(inOther);
    EXPECT_EQ(inOther->GetScene(), &other);  // the parent's scene, not the active one
}

TEST_F(TemplateTest, CloningALiveObjectRemapsInsideAndKeepsOutsideReferences) {
    auto* outside = scene.CreateGameObject("Outside");
    auto* original = scene.CreateGameObject("Original");
    auto* child = scene.CreateGameObject("Child", &original->GetTransform());
    auto* noter = child->AddComponent<Noter>();
    noter->speed = 7.f;
    auto* linker = original->AddComponent<Linker>();
    // This reference leaves the copied tree, while the next two stay inside it. The clone must
    // keep the first as it is and turn the others towards its own child.
    linker->target = outside;
    linker->anchor = &child->GetTransform();
    linker->noter = noter;
    // Disabled after its fields are set, to check that the enabled state is copied along with the
    // values.
    noter->SetEnabled(false);

    auto* clone = engine::Instantiate(*original);
    ASSERT_TRUE(clone);
    ASSERT_NE(clone, original);
    auto* cloneLinker = clone->GetComponent<Linker>();
    auto* cloneChild = clone->GetTransform().Find("Child");
    ASSERT_TRUE(cloneLinker && cloneChild);
    EXPECT_EQ(cloneLinker->target.Get(), outside);
    EXPECT_EQ(cloneLinker->anchor.Get(), cloneChild);
    EXPECT_EQ(cloneLinker->noter.Get(), cloneChild->GetGameObject().GetComponent<Noter>());
    // Read through the clone's own reference, so this checks the copied component and not the
    // original.
    EXPECT_EQ(cloneLinker->noter->speed, 7.f);
    EXPECT_FALSE(cloneLinker->noter->Enabled());
}

TEST_F(TemplateTest, InstantiateWithoutAnyScene) {
    // The template is valid, which leaves the lack of a scene as the reason for the null result.
    Write("Resources/Ball.prefab", R"({"name": "Ball"})");
    engine::SceneManager::Reset();  // no scene at all
    engine::ScopedLogCapture log;
    EXPECT_EQ(engine::Instantiate("Ball"), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no scene"));
}

}  // namespace
}  // namespace datatest

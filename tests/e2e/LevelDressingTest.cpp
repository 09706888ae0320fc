// What dresses a level in the shipped game: the scene light the level manager makes for it, the
// crowd on the Field tribunes, and the announcement the screen director plays before a special
// level.
#include "ShippedGameFixture.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "gameplay/Generator.h"
#include "gameplay/NpcAnimation.h"
#include "ui/core/BaseAnimation.h"
#include "ui/core/ScaleAnimation.h"
#include "ui/core/TouchManager.h"

#include <chrono>
#include <set>
#include <string>

namespace e2etest {
namespace {

class LevelDressingTest : public ShippedGameFixture {
protected:
    static const engine::Light* LevelLight() {
        const engine::GameObject* light = Levels() ? Levels()->CurrentLight() : nullptr;
        return light ? light->GetComponent<engine::Light>() : nullptr;
    }
    // The announcement's animated parts, as the director lists them.
    static std::vector<const BaseAnimation*> Announcement() {
        std::vector<const BaseAnimation*> parts;
        for (const auto& animation : Ui()->halloweenAnimations)
            if (animation) parts.push_back(animation.Get());
        return parts;
    }
    // The banner has grown in (the dim behind it only fades).
    static bool AnnouncementShows() {
        for (const BaseAnimation* part : Announcement()) {
            const engine::GameObject& object = part->GetGameObject();
            if (dynamic_cast<const ScaleAnimation*>(part) && object.ActiveInHierarchy() && object.GetTransform().LocalScale().x > 0.5f)
                return true;
        }
        return false;
    }
    // A wall clock inside the shipped special event.
    void DuringTheSpecialEvent() {
        using namespace std::chrono;
        wallClock = std::make_shared<engine::ManualWallClock>(sys_days(year(2027) / 10 / 30) + hours(15), minutes(60));
    }
};

TEST_F(LevelDressingTest, AnOrdinaryFieldLevelHasTheUsualLightAndACheeringCrowdOnItsTribunes) {
    Boot();
    ASSERT_FALSE(Levels()->IsSpecialLevel());
    const engine::Light* light = LevelLight();
    ASSERT_NE(light, nullptr) << "the level manager makes the usual light";
    EXPECT_EQ(light->GetGameObject().Name(), "UsualLight");
    EXPECT_LT(light->Direction().y, -0.5f) << "a sun shines down";
    EXPECT_FALSE(AnnouncementShows());

    const Generator* generator = Levels()->GetGenerator();
    ASSERT_NE(generator, nullptr);
    ASSERT_FALSE(generator->Tribunes().empty()) << "the first level is played on the Field";
    std::vector<NpcAnimation*> crowd;
    for (const auto& tribune : generator->Tribunes()) {
        ASSERT_TRUE(tribune);
        const auto fans = tribune->GetComponentsInChildren<NpcAnimation>();
        EXPECT_GE(fans.size(), 20u) << tribune->Name() << " has a crowd on both side stands";
        crowd.insert(crowd.end(), fans.begin(), fans.end());
    }
    // Each fan loops random clips: within a few seconds the crowd is not all in the same one.
    Seconds(4.f);
    std::set<std::string> states;
    for (NpcAnimation* fan : crowd) {
        ASSERT_NE(fan->animator.Get(), nullptr);
        EXPECT_EQ(fan->animator->ControllerPath(), "Humans/Animations/Npc");
        states.insert(fan->animator->GetCurrentAnimatorStateInfo(0).name);
    }
    EXPECT_GE(states.size(), 2u);
    // They face the field: the side stands' fans look across it, those behind the last goal
    // back along it.
    for (NpcAnimation* fan : crowd) {
        const engine::Transform& t = fan->GetTransform();
        const std::string& row = t.Parent() ? t.Parent()->GetGameObject().Name() : std::string();
        if (row == "CrowdLeft") EXPECT_GT(t.Forward().x, 0.9f);
        else if (row == "CrowdRight") EXPECT_LT(t.Forward().x, -0.9f);
        else if (row == "CrowdBack") EXPECT_LT(t.Forward().z, -0.9f);
        else ADD_FAILURE() << fan->GetGameObject().Name() << " stands in no crowd row";
    }
}

TEST_F(LevelDressingTest, ASpecialLevelIsAnnouncedOnceWithInputHeldAndPlayedUnderItsOwnLight) {
    DuringTheSpecialEvent();
    Boot([] { PlayedSave(10); });
    ASSERT_TRUE(Levels()->IsSpecialLevel()) << "the special event builds its own levels";
    const engine::Light* light = LevelLight();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->GetGameObject().Name(), "HalloweenLight");
    ASSERT_EQ(Announcement().size(), 2u) << "the director lists the announcement's dim and banner";

    // The first level of the game was announced while the game came up. An ordinary level in
    // between, then a special one: announced again, and not for a second special level in a row.
    Levels()->SetIsSpecialLevel(false);
    LevelManager::OnLevelCreated.Raise({});  // an ordinary level: no announcement
    Frames(30);
    EXPECT_FALSE(AnnouncementShows());
    Levels()->SetIsSpecialLevel(true);
    LevelManager::OnLevelCreated.Raise({});
    Frames(30);
    EXPECT_TRUE(AnnouncementShows());
    EXPECT_TRUE(TouchManager::IsInputDisabled()) << "the player watches it";
    Seconds(1.f);
    LevelManager::OnLevelCreated.Raise({});  // a second special level in a row: not announced again
    Seconds(2.5f);
    EXPECT_FALSE(AnnouncementShows());
    EXPECT_FALSE(TouchManager::IsInputDisabled());
}

}  // namespace
}  // namespace e2etest

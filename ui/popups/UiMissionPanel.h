/*
 * Declares a row that is given a mission, redraws itself from it and reports when its reward is
 * collected.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "ui/screens/CoinAnimationInfo.h"

namespace engine::ui { class Button; class Image; class Text; }
class BaseMission;

// One row of the missions popup: a mission's text, reward and progress, and its collect button
// once it is done.
class UiMissionPanel : public engine::Component {
public:
    // Handed to Localization::Get as the lookup term, not set on the text directly.
    static constexpr const char* MISSION_COMPLETE_TERM = "MISSION COMPLETED!";

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void UpdateMission(BaseMission* mission);
    void OnCollectClicked();
    BaseMission* ConnectedBaseMission() const { return mission_.Get(); }

    // Static, so one subscription hears all rows; the argument tells which row was collected.
    static inline engine::Event<UiMissionPanel*> OnMissionCompleted;

    // Editor settings.
    CoinAnimationInfo coinAnimationInfo;
    engine::Ref<engine::ui::Button> missionButton;
    engine::Ref<engine::ui::Text> missionText;
    engine::Ref<engine::ui::Text> rewardText;
    engine::Ref<engine::ui::Image> progressImage;
    engine::Ref<engine::GameObject> completeMissionImage;
    engine::Ref<engine::GameObject> progressBar;

private:
    // Null until UpdateMission gives the row a mission; a click then does nothing.
    engine::Ref<BaseMission> mission_;
    engine::Subscription click_;
};

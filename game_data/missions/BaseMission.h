#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "game_data/missions/MissionInfo.h"
#include "game_data/missions/MissionType.h"

#include <string>
#include <vector>

// One mission in a slot: its progress (0 to 1) lives in the preferences store under its key.
// The kinds derive from it and add progress from the events they hear.
class BaseMission : public engine::Component {
public:
    static inline engine::Event<BaseMission*> OnMissionCompleted;

    // Stored under the mission's key. Once 1 it stays 1 until set to 0; never above 1.
    float Progress() const;
    void SetProgress(float value);
    int GoalValue() const { return missionInfo_.n; }
    int CoinsReward() const { return missionInfo_.coinReward; }
    // The localised text with the goal in place of {0}.
    std::string MissionText() const;
    MissionType GetMissionType() const { return missionType_; }
    void SetMissionType(MissionType type) { missionType_ = type; }
    const std::string& MissionKey() const { return missionKey_; }
    const MissionInfo& GetMissionInfo() const { return missionInfo_; }

    virtual void SetupMission(const std::string& missionKey, const MissionInfo& missionInfo);
    void ResetProgress() { SetProgress(0.f); }
    // Stops counting for good: the mission is being replaced, and until its object is gone at
    // the end of the frame its slot's progress key already belongs to the successor.
    void Retire() {
        retired_ = true;
        subscriptions_.clear();
    }

    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override { subscriptions_.clear(); }

protected:
    // Adds count / goal to the stored progress; a goal below 1 counts as 1 (logged).
    void AddProgress(float count);
    std::vector<engine::Subscription> subscriptions_;

private:
    MissionType missionType_ = MissionType::None;
    std::string missionKey_;
    MissionInfo missionInfo_;
    bool retired_ = false;
};

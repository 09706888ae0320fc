/*
 * Holds the counting shared by the mission kinds: AddProgress turns a count into a share of the
 * goal, and SetProgress stores it and announces completion. SetupMission must come first, since it
 * supplies the key and the goal.
 */
#include "game_data/missions/BaseMission.h"

#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/platform/Localization.h"
#include "engine/platform/PlayerPrefs.h"

#include <algorithm>
#include <cmath>

float BaseMission::Progress() const { return engine::PlayerPrefs::GetFloat(missionKey_, 0.f); }

void BaseMission::SetProgress(float value) {
    if (missionKey_.empty()) {
        engine::Log::Error("Mission {} has no progress key yet; progress {} ignored", Name(), value);
        return;
    }
    // A stored NaN would make each later sum NaN, and the mission could never reach 1.
    if (!std::isfinite(value)) {
        engine::Log::Error("Mission {} progress {} is not a number; ignored", missionKey_, value);
        return;
    }
    const bool isReset = std::fabs(value) < 1e-6f;
    // Also keeps OnMissionCompleted from being raised again by counts that arrive after
    // completion.
    if (Progress() >= 1.f && !isReset) return;
    engine::PlayerPrefs::SetFloat(missionKey_, std::min(value, 1.f));
    if (value >= 1.f) OnMissionCompleted.Raise(this);
}

std::string BaseMission::MissionText() const {
    std::string text = engine::Localization::Get(missionInfo_.missionText);
    const std::string goal = std::to_string(missionInfo_.n);
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + goal.size()))
        text.replace(at, 3, goal);
    return text;
}

// Leaves the stored progress alone, so a restored mission carries on where it stood; a new one
// needs ResetProgress as well.
void BaseMission::SetupMission(const std::string& missionKey, const MissionInfo& missionInfo) {
    missionKey_ = missionKey;
    missionInfo_ = missionInfo;
}

// Only the kind comes from the template, where MissionManager::TemplateType reads it.
void BaseMission::Fields(engine::FieldVisitor& v) { v.Field("missionType", missionType_, MissionTypeNames()); }

void BaseMission::AddProgress(float count) {
    if (retired_) return;
    int goal = missionInfo_.n;
    if (goal < 1) {
        engine::Log::Error("Mission {} has goal {}; counting it as 1", missionKey_, goal);
        goal = 1;
    }
    // With goal 4 and stored 0.75, a count of 2 gives 1.25, which SetProgress stores as 1.
    SetProgress(Progress() + count / static_cast<float>(goal));
}

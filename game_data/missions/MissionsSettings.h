#pragma once

#include "engine/data/Asset.h"
#include "engine/motion/AnimationCurve.h"
#include "game_data/missions/MissionInfo.h"
#include "game_data/missions/MissionSettings.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// The settings of every mission kind and the difficulty curve over the missions completed in
// the current gift cycle.
class MissionsSettings : public engine::Asset {
public:
    std::vector<MissionSettings> missionsInfos;
    engine::AnimationCurve missionComplexityCurve;
    int maxCompletedMissionsForCurve = 0;

    // Goal and reward of a new mission of that kind, the coin reward drawn first; the
    // difficulty comes from the saved "completed_missions_count".
    MissionInfo GetValueForMission(MissionType type) const;
    MissionInfo GetValueForMission(MissionType type, int completedMissionsForGiftCount) const;
    std::string GetMissionText(MissionType type) const;
    // The curve's value at completed / maxCompletedMissionsForCurve, limited to 0 to 1.
    float Complexity(int completedMissionsForGiftCount) const;

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;
    // Reports a kind without settings, a duplicate kind, inverted or negative ranges and a text
    // term missing from the localisation table, naming `source` and the row.
    size_t Validate(const std::string& source) const;

    // Resources/Missions/MissionsSettings.asset
    static MissionsSettings* LoadDefault();

private:
    const MissionSettings* Find(MissionType type) const;
    nlohmann::json curveJson_;
};

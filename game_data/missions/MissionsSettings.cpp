/*
 * Turns a mission kind and the count of completed missions into a concrete goal, coin reward and
 * text. The count becomes a difficulty through the curve, and the row found for the kind draws its
 * numbers at that difficulty. The curve travels through the asset as JSON, so Fields has to run
 * before OnLoaded, which rebuilds the curve and then validates the rows.
 */
#include "game_data/missions/MissionsSettings.h"

#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Resources.h"
#include "engine/platform/Localization.h"
#include "engine/platform/PlayerPrefs.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr const char* kCompletedMissionsCount = "completed_missions_count";
}

MissionsSettings* MissionsSettings::LoadDefault() {
    return engine::Resources::Load<MissionsSettings>("Missions/MissionsSettings");
}

void MissionsSettings::Fields(engine::FieldVisitor& v) {
    v.Field("missionsInfos", missionsInfos);
    // Refreshed before the visit so the visitor meets the curve as it is now; what curveJson_
    // holds afterwards becomes a curve only in OnLoaded.
    curveJson_ = missionComplexityCurve.ToJson();
    v.Field("missionComplexityCurve", curveJson_);
    v.Field("maxCompletedMissionsForCurve", maxCompletedMissionsForCurve);
}

void MissionsSettings::OnLoaded() {
    missionComplexityCurve = engine::AnimationCurve::FromJson(curveJson_);
    // The problem count is dropped here: a faulty row is logged and the asset still loads.
    Validate(Name() + ".asset");
}

// The first matching row wins, so a repeated kind further down has no effect. The pointer aims
// into missionsInfos and lasts only until that vector changes.
const MissionSettings* MissionsSettings::Find(MissionType type) const {
    for (const auto& s : missionsInfos) {
        if (s.missionType == type) return &s;
    }
    return nullptr;
}

float MissionsSettings::Complexity(int completed) const {
    float t = 0.f;
    // A maximum of 0 would divide by zero, so t stays at the start of the curve. With a maximum of
    // 20, 5 completed gives 0.25 and 30 gives 1.
    if (maxCompletedMissionsForCurve != 0) {
        t = std::clamp(static_cast<float>(completed) / static_cast<float>(maxCompletedMissionsForCurve), 0.f, 1.f);
    }
    return missionComplexityCurve.Evaluate(t);
}

MissionInfo MissionsSettings::GetValueForMission(MissionType type) const {
    return GetValueForMission(type, engine::PlayerPrefs::GetInt(kCompletedMissionsCount, 0));
}

MissionInfo MissionsSettings::GetValueForMission(MissionType type, int completed) const {
    const float k = Complexity(completed);
    static const MissionSettings kEmpty{};
    const MissionSettings* found = Find(type);
    if (!found) engine::Log::Error("{}: no settings for mission kind {}", Name(), static_cast<int>(type));
    // An unlisted kind still yields a MissionInfo, drawn from a default row with empty text and
    // zero ranges.
    const MissionSettings& s = found ? *found : kEmpty;
    MissionInfo info;
    info.missionText = s.missionText;
    info.coinReward = s.GetCoinReward(k);
    info.n = s.GetValue(k);
    return info;
}

std::string MissionsSettings::GetMissionText(MissionType type) const {
    const MissionSettings* s = Find(type);
    return s ? s->missionText : std::string();
}

size_t MissionsSettings::Validate(const std::string& source) const {
    size_t problems = 0;
    // 1 to 5 are the kinds after None; a new kind needs this bound and the clamp in report raised.
    for (int t = 1; t <= 5; ++t) {
        if (!Find(static_cast<MissionType>(t))) {
            engine::Log::Error("{}: no mission settings for kind {}", source, MissionTypeNames()[size_t(t)]);
            ++problems;
        }
    }
    for (size_t i = 0; i < missionsInfos.size(); ++i) {
        const auto& s = missionsInfos[i];
        auto report = [&](std::string_view what) {
            // The clamp keeps a kind outside the enum from indexing past the names: 9 is shown as
            // ScoreNGoals.
            engine::Log::Error("{}: mission settings row {} ({}): {}", source, i,
                               MissionTypeNames()[size_t(std::clamp(int(s.missionType), 0, 5))], what);
            ++problems;
        };
        if (s.missionType == MissionType::None) report("has no mission kind");
        // Looks only at earlier rows, so the first row of a kind is never reported; a third one is
        // reported twice.
        for (size_t j = 0; j < i; ++j) {
            if (missionsInfos[j].missionType == s.missionType && s.missionType != MissionType::None)
                report("repeats an earlier row's kind");
        }
        if (s.minValue > s.maxValue) report("minValue is above maxValue");
        if (s.minCoinReward > s.maxCoinReward) report("minCoinReward is above maxCoinReward");
        if (s.minValue < 1 || s.minCoinReward < 1) report("goals and rewards must be at least 1");
        if (s.range < 0 || s.coinsRange < 0) report("range and coinsRange must not be negative");
        if (s.missionText.empty() || !engine::Localization::HasTerm(s.missionText))
            report(fmt::format("text term \"{}\" is not in the localisation table", s.missionText));
    }
    if (maxCompletedMissionsForCurve < 0) {
        engine::Log::Error("{}: maxCompletedMissionsForCurve {} is negative", source, maxCompletedMissionsForCurve);
        ++problems;
    }
    return problems;
}

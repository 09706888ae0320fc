// Every shipped stage can be won: a scripted player's small search of drags through the shot
// area scores on each stage template that asks for a goal, takes the key on each one that can
// hold a key, and wins every challenge stage by the challenge's own rules. The searches are split
// by location and by challenge group so that each test case stays short.
#include "BallScene.h"

#include "engine/anim/AnimTypes.h"
#include "engine/core/Log.h"
#include "game_data/GameDataTypes.h"
#include "engine/data/Resources.h"
#include "engine/platform/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "gameplay/BezieControll.h"
#include "gameplay/ChallengeStage.h"
#include "gameplay/FootballGoal.h"
#include "gameplay/Generator.h"
#include "gameplay/StageType.h"
#include "app/ScriptedPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {
using namespace shottest;

const Generator* ShippedGenerator() {
    const engine::GameObject* prototype = engine::Resources::LoadTemplate("Gameplay/Generator");
    return prototype ? prototype->GetComponent<Generator>() : nullptr;
}

// The humans of a stage (keepers, defenders, marked opponents) are built from the shipped skins,
// so the animation and player-data types are registered too: without them the figures have no
// body and every shot passes through them.
class StageSearch : public BallScene {
protected:
    StageSearch() {
        engine::anim::RegisterAnimTypes();
        RegisterGameDataTypes();
    }

    // Frames a player waits on a fresh stage before the drag: at once, then for a mover's gap.
    static constexpr int kWaits[] = {5, 40, 80};
    // Seconds a shot is watched before it counts as ended (the level's own watchdog).
    static constexpr float kShotSeconds = 5.f;

    void SetUp() override {
        engine::Random::InitState(11);
        engine::ui::Screen::SetResolution(1080, 1920);
        eventSystem = scene.CreateGameObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
        engine::GameObject* canvas = scene.CreateGameObject("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        engine::GameObject* area = engine::Instantiate("Gameplay/ShotArea", &canvas->GetTransform());
        ASSERT_NE(area, nullptr);
        shotArea = area->GetComponent<BezieControll>();
        ASSERT_NE(shotArea, nullptr);
        manager = AddLevelManager(1);
        manager->content.SetPath("Content/Conten");
        manager->gameKeyPrefab.SetPath("Collectibles/GameKey");
        player.emplace(*eventSystem, 1);
    }
    void TearDown() override {
        engine::ui::Screen::SetResolution(engine::ui::Screen::kDefaultWidth, engine::ui::Screen::kDefaultHeight);
    }

    // The stage paths whose stages are won by a goal (normal, bonus and special-event ones) of
    // one location; the special-event stages count as the Field's.
    static std::vector<std::string> GoalStages(StageType location) {
        const Generator* g = ShippedGenerator();
        std::set<std::string> paths;
        if (!g) return {};
        for (const auto* lists : {&g->prefabPaths, &g->bonusStagesPaths}) {
            for (const auto& byType : *lists)
                if (byType.type == location) paths.insert(byType.paths.begin(), byType.paths.end());
        }
        if (location == StageType::Field)
            for (const auto& level : g->specialEventPregeneratedStages) paths.insert(level.levelPaths.begin(), level.levelPaths.end());
        return {paths.begin(), paths.end()};
    }

    static const Stage* Prototype(const std::string& path) {
        const engine::GameObject* prototype = engine::Resources::LoadTemplate(Generator::ResourcePathOf(path).value_or(""));
        return prototype ? prototype->GetComponent<Stage>() : nullptr;
    }

    struct Outcome {
        bool scored = false;
        bool keyTaken = false;
    };

    // A fresh copy of the stage with the ball on it (and the key, when asked for).
    struct Setup {
        engine::GameObject* stageObject = nullptr;
        Stage* stage = nullptr;
        engine::GameObject* ballObject = nullptr;
        Ball* ball = nullptr;
    };
    Setup Build(const std::string& path, bool withKey, int waitFrames = 5) {
        Setup s;
        s.stageObject = engine::Instantiate(Generator::ResourcePathOf(path).value_or(""));
        s.stage = s.stageObject ? s.stageObject->GetComponent<Stage>() : nullptr;
        if (!s.stage) return s;
        manager->GetLevel()->SetLevelLocationType(s.stage->Type());
        if (withKey) s.stage->CreateGameKey();
        s.ballObject = engine::Instantiate("Skins/Balls/DefaultBall");
        s.ball = s.ballObject->GetComponent<Ball>();
        s.stage->SetBall(s.ball);
        s.ball->SetBallOnNewStage(*s.stage, true);
        // The shot area takes the stage's own curve as the level hands it the stage.
        shotArea->TryChangeBezieCurve(s.stage);
        engine.Steps(waitFrames, 1.f / 60.f);
        return s;
    }
    void TearDownStage(Setup& s) {
        if (s.ballObject) engine::Lifecycle::Destroy(*s.ballObject);
        if (s.stageObject) engine::Lifecycle::Destroy(*s.stageObject);
        engine.Step(1.f / 60.f);
    }

    // One shot on a fresh copy of the stage.
    Outcome Shoot(const std::string& path, const ScriptedPlayer::Drag& drag, bool withKey, int waitFrames = 5) {
        Setup s = Build(path, withKey, waitFrames);
        Outcome outcome;
        if (!s.stage) return outcome;
        auto scored = FootballGoal::OnAnnouncerGoal.Subscribe([&] { outcome.scored = true; });
        auto key = Stage::OnGameKeyCollected.Subscribe([&] { outcome.keyTaken = true; });
        auto kick = BezieControll::OnShot.Subscribe([&](bool isAvailable, const BezieCurve& curve) {
            if (isAvailable) s.ball->Shot(curve);
        });
        player->Play(engine, drag);
        for (int frame = 0; frame < 60 * 4 && !(outcome.scored && (outcome.keyTaken || !withKey)); ++frame) engine.Step(1.f / 60.f);
        // A key is taken on the way into the net: give the flight a moment more.
        for (int frame = 0; frame < 20 && withKey && outcome.scored && !outcome.keyTaken; ++frame) engine.Step(1.f / 60.f);
        TearDownStage(s);
        return outcome;
    }

    // The search's drags toward a point of the stage, as the scripted player aims them with the
    // stage's own curve.
    static std::vector<ScriptedPlayer::Drag> DragsToward(const Stage& stage, const glm::vec3& point) {
        return ScriptedPlayer::Search(stage.ballPositionTransform->Position(), point, StageCurve(stage));
    }
    static const BezieCurve* StageCurve(const Stage& stage) {
        return stage.StageSettings() ? &stage.StageSettings()->bezieCurve : nullptr;
    }

    // Plays the drags in turn on one copy of a challenge stage, putting the ball back whenever
    // the stage asks, until the stage is won or lost or the drags run out. Returns the progress
    // reached (1 when won) and whether the stage was lost.
    struct ChallengeOutcome {
        bool won = false;
        bool lost = false;
        float progress = 0.f;
    };
    ChallengeOutcome PlayChallenge(const std::string& path, const std::vector<ScriptedPlayer::Drag>& drags) {
        Setup s = Build(path, false);
        ChallengeOutcome outcome;
        if (!s.stage) return outcome;
        bool judged = false;
        auto won = Stage::OnStageCompleted.Subscribe([&](Stage* stage) {
            if (stage == s.stage) outcome.won = judged = true;
        });
        auto lost = Stage::OnStageLose.Subscribe([&](Stage* stage) {
            if (stage == s.stage) outcome.lost = judged = true;
        });
        auto reset = ChallengeStage::OnNeedResetLevel.Subscribe([&](Stage* stage) {
            if (stage != s.stage) return;
            s.ball->SetBallOnNewStage(*s.stage, true);
            judged = true;
        });
        auto kick = BezieControll::OnShot.Subscribe([&](bool isAvailable, const BezieCurve& curve) {
            if (isAvailable) s.ball->Shot(curve);
        });
        for (const auto& drag : drags) {
            judged = false;
            player->Play(engine, drag);
            int frame = 0;
            for (; frame < static_cast<int>(60 * kShotSeconds) && !judged; ++frame) {
                engine.Step(1.f / 60.f);
                if (s.ball->GetTransform().Position().y < -2.f) break;  // out of the field
            }
            if (!judged) Level::OnBallOutOfBorder.Raise();  // the level's watchdog or border
            for (int settle = 0; settle < 40 && !outcome.won && !outcome.lost; ++settle) engine.Step(1.f / 60.f);
            if (outcome.won || outcome.lost) break;
        }
        outcome.progress = outcome.won ? 1.f : s.stage->StageProgress();
        TearDownStage(s);
        return outcome;
    }

    // A drag sequence that wins a challenge stage, built shot by shot: each shot is the first
    // drag of the search that wins the stage or takes it further without losing it.
    bool WinChallenge(const std::string& path, std::string& why) {
        const Stage* stage = Prototype(path);
        if (!stage || stage->footballGoals.empty() || !stage->footballGoals.front()) {
            why = "no stage or no goal";
            return false;
        }
        const auto drags = DragsToward(*stage, stage->footballGoals.front()->GetTransform().Position());
        std::vector<ScriptedPlayer::Drag> sequence;
        float progress = 0.f;
        for (int shot = 0; shot < kMaxChallengeShots; ++shot) {
            bool advanced = false;
            for (const auto& drag : drags) {
                auto attempt = sequence;
                attempt.push_back(drag);
                const ChallengeOutcome outcome = PlayChallenge(path, attempt);
                if (outcome.won) return true;
                if (!outcome.lost && outcome.progress > progress) {
                    sequence = attempt;
                    progress = outcome.progress;
                    advanced = true;
                    break;
                }
            }
            if (!advanced) break;
        }
        why = fmt::format("the search got it to {:.0f}% and no further", progress * 100.f);
        return false;
    }
    static constexpr int kMaxChallengeShots = 6;

    engine::ui::EventSystem* eventSystem = nullptr;
    BezieControll* shotArea = nullptr;
    LevelManager* manager = nullptr;
    std::optional<ScriptedPlayer> player;
};

const StageType kLocations[] = {StageType::Field, StageType::Forest, StageType::Beach,
                                StageType::City,  StageType::Winter, StageType::Moon};

std::string LocationName(const ::testing::TestParamInfo<StageType>& info) {
    static const char* names[] = {"Field", "Forest", "Beach", "City", "Winter", "Moon"};
    return names[static_cast<int>(info.param)];
}

class StageWinnabilityTest : public StageSearch, public ::testing::WithParamInterface<StageType> {};

TEST_P(StageWinnabilityTest, EveryStageThatAsksForAGoalCanBeWonByASmallSearchOfDrags) {
    const auto paths = GoalStages(GetParam());
    ASSERT_GE(paths.size(), 19u);  // six stages in each pool and a bonus stage
    for (const auto& path : paths) {
        const Stage* stage = Prototype(path);
        ASSERT_NE(stage, nullptr) << path;
        ASSERT_FALSE(stage->footballGoals.empty()) << path;
        bool won = false;
        for (int wait : kWaits) {
            for (const auto& goal : stage->footballGoals) {
                for (const auto& drag : DragsToward(*stage, goal->GetTransform().Position())) {
                    if ((won = Shoot(path, drag, false, wait).scored)) break;
                }
                if (won) break;
            }
            if (won) break;
        }
        EXPECT_TRUE(won) << "no shot of the search scores on " << path;
    }
}

TEST_P(StageWinnabilityTest, OnEveryStageThatCanHoldAKeyOneShotTakesTheKeyAndScores) {
    size_t keyStages = 0;
    for (const auto& path : GoalStages(GetParam())) {
        const Stage* stage = Prototype(path);
        ASSERT_NE(stage, nullptr) << path;
        if (!stage->IsGameKeyAvailable()) continue;
        ++keyStages;
        // Where the stage puts its key: goal 0's key anchor, as the stage reparents it.
        const glm::vec3 key = stage->footballGoals.front()->KeyTransform()->Position();
        bool taken = false;
        for (int wait : kWaits) {
            for (const auto& drag : DragsToward(*stage, key)) {
                const Outcome outcome = Shoot(path, drag, true, wait);
                if ((taken = outcome.scored && outcome.keyTaken)) break;
            }
            if (taken) break;
        }
        EXPECT_TRUE(taken) << "no shot of the search takes the key and scores on " << path;
    }
    EXPECT_GE(keyStages, 12u);
}

INSTANTIATE_TEST_SUITE_P(Locations, StageWinnabilityTest, ::testing::ValuesIn(kLocations), LocationName);

// The challenge levels in groups of six, each level's stages played by the challenge's rules.
class ChallengeWinnabilityTest : public StageSearch, public ::testing::WithParamInterface<int> {
protected:
    static constexpr int kGroup = 6;
};

TEST_P(ChallengeWinnabilityTest, EveryStageOfEveryChallengeLevelIsWonByASequenceOfSearchedDrags) {
    const Generator* g = ShippedGenerator();
    ASSERT_NE(g, nullptr);
    const int first = GetParam() * kGroup;
    for (int level = first; level < first + kGroup && level < static_cast<int>(g->challengeStages.size()); ++level) {
        const auto& paths = g->challengeStages[static_cast<size_t>(level)].paths;
        ASSERT_FALSE(paths.empty()) << "challenge " << level + 1;
        for (const auto& path : paths) {
            std::string why;
            EXPECT_TRUE(WinChallenge(path, why)) << "challenge " << level + 1 << ", " << path << ": " << why;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Groups, ChallengeWinnabilityTest, ::testing::Values(0, 1, 2, 3));

// Not part of the suite: tools/tune_stages.py runs it to measure how often a casual thumb wins
// each shipped stage. Each stage is played as the scripted player meets it in a run of levels:
// on each visit try k takes drag k of the search, from the first drag again on the next visit,
// and the thumb wobbles. A visit comes at a moment of its own after the stage was built (the
// time the level's earlier stages took); every retry of a lost level comes back to the stage at
// that moment again, plus the player's hold before that try. STAGE_SWEEP_TRIALS sets the tries
// per stage, STAGE_SWEEP_ONLY a comma-separated list of path parts to measure.
class StageSweep : public StageSearch {
protected:
    // A level's stages are built together, so a later stage's movers have run for the earlier
    // stages' play when the ball reaches it: long enough for two movers of different periods to
    // come round to any moment of their joint motion.
    static constexpr int kArrivalFrames = 2400;
};

TEST_F(StageSweep, DISABLED_SharesWonByACasualThumb) {
    const char* trialsText = std::getenv("STAGE_SWEEP_TRIALS");
    const int trials = trialsText ? std::max(1, std::atoi(trialsText)) : 30;
    std::vector<std::string> only;
    if (const char* list = std::getenv("STAGE_SWEEP_ONLY")) {
        std::string all(list);
        for (size_t start = 0; start <= all.size();) {
            const size_t end = std::min(all.find(',', start), all.size());
            if (end > start) only.push_back(all.substr(start, end - start));
            start = end + 1;
        }
    }
    for (StageType location : kLocations) {
        for (const auto& path : GoalStages(location)) {
            if (!only.empty() && std::none_of(only.begin(), only.end(), [&](const std::string& part) {
                    return path.find(part) != std::string::npos;
                }))
                continue;
            // Each stage's own random moments and wobble, so a stage measures the same whichever
            // others are measured with it.
            uint32_t seed = 2166136261u;
            for (char c : path) seed = (seed ^ static_cast<uint8_t>(c)) * 16777619u;
            std::mt19937 random(seed);
            ScriptedPlayer thumb(*eventSystem, seed + 1, 6.f);
            engine::Random::InitState(seed + 2);
            const Stage* stage = Prototype(path);
            ASSERT_NE(stage, nullptr) << path;
            const auto drags = DragsToward(*stage, stage->footballGoals.front()->GetTransform().Position());
            // Frames from building the stage to a visit's first try.
            const auto arrival = [&random] { return 5 + static_cast<int>(random() % kArrivalFrames); };
            int attempt = 0, won = 0, streak = 0, worst = 0, arrives = arrival();
            for (int t = 0; t < trials; ++t) {
                Setup s = Build(path, false, arrives + ScriptedPlayer::HoldFrames(attempt));
                bool scored = false;
                auto goal = FootballGoal::OnAnnouncerGoal.Subscribe([&] { scored = true; });
                auto kick = BezieControll::OnShot.Subscribe([&](bool isAvailable, const BezieCurve& curve) {
                    if (isAvailable) s.ball->Shot(curve);
                });
                thumb.Play(engine, drags[static_cast<size_t>(attempt) % drags.size()]);
                for (int frame = 0; frame < 60 * 4 && !scored; ++frame) engine.Step(1.f / 60.f);
                TearDownStage(s);
                if (scored) {
                    ++won;
                    streak = 0;
                    attempt = 0;  // the next visit of the stage, in another level, searches afresh
                    arrives = arrival();
                } else {
                    ++attempt;
                    worst = std::max(worst, ++streak);
                }
            }
            std::printf("sweep %s %d %d %d\n", path.c_str(), won, trials, worst);
        }
    }
}

}  // namespace

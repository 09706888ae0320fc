#include "app/Autoplay.h"

#include "app/ScriptedPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/Aim.h"
#include "gameplay/Ball.h"
#include "gameplay/FootballGoal.h"
#include "gameplay/Generator.h"
#include "gameplay/Level.h"
#include "gameplay/LevelManager.h"
#include "gameplay/Stage.h"

#include <fmt/format.h>

#include <cstdio>

namespace app {

namespace {

// Frames to let the game scene come up, and to let a finished level settle before the next.
constexpr int kFramesBeforeFirstLevel = 30;
constexpr int kFramesBetweenLevels = 60;
// Wobble of the scripted thumb, in pixels.
constexpr float kWobblePixels = 6.f;

const char* NameOf(LevelType type) {
    switch (type) {
        case LevelType::Game: return "game";
        case LevelType::Bonus: return "bonus";
        case LevelType::Challenge: return "challenge";
        default: return "none";
    }
}

void Say(const std::string& line) {
    std::printf("autoplay: %s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace

Autoplay::Autoplay(engine::Engine& engine, uint32_t seed) : engine_(engine), seed_(seed) {}

Autoplay::~Autoplay() = default;

std::string Autoplay::Account() const {
    return fmt::format("levels played {}, won {}, lost {}", levelsPlayed_, levelsWon_, levelsLost_);
}

bool Autoplay::SetUpRig() {
    if (!StatisticsManager::Instance()) return false;  // the game scene is not up yet
    manager_ = LevelManager::Instance();
    if (!manager_) {
        engine::GameObject* object = engine::Instantiate("Gameplay/LevelManager");
        manager_ = object ? object->GetComponent<LevelManager>() : nullptr;
    }
    if (!manager_) {
        Say("no level manager can be made; stopping");
        return false;
    }
    level_ = manager_->GetLevel();
    if (!level_) {
        engine::GameObject* object = engine::Instantiate("Gameplay/Level");
        level_ = object ? object->GetComponent<Level>() : nullptr;
        manager_->level = level_.Get();
    }
    engine::GameObject* generatorObject = engine::Instantiate("Gameplay/Generator");
    generator_ = generatorObject ? generatorObject->GetComponent<Generator>() : nullptr;
    engine::Instantiate("Gameplay/GameCamera");
    if (engine::GameObject* aim = engine::Instantiate("Gameplay/Aim"); aim && level_) level_->aim = aim->GetComponent<::Aim>();

    engine::GameObject* eventObject = engine::Instantiate("Gameplay/AutoplayInput");
    events_ = eventObject ? eventObject->GetComponentInChildren<engine::ui::EventSystem>() : nullptr;
    if (!level_ || !generator_ || !events_) {
        Say("the level, the generator or the shot input cannot be made; stopping");
        return false;
    }
    player_ = std::make_unique<ScriptedPlayer>(*events_, seed_, kWobblePixels);

    subscriptions_.push_back(Level::OnStageCompleted.Subscribe([this](int index) {
        Say(fmt::format("level {} stage {} won", levelNumber_, index));
        // A replay of this level plays the winning drag again.
        if (lastShot_ == std::pair{levelNumber_, index}) --attempts_[lastShot_];
    }));
    subscriptions_.push_back(Level::OnLevelLosed.Subscribe([this] {
        Say(fmt::format("level {} lost", levelNumber_));
        ++levelsLost_;
        phase_ = Phase::LevelOver;
        waitFrames_ = kFramesBetweenLevels;
    }));
    subscriptions_.push_back(LevelManager::OnLevelCompleted.Subscribe([this](LevelType type) {
        Say(fmt::format("level {} ({}) won", levelNumber_, NameOf(type)));
        ++levelsWon_;
        phase_ = Phase::LevelOver;
        waitFrames_ = kFramesBetweenLevels;
    }));
    return true;
}

void Autoplay::StartLevel() {
    levelNumber_ = StatisticsManager::Instance() ? StatisticsManager::Instance()->LastCompletedLevel() : levelsWon_;
    generator_->ResetGenerator();
    LevelType type = LevelType::Game;
    const std::vector<Stage*> stages = generator_->GenerateAndInstantiateLevel(levelNumber_, type);
    levelType_ = type;
    ++levelsPlayed_;
    Say(fmt::format("level {} ({}) with {} stages", levelNumber_, NameOf(type), stages.size()));
    manager_->CreateNewLevel(stages, type);
    phase_ = Phase::Aiming;
}

void Autoplay::Aim() {
    Level* level = level_.Get();
    Ball* ball = level ? level->CurrentBall() : nullptr;
    if (!ball || !level->IsShotAvailable()) return;
    const auto& stages = level->CurrentStages();
    const int index = level->StageIndex();
    if (index < 0 || index >= static_cast<int>(stages.size()) || !stages[static_cast<size_t>(index)]) return;
    const Stage* stage = stages[static_cast<size_t>(index)].Get();
    if (stage->FootballGoals().empty() || !stage->FootballGoals().front()) return;
    const glm::vec3 goal = stage->FootballGoals().front()->GetTransform().Position();
    const auto search = ScriptedPlayer::Search(ball->GetTransform().Position(), goal);
    lastShot_ = {levelNumber_, index};
    int& attempt = attempts_[lastShot_];
    const auto& drag = search[static_cast<size_t>(attempt) % search.size()];
    ++attempt;
    ++shots_;
    Say(fmt::format("level {} stage {} shot {}: drag ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", levelNumber_, index, attempt,
                    drag.from.x, drag.from.y, drag.to.x, drag.to.y));
    player_->Begin(drag);
    phase_ = Phase::Dragging;
}

void Autoplay::Tick() {
    switch (phase_) {
        case Phase::WaitingForGame:
            if (++waitFrames_ < kFramesBeforeFirstLevel) return;
            if (!SetUpRig()) {
                waitFrames_ = 0;
                return;
            }
            phase_ = Phase::Starting;
            return;
        case Phase::Starting: StartLevel(); return;
        case Phase::Aiming: Aim(); return;
        case Phase::Dragging:
            if (player_->Step()) phase_ = Phase::Aiming;
            return;
        case Phase::LevelOver:
            if (--waitFrames_ <= 0) phase_ = Phase::Starting;
            return;
    }
}

}  // namespace app

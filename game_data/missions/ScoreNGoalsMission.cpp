/*
 * Adds 1 to the progress for each OnAnnouncerGoal after Start.
 */
#include "game_data/missions/ScoreNGoalsMission.h"

#include "gameplay/FootballGoal.h"

void ScoreNGoalsMission::Start() {
    subscriptions_.push_back(FootballGoal::OnAnnouncerGoal.Subscribe([this] { AddProgress(1.f); }));
}

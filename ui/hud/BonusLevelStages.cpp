/*
 * Counts shots down from kShotsCount and swaps one ball image to the spent sprite for each, from
 * the highest index down to the first. Show restores both the count and the sprites.
 */
#include "ui/hud/BonusLevelStages.h"

#include "engine/data/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "gameplay/BonusStage.h"

void BonusLevelStages::Fields(engine::FieldVisitor& v) {
    StagesBar::Fields(v);
    v.Field("ballsImage", ballsImage);
    v.Field("fullBall", fullBall);
    v.Field("unfullBall", unfullBall);
}

void BonusLevelStages::Show() {
    StagesBar::Show();
    shotsCount = kShotsCount;
    for (auto& image : ballsImage) {
        if (image) image->SetSprite(fullBall);
    }
}

void BonusLevelStages::SubscribeOnEvents() {
    if (IsSubscribed()) return;
    StagesBar::SubscribeOnEvents();
    Listen(BonusStage::OnShot.Subscribe([this] { OnShot(); }));
}

void BonusLevelStages::OnShot() {
    // Extra shots are ignored, which keeps the index below from going negative.
    if (shotsCount <= 0) return;
    --shotsCount;
    // After the decrement the count is itself the index: the first shot takes 3 to 2 and empties
    // image 2. With only two images, that shot changes the count alone.
    if (shotsCount < static_cast<int>(ballsImage.size()) && ballsImage[static_cast<size_t>(shotsCount)]) {
        ballsImage[static_cast<size_t>(shotsCount)]->SetSprite(unfullBall);
    }
}

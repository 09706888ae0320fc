/*
 * Turns gameplay, reward and button events into requests to the sound manager. Awake subscribes to
 * the static events and keeps the subscriptions in one list; each handler looks the manager up
 * again when its event arrives, so without a manager the sound is skipped. Coin and obstacle
 * sounds each pass a flag that a delayed call reopens, which thins out bursts. The delayed calls
 * carry this object's address as their id, and OnDestroy kills them by it.
 */
#include "gameplay/SoundChecker.h"

#include "engine/data/FieldVisitor.h"
#include "engine/motion/TweenManager.h"
#include "gameplay/Ball.h"
#include "gameplay/BonusStage.h"
#include "gameplay/ButtonTaptic.h"
#include "gameplay/Coin.h"
#include "gameplay/CollisionObstracle.h"
#include "gameplay/Level.h"
#include "gameplay/LevelManager.h"
#include "gameplay/Ragdoll.h"
#include "gameplay/SoundManger.h"
#include "gameplay/Stage.h"
#include "ui/popups/GameKeyPopup.h"
#include "ui/popups/PrizePopup.h"
#include "ui/screens/DeadScreen.h"
#include "ui/screens/EndScreen.h"
#include "ui/screens/UiManager.h"

void SoundChecker::Fields(engine::FieldVisitor& v) {
    v.Field("coinDelay", coinDelay);
    v.Field("crowdDelay", crowdDelay);
}

// The switch has no default label, so a compiler can warn when a new kind is added without a case.
// Coffin and Pumpkin leave the switch and get nullopt, as does a number outside the enumeration.
std::optional<GameSoundType> SoundChecker::SoundOf(ObstracleType type) {
    switch (type) {
        case ObstracleType::Tree: return GameSoundType::TreeHit;
        case ObstracleType::Snowman: return GameSoundType::SnowmanHit;
        case ObstracleType::SnowTree: return GameSoundType::SnowTreeHit;
        case ObstracleType::ChristmasTree: return GameSoundType::ChristmasTreeHit;
        case ObstracleType::Car: return GameSoundType::CarHit;
        case ObstracleType::Hydrant: return GameSoundType::HydrantHit;
        case ObstracleType::Building: return GameSoundType::BuildingHit;
        case ObstracleType::Barricade: return GameSoundType::BarricadeHit;
        case ObstracleType::Cone: return GameSoundType::ConeHit;
        case ObstracleType::DeckChair: return GameSoundType::DeckChairHit;
        case ObstracleType::Umbrella: return GameSoundType::UmbrellaHit;
        case ObstracleType::Palm: return GameSoundType::PalmHit;
        case ObstracleType::Gift: return GameSoundType::GiftHit;
        case ObstracleType::Gates: return GameSoundType::GatesHit;
        case ObstracleType::Human: return GameSoundType::HumanHit;
        case ObstracleType::Surf: return GameSoundType::SurfHit;
        case ObstracleType::SnowBoard: return GameSoundType::SnowboardHit;
        case ObstracleType::Stone: return GameSoundType::StoneHit;
        case ObstracleType::Beam: return GameSoundType::BeamHit;
        case ObstracleType::TrafficLight: return GameSoundType::TrafficLightHit;
        case ObstracleType::Coffin:
        case ObstracleType::Pumpkin: break;
    }
    return std::nullopt;
}

void SoundChecker::Awake() {
    auto& s = subscriptions_;
    // A pickup and the end of a coin's flight share CoinSound and its lock, so the two within
    // coinDelay of each other give one sound.
    s.push_back(Coin::OnCoinCollected.Subscribe([this](Coin*) { CoinSound(); }));
    s.push_back(UiManager::OnCoinEndFlying.Subscribe([this] { CoinSound(); }));
    s.push_back(Ball::OnShot.Subscribe([this] { Play(GameSoundType::Ballkick); }));
    s.push_back(Stage::OnStageCompleted.Subscribe([this](Stage*) { StageCompleted(); }));
    s.push_back(BonusStage::OnBonusGoal.Subscribe([this](glm::vec3, int) { Play(GameSoundType::Goal); }));
    // The second channel plays on for crowdDelay after the level is completed. The stop then also
    // drops starts still waiting on that channel, including any requested during the wait.
    s.push_back(LevelManager::OnLevelCompleted.Subscribe([this](LevelType) {
        engine::TweenManager::DelayedCall(crowdDelay, [] {
            if (auto* sounds = SoundManger::Instance()) sounds->Stop(true);
        }).SetId(static_cast<const void*>(this)).SetLink(LifeToken());
    }));
    s.push_back(Level::OnLevelLosed.Subscribe([this] { LevelLosed(); }));
    s.push_back(DeadScreen::OnRestart.Subscribe([] {
        if (auto* sounds = SoundManger::Instance()) sounds->Stop(true);
    }));
    // This goes straight to Play, so it neither checks nor takes the lock that ObstacleSound uses
    // for a Human hit.
    s.push_back(Ragdoll::OnRagdollEnablePublic.Subscribe([this] { Play(GameSoundType::HumanHit); }));
    s.push_back(CollisionObstracle::OnCollisionWithObstracle.Subscribe([this](ObstracleType type) { ObstacleSound(type); }));
    s.push_back(ButtonTaptic::OnAnyButtonClick.Subscribe([] {
        if (auto* sounds = SoundManger::Instance()) sounds->PlayButton();
    }));
    s.push_back(PrizePopup::OnOpenPrize.Subscribe([this] { Play(GameSoundType::OpenReward); }));
    s.push_back(PrizePopup::OnClaimPrize.Subscribe([this] { Play(GameSoundType::ClaimReward); }));
    s.push_back(GameKeyPopup::OnChestButton.Subscribe([this] { Play(GameSoundType::OpenReward); }));
    s.push_back(GameKeyPopup::OnClaimChest.Subscribe([this] { Play(GameSoundType::ClaimReward); }));
    s.push_back(EndScreen::OnEndCliam.Subscribe([this] { Play(GameSoundType::ClaimReward); }));
}

// Both the event handlers and the delayed calls capture a raw this, so neither may outlive the
// component.
void SoundChecker::OnDestroy() {
    subscriptions_.clear();
    engine::TweenManager::Kill(static_cast<const void*>(this));
}

void SoundChecker::Play(GameSoundType type) const {
    if (auto* sounds = SoundManger::Instance()) sounds->Play(type);
}

// The first coin sounds at once and later ones are dropped, not queued. With a coinDelay of 0.14,
// coins at 0, 0.05 and 0.20 s give sounds at 0 and 0.20.
void SoundChecker::CoinSound() {
    if (!isCoinDelayEnd) return;
    isCoinDelayEnd = false;
    Play(GameSoundType::CoinCollect);
    engine::TweenManager::DelayedCall(coinDelay, [this] { isCoinDelayEnd = true; })
        .SetId(static_cast<const void*>(this))
        .SetLink(LifeToken());
}

void SoundChecker::ObstacleSound(ObstracleType type) {
    if (!isObstacleDelayEnd_) return;
    // The lock is taken before the kind is looked up: a silent kind silences the others too.
    isObstacleDelayEnd_ = false;
    // The wait runs from the accepted hit, and ignored hits do not extend it: of hits at 0, 0.06
    // and 0.12 s, the first and third get through.
    engine::TweenManager::DelayedCall(kObstacleDelay, [this] { isObstacleDelayEnd_ = true; })
        .SetId(static_cast<const void*>(this))
        .SetLink(LifeToken());
    if (const auto sound = SoundOf(type)) Play(*sound);
}

void SoundChecker::StageCompleted() {
    Play(GameSoundType::Goal);
    const LevelManager* levels = LevelManager::Instance();
    // The stage number counts from 0 here: in a level of 3 stages the crowd joins at number 2.
    // Goal and Crowd are requested back to back, so if both entries use one channel without delay,
    // the crowd cuts the goal off.
    if (levels && levels->CurrentStageNumber() + 1 == levels->CurrentStagesCount()) Play(GameSoundType::Crowd);
}

// A loss at stage number 0 or 1 neither stops the second channel nor starts the ticking.
void SoundChecker::LevelLosed() {
    const LevelManager* levels = LevelManager::Instance();
    if (!levels || levels->CurrentStageNumber() < 2) return;
    if (auto* sounds = SoundManger::Instance()) {
        // The stop has to come first: it also kills waiting starts, so after Play it would silence
        // a Ticking entry set to the second channel.
        sounds->Stop(true);
        sounds->Play(GameSoundType::Ticking);
    }
}

/*
 * Raises the game's static events by hand and checks which clips reach a recording audio device
 * and which haptic patterns the sound object's Taptics plays. The main fixture instantiates the
 * shipped sound object in a small engine whose manual clock moves only when a test steps it, so
 * delays and locks are measured in exact simulated time. A derived fixture adds a second sound
 * manager with its own sound list to test delays, pitch and the on/off switch. The last test
 * builds its own engines, because saved switches must be stored before the sound object is
 * created.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Instantiate.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "gameplay/Ball.h"
#include "gameplay/BallPhysics.h"
#include "gameplay/BonusStage.h"
#include "gameplay/ButtonTaptic.h"
#include "gameplay/Coin.h"
#include "gameplay/CollisionObstracle.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/Level.h"
#include "gameplay/LevelManager.h"
#include "gameplay/Ragdoll.h"
#include "gameplay/SoundChecker.h"
#include "gameplay/SoundManger.h"
#include "gameplay/Stage.h"
#include "gameplay/Taptics.h"
#include "sdk/haptics/Haptics.h"
#include "ui/popups/GameKeyPopup.h"
#include "ui/popups/PrizePopup.h"
#include "ui/screens/DeadScreen.h"
#include "ui/screens/EndScreen.h"
#include "ui/screens/UiManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace soundtest {
namespace {

using engine::audio::AudioAction;
using engine::audio::AudioRecord;
using engine::audio::AudioSource;
using sdk::HapticPattern;

// The enum value is the index into the name table, so both must keep the same order. TreeHit, for
// instance, gives "Sounds/TreeHit".
std::string ClipOf(GameSoundType type) { return "Sounds/" + std::string(kGameSoundTypeNames[static_cast<size_t>(type)]); }

// The game scene's sound object as shipped (its sound list, channels, checker and haptics), a
// level manager for the stage count, over a recording audio device and a manual clock.
class SoundScene : public ::testing::Test {
protected:
    // The types must be registered before SetUp instantiates the sound object. A new in-memory
    // preference store for each test keeps a saved sound or vibration switch from leaking in from
    // elsewhere.
    SoundScene() {
        engine::RegisterRenderTypes();
        engine::ui::RegisterUiTypes();
        RegisterGameplayTypes();
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPreferences>());
    }

    void SetUp() override {
        levels = scene.CreateGameObject("LevelManager")->AddComponent<LevelManager>();
        sound = engine::Instantiate("Sounds/SoundManger");
        ASSERT_NE(sound, nullptr);
        manager = sound->GetComponent<SoundManger>();
        taptics = sound->GetComponent<Taptics>();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(taptics, nullptr);
        ASSERT_EQ(SoundManger::Instance(), manager);
        // Lets the new objects run one frame, then drops whatever was recorded on the way, so each
        // test counts from zero.
        engine.Step(0.02f);
        device->Clear();
        taptics->Haptics().ClearRecord();
    }

    // The level stands at stage `number` of `count`.
    void AtStage(int number, int count) {
        levels->SetCurrentStagesCount(count);
        // Completing stage number - 1 moves the level on to `number`: AtStage(2, 3) reports stage
        // 1 done and stands at the last of three. Number 0 raises nothing and leaves the stage as
        // it is.
        if (number > 0) Level::OnStageCompleted.Raise(number - 1);
    }

    std::vector<std::string> PlayedClips() const {
        std::vector<std::string> clips;
        for (const AudioRecord& play : device->Plays()) clips.push_back(play.clip);
        return clips;
    }

    // Holds only the patterns that were really played; requests turned down by the rate limit are
    // counted apart, in RefusedCount.
    std::vector<HapticPattern> Haptics() {
        std::vector<HapticPattern> patterns;
        for (const auto& played : taptics->Haptics().PlayedPatterns()) patterns.push_back(played.pattern);
        return patterns;
    }

    engine::ManualClock clock;
    std::shared_ptr<engine::audio::NullAudioDevice> device = std::make_shared<engine::audio::NullAudioDevice>();
    // Must stay declared after clock and device: members are built in declaration order and this
    // initialiser uses both. It is also destroyed before them.
    engine::Engine engine{clock, engine::Engine::Options{.audio = device}};
    engine::Scene& scene = engine.CreateScene("game");
    engine::ScopedLogCapture log;
    LevelManager* levels = nullptr;
    engine::GameObject* sound = nullptr;
    SoundManger* manager = nullptr;
    Taptics* taptics = nullptr;
};

TEST_F(SoundScene, TheShippedTableGivesEveryKindItsOwnClipOnItsChannel) {
    // The bound comes from the name table, so a newly named kind is tested without touching this
    // loop. Value 0 is left out.
    for (int value = 1; value < static_cast<int>(kGameSoundTypeNames.size()); ++value) {
        const auto type = static_cast<GameSoundType>(value);
        SCOPED_TRACE(kGameSoundTypeNames[static_cast<size_t>(value)]);
        device->Clear();
        // The button sound has its own entry point and its own channel, so it does not go through
        // Play.
        if (type == GameSoundType::ButtonPress) manager->PlayButton();
        else manager->Play(type);
        // Ten steps make 0.2 s; an entry with a longer delay would leave the record empty and stop
        // the test at the size check.
        engine.Steps(10, 0.02f);  // past any delay of the entry
        const auto plays = device->Plays();
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].clip, ClipOf(type));
        // These two kinds can be stopped on the second channel while a sound on the first, such as
        // the goal, plays on.
        const bool second = type == GameSoundType::Crowd || type == GameSoundType::Ticking;
        EXPECT_EQ(plays[0].sourceName,
                  type == GameSoundType::ButtonPress ? "ButtonChannel" : (second ? "Channel2" : "Channel1"));
        EXPECT_GT(plays[0].pitch, 0.f);
        EXPECT_GT(plays[0].volume, 0.f);
        const auto clip = engine::audio::AudioClip::LoadResource(ClipOf(type));
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->Length(), 0.0);
        // True stops the second channel and false the first, so the next kind starts with both
        // silent.
        manager->Stop(true);
        manager->Stop(false);
    }
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
}

TEST_F(SoundScene, GameEventsPlayTheirSoundsAndHaptics) {
    // One event with the full expected result: the clips in playing order and the haptic patterns.
    // An empty list means the event must give none.
    struct Case {
        const char* what;
        std::function<void()> raise;
        std::vector<GameSoundType> sounds;
        std::vector<HapticPattern> haptics;
    };
    // The order of the rows matters at the end. "stage won" calls AtStage(0, 3), which does not
    // move the stage, so it relies on no earlier row having advanced it; "last stage won" moves to
    // stage 2 and therefore comes last. The claim rows step 8 x 0.02 = 0.16 s inside their own
    // raise to get past the delay.
    const Case cases[] = {
        {"shot", [] { Ball::OnShot.Raise(); }, {GameSoundType::Ballkick}, {HapticPattern::MediumImpact}},
        {"coin", [] { Coin::OnCoinCollected.Raise(nullptr); }, {GameSoundType::CoinCollect}, {HapticPattern::LightImpact}},
        {"bonus goal", [] { BonusStage::OnBonusGoal.Raise(glm::vec3(0), 1); }, {GameSoundType::Goal}, {}},
        {"human down", [] { Ragdoll::OnRagdollEnablePublic.Raise(); }, {GameSoundType::HumanHit}, {}},
        {"tree", [] { CollisionObstracle::OnCollisionWithObstracle.Raise(ObstracleType::Tree); }, {GameSoundType::TreeHit}, {}},
        {"button", [] { ButtonTaptic::OnAnyButtonClick.Raise(); }, {GameSoundType::ButtonPress}, {HapticPattern::Selection}},
        {"ball hits", [] { BallPhysics::OnBallCollided.Raise(nullptr); }, {}, {HapticPattern::LightImpact}},
        {"coin lands in the bar", [] { UiManager::OnCoinEndFlying.Raise(); }, {GameSoundType::CoinCollect}, {HapticPattern::LightImpact}},
        {"level skipped", [] { UiManager::OnSkip.Raise(); }, {}, {HapticPattern::Selection}},
        {"gift box opened", [] { PrizePopup::OnOpenPrize.Raise(); }, {GameSoundType::OpenReward}, {HapticPattern::Success}},
        // The claim sound starts after its delay in the sound list.
        {"gift prize claimed", [this] { PrizePopup::OnClaimPrize.Raise(); engine.Steps(8, 0.02f); }, {GameSoundType::ClaimReward}, {}},
        {"key chest opened", [] { GameKeyPopup::OnChestButton.Raise(); }, {GameSoundType::OpenReward}, {HapticPattern::Success}},
        {"key chest claimed", [this] { GameKeyPopup::OnClaimChest.Raise(); engine.Steps(8, 0.02f); }, {GameSoundType::ClaimReward}, {}},
        {"end screen claimed", [this] { EndScreen::OnEndCliam.Raise(); engine.Steps(8, 0.02f); }, {GameSoundType::ClaimReward}, {}},
        {"stage won", [this] { AtStage(0, 3); Stage::OnStageCompleted.Raise(nullptr); }, {GameSoundType::Goal}, {HapticPattern::Success}},
        {"last stage won", [this] { AtStage(2, 3); Stage::OnStageCompleted.Raise(nullptr); },
         {GameSoundType::Goal, GameSoundType::Crowd}, {HapticPattern::Success}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine.Steps(20, 0.05f);  // every lock open again
        // Cleared after the one-second wait, so a late sound or pattern of the previous row is not
        // counted in this one.
        device->Clear();
        taptics->Haptics().ClearRecord();
        c.raise();
        engine.Step(0.02f);
        std::vector<std::string> expected;
        for (GameSoundType type : c.sounds) expected.push_back(ClipOf(type));
        // The whole lists are compared, so an extra sound or a wrong order fails as well as a
        // missing one.
        EXPECT_EQ(PlayedClips(), expected);
        EXPECT_EQ(Haptics(), c.haptics);
    }
}

TEST_F(SoundScene, LosingTicksFromTheThirdStageAndTheRestartStopsIt) {
    // Stages count from 0, so the third stage is 2: stages 0 and 1 must stay silent, 2 and 4 must
    // tick.
    for (int stage : {0, 1, 2, 4}) {
        SCOPED_TRACE(stage);
        // The ticking of the previous round would otherwise still be playing and spoil the
        // IsPlaying check.
        manager->Stop(true);
        device->Clear();
        levels->SetCurrentStagesCount(5);
        // The stage after index -1 is 0. AtStage cannot go back to 0 by itself, as it raises
        // nothing for that number.
        Level::OnStageCompleted.Raise(-1);  // back to stage 0
        AtStage(stage, 5);
        Level::OnLevelLosed.Raise();
        const bool ticks = stage >= 2;
        // Read without a step in between, so the ticking must start within the event itself.
        EXPECT_EQ(PlayedClips(), ticks ? std::vector<std::string>{ClipOf(GameSoundType::Ticking)} : std::vector<std::string>{});
        EXPECT_EQ(manager->audioSource2->IsPlaying(), ticks);
    }
    // The last round, stage 4, left the ticking on, so the restart has something to stop.
    DeadScreen::OnRestart.Raise();
    EXPECT_FALSE(manager->audioSource2->IsPlaying());
}

TEST_F(SoundScene, TheCrowdIsCutShortlyAfterTheLevelCompletes) {
    // The crowd is heard only when the last stage is won, hence stage 2 of 3.
    AtStage(2, 3);
    Stage::OnStageCompleted.Raise(nullptr);
    ASSERT_TRUE(manager->audioSource2->IsPlaying());
    LevelManager::OnLevelCompleted.Raise(LevelType::Game);
    // The crowd still plays 0.05 s after completion and is gone at 0.05 + 0.06 = 0.11 s, so the
    // cut must fall between the two.
    engine.Step(0.05f);
    EXPECT_TRUE(manager->audioSource2->IsPlaying());
    engine.Step(0.06f);
    EXPECT_FALSE(manager->audioSource2->IsPlaying());
    EXPECT_TRUE(manager->audioSource1->IsPlaying()) << "the goal on the first channel plays on";
}

TEST_F(SoundScene, TenCoinsAtOnceGiveOneSoundAndOneHaptic) {
    for (int i = 0; i < 10; ++i) {
        // Picked up and landing in the bar share one lock.
        if (i % 2) UiManager::OnCoinEndFlying.Raise();
        else Coin::OnCoinCollected.Raise(nullptr);
        // The coins come at 0, 0.013 and so on up to 0.117 s, and the lock must still hold for the
        // last one. The further 0.1 s below brings the next coin to 0.23 s after the first, when
        // it must be open again.
        engine.Step(0.013f);
    }
    EXPECT_EQ(PlayedClips().size(), 1u);
    EXPECT_EQ(Haptics().size(), 1u);
    // All ten requests reach the haptics; one is played and the other nine are refused there.
    EXPECT_EQ(taptics->Haptics().RefusedCount(), 9);
    engine.Step(0.1f);
    Coin::OnCoinCollected.Raise(nullptr);
    EXPECT_EQ(PlayedClips().size(), 2u);
    EXPECT_EQ(Haptics().size(), 2u);
}

TEST_F(SoundScene, ASilentObstacleAlsoSilencesTheNextOneForATenthOfASecond) {
    // A pumpkin has no sound of its own but still closes the lock, which is why the tree 0.05 s
    // later is not heard.
    CollisionObstracle::OnCollisionWithObstracle.Raise(ObstracleType::Pumpkin);
    engine.Step(0.05f);
    CollisionObstracle::OnCollisionWithObstracle.Raise(ObstracleType::Tree);
    EXPECT_TRUE(PlayedClips().empty());
    // This is 0.11 s after the pumpkin but only 0.06 s after the refused tree. The sound is heard,
    // so a refused request does not prolong the lock.
    engine.Step(0.06f);
    CollisionObstracle::OnCollisionWithObstracle.Raise(ObstracleType::Tree);
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{ClipOf(GameSoundType::TreeHit)});

    int silent = 0;
    // Walks through every named obstacle kind, so a new kind must either have a matching sound or
    // be added to the silent ones here.
    for (size_t value = 0; value < kObstracleTypeNames.size(); ++value) {
        const auto type = static_cast<ObstracleType>(value);
        const auto played = SoundChecker::SoundOf(type);
        if (!played) {
            ++silent;
            EXPECT_TRUE(type == ObstracleType::Coffin || type == ObstracleType::Pumpkin) << kObstracleTypeNames[value];
            continue;
        }
        // Each kind names its own sound: "Tree" plays "TreeHit", "SnowBoard" "SnowboardHit".
        std::string expected = std::string(kObstracleTypeNames[value]) + "Hit";
        std::string actual(kGameSoundTypeNames[static_cast<size_t>(*played)]);
        // Case is ignored because the two tables spell some names differently: "SnowBoard" + "Hit"
        // gives "SnowBoardHit", while the sound is "SnowboardHit". The cast to unsigned char is
        // needed because tolower is undefined for negative values.
        auto lower = [](std::string s) {
            for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            return s;
        };
        EXPECT_EQ(lower(actual), lower(expected));
    }
    // The check in the loop allows only Coffin and Pumpkin to be silent; the count also fails if
    // one of them gains a sound.
    EXPECT_EQ(silent, 2);
}

TEST_F(SoundScene, AFireShotBuzzesUntilTheBallTouchesSomething) {
    // The trail must be switched on before the shot, since the shot is what starts the buzzing.
    Ball::OnTrailChanged.Raise(true);
    Ball::OnShot.Raise();
    EXPECT_EQ(Haptics(), (std::vector<HapticPattern>{HapticPattern::MediumImpact}))
        << "the fire pattern in the same instant is held back by the 0.2 s limit";
    engine.Steps(30, 0.05f);  // 1.5 s of flight at a buzz every 0.25 s
    const auto flying = Haptics();
    // 1.5 s at one buzz every 0.25 s gives about six, and the shot's own pattern comes on top, so
    // six in all leaves room for one buzz lost to step timing.
    EXPECT_GE(flying.size(), 6u);
    // Starts at 1 because entry 0 is the medium impact of the shot itself.
    for (size_t i = 1; i < flying.size(); ++i) EXPECT_EQ(flying[i], HapticPattern::HeavyImpact);
    EXPECT_TRUE(taptics->IsFireBuzzing());
    BallPhysics::OnBallCollided.Raise(nullptr);
    EXPECT_FALSE(taptics->IsFireBuzzing());
    // Counted after the contact, which may add a pattern of its own. The next 1.5 s must then add
    // nothing.
    const size_t atContact = Haptics().size();
    engine.Steps(30, 0.05f);
    EXPECT_EQ(Haptics().size(), atContact);

    Ball::OnTrailChanged.Raise(false);
    Ball::OnShot.Raise();
    engine.Steps(30, 0.05f);
    EXPECT_FALSE(taptics->IsFireBuzzing());
    EXPECT_EQ(Haptics().size(), atContact + 1) << "an ordinary shot gives its shot pattern only";
}

// A sound manager of the test's own, with a delayed sound on the first channel.
class DelayedSounds : public SoundScene {
protected:
    // The shipped manager stays in the scene and shares the recording device. The tests here raise
    // no game events and call `own` directly, so every recorded play comes from `own`.
    void SetUp() override {
        SoundScene::SetUp();
        own = scene.CreateGameObject("Own")->AddComponent<SoundManger>();
        own->audioSource1 = scene.CreateGameObject("One")->AddComponent<AudioSource>();
        own->audioSource2 = scene.CreateGameObject("Two")->AddComponent<AudioSource>();
        own->audioSourceButton = scene.CreateGameObject("Button")->AddComponent<AudioSource>();
        SoundInfo goal;
        goal.soundType = GameSoundType::Goal;
        // A deliberately wrong clip: if the first entry of a kind were used, the tests would
        // record CoinCollect in place of Goal.
        goal.audioClip.SetPath("Sounds/CoinCollect");
        goal.delay = 0.3f;
        SoundInfo later = goal;
        later.audioClip.SetPath(ClipOf(GameSoundType::Goal));  // the later entry of a kind wins
        SoundInfo low;
        low.soundType = GameSoundType::Ballkick;
        low.audioClip.SetPath(ClipOf(GameSoundType::Ballkick));
        // The random spread of 2 is far larger than the base pitch of 0.05, so a draw could land
        // at or below zero if nothing held it up.
        low.pitch = 0.05f;
        low.isRandomPitch = true;
        low.pitchRandomAmplitude = 2.f;
        own->soundList = {goal, later, low};
    }

    SoundManger* own = nullptr;
};

TEST_F(DelayedSounds, TwoRequestsWithinTheDelayBothPlay) {
    own->Play(GameSoundType::Goal);
    engine.Step(0.1f);
    own->Play(GameSoundType::Goal);
    engine.Step(0.1f);
    EXPECT_TRUE(PlayedClips().empty());
    // The requests came at 0 and 0.1 s with a delay of 0.3 s, so they fall due at 0.3 and 0.4 s.
    // These steps reach 0.35 and then 0.45 s, passing one due time each.
    engine.Step(0.15f);  // the first is due
    engine.Step(0.1f);   // the second is due
    const auto plays = device->Plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, ClipOf(GameSoundType::Goal));
    EXPECT_EQ(plays[1].clip, ClipOf(GameSoundType::Goal));
    // Different times show that each request keeps its own delay and that the second neither
    // replaces nor joins the first.
    EXPECT_GT(plays[1].time, plays[0].time);
}

TEST_F(DelayedSounds, StoppingTheChannelCancelsItsPendingStart) {
    own->Play(GameSoundType::Goal);
    EXPECT_EQ(own->PendingStarts(), 1);
    // A delayed start belongs to the channel it will play on. Goal goes to the first, so only
    // Stop(false) may cancel it.
    own->Stop(true);  // the other channel: the start stays
    EXPECT_EQ(own->PendingStarts(), 1);
    own->Stop(false);
    EXPECT_EQ(own->PendingStarts(), 0);
    // One second, well past the 0.3 s delay, so a start that was only hidden from the count would
    // be heard.
    engine.Steps(20, 0.05f);
    EXPECT_TRUE(PlayedClips().empty());
    EXPECT_FALSE(own->audioSource1->IsPlaying());
}

TEST_F(DelayedSounds, RandomPitchStaysAboveZero) {
    // Fifty draws, because one random pitch could be positive by luck. No step is needed, as this
    // entry sets no delay and starts at once.
    for (int i = 0; i < 50; ++i) own->Play(GameSoundType::Ballkick);
    const auto plays = device->Plays();
    ASSERT_EQ(plays.size(), 50u);
    for (const auto& play : plays) EXPECT_GT(play.pitch, 0.f);
}

TEST_F(DelayedSounds, AMissingKindLogsAndTheSwitchSilencesNewSoundsButNotStop) {
    // The list of `own` has entries for Goal and Ballkick only, so both Crowd and the button sound
    // count as missing.
    own->Play(GameSoundType::Crowd);
    EXPECT_EQ(log->Count(engine::LogLevel::Error, SoundManger::kMissingSoundError), 1u);
    own->PlayButton();
    EXPECT_EQ(log->Count(engine::LogLevel::Error, SoundManger::kMissingSoundError), 2u);

    own->Play(GameSoundType::Ballkick);
    ASSERT_TRUE(own->audioSource1->IsPlaying());
    own->SetIsSoundOn(false);
    own->Play(GameSoundType::Ballkick);
    // Crowd is still missing, yet the error count stays at 2: with the sound off, a request ends
    // without reporting a missing entry.
    own->Play(GameSoundType::Crowd);
    EXPECT_EQ(PlayedClips().size(), 1u);
    EXPECT_EQ(log->Count(engine::LogLevel::Error, SoundManger::kMissingSoundError), 2u);
    EXPECT_TRUE(own->audioSource1->IsPlaying()) << "switching off does not stop what plays";
    own->Stop(false);
    EXPECT_FALSE(own->audioSource1->IsPlaying());
}

// Does not use the fixture, whose SetUp would create the sound object before the switches could be
// saved.
TEST(SoundSwitches, TheSavedSwitchesApplyWhenTheSoundObjectIsCreated) {
    engine::RegisterRenderTypes();
    engine::ui::RegisterUiTypes();
    RegisterGameplayTypes();
    // With hasKeys false nothing is written, so the values 1 and 1 are the defaults expected of a
    // player who never touched the switches.
    struct Case { int soundOn; int vibroOn; bool hasKeys; };
    for (const Case c : {Case{1, 1, false}, Case{0, 1, true}, Case{1, 0, true}, Case{0, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.soundOn << c.vibroOn << c.hasKeys);
        // A new store in each round, so the keys written for one case cannot reach the next.
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPreferences>());
        if (c.hasKeys) {
            engine::PlayerPrefs::SetInt(SoundManger::kSoundOnKey, c.soundOn);
            engine::PlayerPrefs::SetInt(Taptics::kVibroOnKey, c.vibroOn);
        }
        engine::ManualClock clock;
        auto device = std::make_shared<engine::audio::NullAudioDevice>();
        // Lives for one round only, so the sound object and its event subscriptions are gone
        // before the next case builds its own.
        engine::Engine engine{clock, engine::Engine::Options{.audio = device}};
        engine.CreateScene("game");
        engine::GameObject* sound = engine::Instantiate("Sounds/SoundManger");
        ASSERT_NE(sound, nullptr);
        auto* manager = sound->GetComponent<SoundManger>();
        auto* taptics = sound->GetComponent<Taptics>();
        EXPECT_EQ(manager->IsSoundOn(), c.soundOn != 0);
        EXPECT_EQ(taptics->Haptics().IsVibrationOn(), c.vibroOn != 0);
        // The haptics are prepared exactly once, even when vibration is switched off.
        EXPECT_EQ(taptics->Haptics().PrepareCalls(), 1);
        engine.Step(0.5f);
        Ball::OnShot.Raise();
        // One shot normally gives one sound and one haptic pattern, so each switch must silence
        // its own side and leave the other alone.
        EXPECT_EQ(device->Plays().size(), c.soundOn ? 1u : 0u);
        EXPECT_EQ(taptics->Haptics().PlayedPatterns().size(), c.vibroOn ? 1u : 0u);
    }
}

}  // namespace
}  // namespace soundtest

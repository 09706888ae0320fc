/*
 * Ties gameplay classes to text names in the engine's component registry. A single function makes
 * the calls in a straight run, without conditions or a result, so it has to run before a template
 * or scene that uses these names is loaded. The calls are templates over the classes themselves,
 * which is why their headers are included here rather than forward declared. A new component type
 * needs both its header and a line in the block of its area.
 */
#include "gameplay/GameplayTypes.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/Aim.h"
#include "gameplay/AimShootChallenge.h"
#include "gameplay/Arrow.h"
#include "gameplay/BackgroundSuspender.h"
#include "gameplay/Ball.h"
#include "gameplay/BallPhysics.h"
#include "gameplay/BezieControll.h"
#include "gameplay/Bone.h"
#include "gameplay/BonusStage.h"
#include "gameplay/ButtonTaptic.h"
#include "gameplay/BreakingObstacle.h"
#include "gameplay/BreakingObstaclePart.h"
#include "gameplay/CameraFollower.h"
#include "gameplay/Car.h"
#include "gameplay/ChristmasTree.h"
#include "gameplay/CircularMovement.h"
#include "gameplay/Coin.h"
#include "gameplay/CollisionEffect.h"
#include "gameplay/CollisionObstracle.h"
#include "gameplay/Conten.h"
#include "gameplay/EffectHandler.h"
#include "gameplay/Emoji.h"
#include "gameplay/Enemy.h"
#include "gameplay/EnemyAnimation.h"
#include "gameplay/EnemyAnimationEvent.h"
#include "gameplay/Equipment.h"
#include "gameplay/FootballGoal.h"
#include "gameplay/GameKey.h"
#include "gameplay/Generator.h"
#include "gameplay/GoalKeeperAnimation.h"
#include "gameplay/HumanInfo.h"
#include "gameplay/HumanShootChallenge.h"
#include "gameplay/Hydrant.h"
#include "gameplay/Level.h"
#include "gameplay/LevelManager.h"
#include "gameplay/MovingFootballGoal.h"
#include "gameplay/MovingObstacle.h"
#include "gameplay/NpcAnimation.h"
#include "gameplay/PhysicsPart.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerAnimation.h"
#include "gameplay/PlayerAnimationEvent.h"
#include "gameplay/PoolManager.h"
#include "gameplay/PoolObject.h"
#include "gameplay/Ragdoll.h"
#include "gameplay/RagdollObstacle.h"
#include "gameplay/RandomDanceAnimation.h"
#include "gameplay/SantaHumanInfo.h"
#include "gameplay/SnowMan.h"
#include "gameplay/SoundChecker.h"
#include "gameplay/SoundManger.h"
#include "gameplay/Stage.h"
#include "gameplay/Taptics.h"
#include "gameplay/TargetCircle.h"
#include "gameplay/TutorialAnimation.h"
#include "gameplay/UsualSequenceChallenge.h"
#include "gameplay/map/CloudParallax.h"
#include "gameplay/map/Map.h"
#include "gameplay/map/MapBall.h"
#include "gameplay/map/MapCameraController.h"
#include "gameplay/map/MapGenerator.h"
#include "gameplay/map/MapNumber.h"
#include "gameplay/map/MapStage.h"
#include "gameplay/map/MapSwipeController.h"
#include "gameplay/map/MapUI.h"

// Shared by the gameplay areas: each registers its types in its own block, by small edits.
void RegisterGameplayTypes() {
    using engine::ComponentRegistry;

    // effects, pool, device checks, emoji bubbles
    ComponentRegistry::Register<PoolManager>("PoolManager");
    ComponentRegistry::Register<PoolObject>("PoolObject");
    ComponentRegistry::Register<BackgroundSuspender>("BackgroundSuspender");
    // GameKey asks the pool for its idle and pick-up effects as EffectHandler, so the effect
    // templates it is given depend on this entry.
    ComponentRegistry::Register<EffectHandler>("EffectHandler");
    ComponentRegistry::Register<Emoji>("Emoji");

    // shot input, aim, tutorial hand, ball flight
    ComponentRegistry::Register<BezieControll>("BezieControll");
    // The class and the string are separate arguments and the compiler does not compare them. A
    // copied line with only one of the two changed would still build, but would tie a name to the
    // wrong class.
    ComponentRegistry::Register<Aim>("Aim");
    ComponentRegistry::Register<Ball>("Ball");
    // Ball and BallPhysics are told apart by those who meet them: GameKey looks for a Ball on the
    // object that touches it, while FootballGoal looks for BallPhysics or the tag "ball".
    ComponentRegistry::Register<BallPhysics>("BallPhysics");
    ComponentRegistry::Register<TutorialAnimation>("TutorialAnimation");

    // level objects: goals, obstacles, movers, targets
    ComponentRegistry::Register<FootballGoal>("FootballGoal");
    ComponentRegistry::Register<MovingFootballGoal>("MovingFootballGoal");
    ComponentRegistry::Register<BreakingObstacle>("BreakingObstacle");
    ComponentRegistry::Register<BreakingObstaclePart>("BreakingObstaclePart");
    ComponentRegistry::Register<SnowMan>("SnowMan");
    ComponentRegistry::Register<ChristmasTree>("ChristmasTree");
    ComponentRegistry::Register<PhysicsPart>("PhysicsPart");
    ComponentRegistry::Register<CircularMovement>("CircularMovement");
    ComponentRegistry::Register<MovingObstacle>("MovingObstacle");
    ComponentRegistry::Register<Car>("Car");
    ComponentRegistry::Register<Hydrant>("Hydrant");
    ComponentRegistry::Register<CollisionEffect>("CollisionEffect");
    // The string repeats the spelling of the class, and data refers to the type by this string.
    // Correcting the spelling here alone would leave templates that use the present name without
    // their type.
    ComponentRegistry::Register<CollisionObstracle>("CollisionObstracle");
    ComponentRegistry::Register<TargetCircle>("TargetCircle");
    ComponentRegistry::Register<RagdollObstacle>("RagdollObstacle");

    // humans, animation and ragdolls
    ComponentRegistry::Register<HumanInfo>("HumanInfo");
    ComponentRegistry::Register<SantaHumanInfo>("SantaHumanInfo");
    ComponentRegistry::Register<Enemy>("Enemy");
    ComponentRegistry::Register<Player>("Player");
    ComponentRegistry::Register<PlayerAnimation>("PlayerAnimation");
    ComponentRegistry::Register<EnemyAnimation>("EnemyAnimation");
    ComponentRegistry::Register<GoalKeeperAnimation>("GoalKeeperAnimation");
    ComponentRegistry::Register<NpcAnimation>("NpcAnimation");
    ComponentRegistry::Register<RandomDanceAnimation>("RandomDanceAnimation");
    ComponentRegistry::Register<PlayerAnimationEvent>("PlayerAnimationEvent");
    // Belongs on the skin model beside the animator, not on the figure's root, so it is the
    // model's template that needs this name.
    ComponentRegistry::Register<EnemyAnimationEvent>("EnemyAnimationEvent");
    ComponentRegistry::Register<Ragdoll>("Ragdoll");
    ComponentRegistry::Register<Bone>("Bone");
    ComponentRegistry::Register<Equipment>("Equipment");
    // Conten goes in as an asset, not as a component, and takes its name from a constant of the
    // class, so the name is changed there and not here.
    ComponentRegistry::RegisterAsset<Conten>(Conten::kTypeName);

    // the level in play, stages, collectibles and challenges
    ComponentRegistry::Register<Level>("Level");
    // Equipment and Generator reach this one through Instance() and accept null: attachments then
    // behave as they do off the Moon, and the generator takes challenge 0.
    ComponentRegistry::Register<LevelManager>("LevelManager");
    ComponentRegistry::Register<CameraFollower>("CameraFollower");
    // Generator refuses a template that has no Stage at its root, so no level could be built from
    // stage templates if this type were not known.
    ComponentRegistry::Register<Stage>("Stage");
    ComponentRegistry::Register<BonusStage>("BonusStage");
    ComponentRegistry::Register<UsualSequenceChallenge>("UsualSequenceChallenge");
    ComponentRegistry::Register<HumanShootChallenge>("HumanShootChallenge");
    ComponentRegistry::Register<AimShootChallenge>("AimShootChallenge");
    ComponentRegistry::Register<Arrow>("Arrow");
    ComponentRegistry::Register<Coin>("Coin");
    ComponentRegistry::Register<GameKey>("GameKey");

    // level generator
    ComponentRegistry::Register<Generator>("Generator");

    // sound and haptic feedback
    ComponentRegistry::Register<SoundManger>("SoundManger");
    ComponentRegistry::Register<SoundChecker>("SoundChecker");
    ComponentRegistry::Register<Taptics>("Taptics");
    ComponentRegistry::Register<ButtonTaptic>("ButtonTaptic");

    // level map
    ComponentRegistry::Register<Map>("Map");
    ComponentRegistry::Register<MapGenerator>("MapGenerator");
    ComponentRegistry::Register<MapStage>("MapStage");
    ComponentRegistry::Register<MapNumber>("MapNumber");
    ComponentRegistry::Register<MapBall>("MapBall");
    ComponentRegistry::Register<MapCameraController>("MapCameraController");
    ComponentRegistry::Register<MapSwipeController>("MapSwipeController");
    ComponentRegistry::Register<MapUI>("MapUI");
    ComponentRegistry::Register<CloudParallax>("CloudParallax");
}

#include "gameplay/GameplayTypes.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/Aim.h"
#include "gameplay/BackgroundSuspender.h"
#include "gameplay/Ball.h"
#include "gameplay/BallPhysics.h"
#include "gameplay/BezieControll.h"
#include "gameplay/BreakingObstacle.h"
#include "gameplay/BreakingObstaclePart.h"
#include "gameplay/Car.h"
#include "gameplay/CircularMovement.h"
#include "gameplay/CollisionEffect.h"
#include "gameplay/CollisionObstracle.h"
#include "gameplay/EffectHandler.h"
#include "gameplay/Emoji.h"
#include "gameplay/FootballGoal.h"
#include "gameplay/Hydrant.h"
#include "gameplay/MovingObstacle.h"
#include "gameplay/PhysicsPart.h"
#include "gameplay/PoolManager.h"
#include "gameplay/PoolObject.h"
#include "gameplay/RagdollObstacle.h"
#include "gameplay/SnowMan.h"
#include "gameplay/Stage.h"
#include "gameplay/TargetCircle.h"
#include "gameplay/TutorialAnimation.h"

// Shared by the gameplay areas: each registers its types in its own block, by small edits.
void RegisterGameplayTypes() {
    using engine::ComponentRegistry;

    // effects, pool, device checks, emoji bubbles
    ComponentRegistry::Register<PoolManager>("PoolManager");
    ComponentRegistry::Register<PoolObject>("PoolObject");
    ComponentRegistry::Register<BackgroundSuspender>("BackgroundSuspender");
    ComponentRegistry::Register<EffectHandler>("EffectHandler");
    ComponentRegistry::Register<Emoji>("Emoji");

    // shot input, aim, tutorial hand, ball flight
    ComponentRegistry::Register<BezieControll>("BezieControll");
    ComponentRegistry::Register<Aim>("Aim");
    ComponentRegistry::Register<Ball>("Ball");
    ComponentRegistry::Register<BallPhysics>("BallPhysics");
    ComponentRegistry::Register<TutorialAnimation>("TutorialAnimation");
    ComponentRegistry::Register<Stage>("Stage");

    // level objects: goals, obstacles, movers, targets
    ComponentRegistry::Register<FootballGoal>("FootballGoal");
    ComponentRegistry::Register<BreakingObstacle>("BreakingObstacle");
    ComponentRegistry::Register<BreakingObstaclePart>("BreakingObstaclePart");
    ComponentRegistry::Register<SnowMan>("SnowMan");
    ComponentRegistry::Register<PhysicsPart>("PhysicsPart");
    ComponentRegistry::Register<CircularMovement>("CircularMovement");
    ComponentRegistry::Register<MovingObstacle>("MovingObstacle");
    ComponentRegistry::Register<Car>("Car");
    ComponentRegistry::Register<Hydrant>("Hydrant");
    ComponentRegistry::Register<CollisionEffect>("CollisionEffect");
    ComponentRegistry::Register<CollisionObstracle>("CollisionObstracle");
    ComponentRegistry::Register<TargetCircle>("TargetCircle");
    ComponentRegistry::Register<RagdollObstacle>("RagdollObstacle");
}

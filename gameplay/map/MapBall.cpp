/*
 * Dresses the map's ball in the player's current skin and gives it spin and speed while something
 * else moves it. Start creates the skin and collects its trails and rigidbody. StartMove, called
 * by the map, begins the tracking; each Update measures the speed from the change of position and
 * rolls the skin; StopMove passes the last measured speed to the body. The skin, trails and body
 * may each be missing, and the steps that use them are then skipped.
 */
#include "gameplay/map/MapBall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Random.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/registry/ServiceLocator.h"
#include "game_data/shop/ZestoShopGoods.h"
#include "gameplay/Ball.h"
#include "gameplay/BallPhysics.h"
#include "gameplay/EffectHandler.h"
#include "gameplay/PoolManager.h"
#include "gameplay/map/MapStage.h"

#include <cmath>

void MapBall::Fields(engine::FieldVisitor& v) {
    v.Field("zestoShopGoods", zestoShopGoods);
    v.Field("defaultBallSkinId", defaultBallSkinId);
    v.Field("yRotationCoefficient", yRotationCoefficient);
    v.Field("minXRotationCoefficient", minXRotationCoefficient);
    v.Field("maxXRotationCoefficient", maxXRotationCoefficient);
    v.Field("mapEffect", mapEffect);
}

std::string MapBall::SkinPrefab() const {
    Shop::ZestoShop::ZestoShopGoods* goods =
        zestoShopGoods.empty() ? nullptr : Shop::ZestoShop::ZestoShopGoods::Load(zestoShopGoods);
    if (!goods) {
        engine::Log::Error("{}: no goods table '{}' to find the ball skin in", Name(), zestoShopGoods);
        return {};
    }
    // The default id stands unless the profile gives another, so a missing or failing profile
    // still leads to a ball.
    std::string id = defaultBallSkinId;
    try {
        if (ServiceLocator* locator = ServiceLocator::Instance(); locator && locator->Has<Profile::IUserProfileModel>())
            id = locator->Get<Profile::IUserProfileModel>()->CurrentBallSkinId();
    } catch (const std::exception& error) {
        engine::Log::Error("{}: the profile cannot be read ({}); the default ball flies", Name(), error.what());
    }
    const auto* row = goods->FindById(id);
    if (!row || row->skinPrefab.empty()) {
        engine::Log::Error("{}: ball skin '{}' is not in the goods table; the default ball '{}' flies", Name(), id,
                           defaultBallSkinId);
        // A second lookup covers an id without a row or prefab. If that finds nothing either, the
        // result is an empty string, which CreateSkin reports before going on without a skin.
        row = goods->FindById(defaultBallSkinId);
    }
    return row ? row->skinPrefab : std::string();
}

void MapBall::CreateSkin() {
    const std::string prefab = SkinPrefab();
    engine::GameObject* object = prefab.empty() ? nullptr : engine::Instantiate(prefab, &GetTransform());
    Ball* ball = object ? object->GetComponent<Ball>() : nullptr;
    if (!ball) {
        engine::Log::Error("{}: ball skin '{}' has no ball; the map ball flies without one", Name(), prefab);
        return;
    }
    object->GetTransform().SetLocalPosition(glm::vec3(0.f));
    skin = ball;
    // Slot 0 holds the skin's own trail and slot 1 the map effect. Either may stay null, so
    // SetOnNewStage tests each one.
    trails[0] = ball->CurrentTrail();
    if (PoolManager* pool = PoolManager::Instance(); pool && !mapEffect.Empty()) {
        // The effect hangs on the ball's trail point, or on the root of the skin when it has none.
        engine::Transform* anchor = ball->TrailTransform() ? ball->TrailTransform() : &object->GetTransform();
        trails[1] = pool->Pop<EffectHandler>(mapEffect.Get(), anchor->Position(), anchor);
        if (trails[1]) trails[1]->PlayLoopingEffect(true);
    }
    if (const BallPhysics* physics = ball->BallPhysics()) mainRigidbody = physics->MainRigidbody();
    // Turns off the Ball component, not its object, once everything needed has been read from it.
    ball->SetEnabled(false);
}

void MapBall::Start() { CreateSkin(); }

void MapBall::SetOnNewStage(const MapStage& stage) {
    for (auto& trail : trails) {
        if (!trail) continue;
        trail->Clear();
        trail->PlayLoopingEffect(true);
    }
    GetTransform().SetPosition(stage.BallPosition());
}

// While it flies, the map drives the ball's position, so its body stays kinematic and follows;
// the speed it has at the end is handed to physics when it stops.
void MapBall::StartMove() {
    isMoveStarted = true;
    if (engine::Rigidbody* body = mainRigidbody.Get()) {
        body->SetIsKinematic(true);
        body->SetConstraints(engine::RigidbodyConstraints::FreezePositionY);
    }
    // Starting from the present position keeps the first Update from measuring a jump from an
    // older one.
    lastBallPosition = GetTransform().Position();
    velocity = glm::vec3(0.f);
}

void MapBall::Update() {
    if (!isMoveStarted) return;
    const float frame = engine::Time::DeltaTime();
    const glm::vec3 position = GetTransform().Position();
    // Written as a negation so that NaN is caught along with zero and negative times; dividing by
    // any of them would spoil the speed. The position is still stored, so this frame's move isn't
    // added to the next one's.
    if (!(frame > 0.f)) {
        if (!zeroFrameLogged) engine::Log::Error("{}: a frame of {} s; the ball's speed is kept as it was", Name(), frame);
        zeroFrameLogged = true;
        lastBallPosition = position;
        return;
    }
    // A move of 0.5 in a frame of 0.02 s gives a speed of 25.
    velocity = (position - lastBallPosition) / frame;
    if (Ball* ball = skin.Get()) {
        engine::Transform& spin = ball->GetTransform();
        glm::vec3 euler = spin.EulerAngles();
        // Brings the angles into 0 to 360 before adding to them: -30 becomes 330 and 370 becomes
        // 10.
        for (int i = 0; i < 3; ++i) euler[i] = std::fmod(euler[i] + 360.f, 360.f);
        // Forward speed rolls the ball about x by a random share: a speed of 20 and a drawn
        // coefficient of 0.5 add 10 degrees. Sideways speed turns it about y by a fixed share.
        euler.x += velocity.z * engine::Random::Range(minXRotationCoefficient, maxXRotationCoefficient);
        euler.y += velocity.x * yRotationCoefficient;
        spin.SetEulerAngles(euler);
    }
    lastBallPosition = position;
}

void MapBall::StopMove() {
    isMoveStarted = false;
    if (engine::Rigidbody* body = mainRigidbody.Get()) {
        body->SetConstraints(engine::RigidbodyConstraints::None);
        // Must come before AddForce, because a kinematic body doesn't respond to forces.
        // VelocityChange applies the speed directly, whatever the mass, so the ball goes on at the
        // pace it was flying.
        body->SetIsKinematic(false);
        body->AddForce(velocity, engine::ForceMode::VelocityChange);
    }
}

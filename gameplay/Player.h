#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/data/ResourceRef.h"
#include "gameplay/Conten.h"

#include <string>

class HumanInfo;
class PlayerAnimation;

// The kicker: wears the player's current character skin in the player's materials, without
// ragdoll bones, on its own physics layer.
class Player : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    HumanInfo* CurrentHumanInfo() const { return currentHumanInfo.Get(); }

    // Editor settings.
    engine::ResourceRef<Conten> content;
    std::string controller;
    int playerLayer = 0;

private:
    void CreateHuman();
    void OnHumanSkinUpdated();

    engine::Ref<PlayerAnimation> playerAnimation;
    engine::Ref<HumanInfo> currentHumanInfo;
    engine::Subscription skinUpdated_;
};

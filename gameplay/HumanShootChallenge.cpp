/*
 * Counts the marked opponents that have fallen and judges the stage after a shot. Awake subscribes
 * to each ragdoll and hangs an arrow on it; a fall reaches OnHumanDown, which updates the count
 * and the progress. CheckStageOnComplete then reads that count to win, retry or lose.
 */
#include "gameplay/HumanShootChallenge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "gameplay/Arrow.h"
#include "gameplay/Conten.h"
#include "gameplay/Ragdoll.h"

void HumanShootChallenge::Fields(engine::FieldVisitor& v) {
    ChallengeStage::Fields(v);
    v.Field("humanList", humanList);
}

void HumanShootChallenge::Awake() {
    // Set before the base Awake so that the type is already in place when the base runs.
    SetChallengeType(::ChallengeType::HumanShoot);
    ChallengeStage::Awake();
    humansCount = static_cast<int>(humanList.size());
    currentHumansCount = humansCount;
    isHumanDown.assign(humanList.size(), 0);
    if (humanList.empty()) engine::Log::Error("{}: a knock-down challenge without marked opponents", Name());

    const Conten* content = Conten::Find();
    const engine::GameObject* arrowTemplate =
        content && !content->ArrowPrefab().empty() ? engine::Resources::LoadTemplate(content->ArrowPrefab()) : nullptr;
    if (!arrowTemplate) engine::Log::Error("{}: no arrow template to mark the opponents", Name());
    for (size_t i = 0; i < humanList.size(); ++i) {
        Ragdoll* ragdoll = humanList[i].Get();
        if (!ragdoll) {
            engine::Log::Error("{}: marked opponent {} is missing", Name(), i);
            continue;
        }
        // Captures the index, which is also the slot in isHumanDown. Subscribing before the arrow
        // check keeps falls counted even when there is no arrow template.
        ragdollSubscriptions.push_back(ragdoll->OnRagdollEnable.Subscribe([this, i] { OnHumanDown(i); }));
        if (!arrowTemplate) continue;
        engine::GameObject* created = engine::Instantiate(*arrowTemplate, &ragdoll->GetTransform());
        if (Arrow* arrow = created ? created->GetComponent<Arrow>() : nullptr) {
            arrowList.emplace_back(arrow);
            arrow->SetRagdoll(ragdoll);
        }
    }
}

void HumanShootChallenge::OnDestroy() {
    ragdollSubscriptions.clear();
    ChallengeStage::OnDestroy();
}

void HumanShootChallenge::OnHumanDown(size_t index) {
    // Each marked opponent counts once, however often its fall is reported.
    if (index >= isHumanDown.size() || isHumanDown[index]) return;
    isHumanDown[index] = 1;
    --currentHumansCount;
    // With four marked opponents and one down this gives (4 - 3) / 4 = 0.25.
    if (humansCount > 0) SetStageProgress(float(humansCount - currentHumansCount) / float(humansCount));
}

void HumanShootChallenge::CheckStageOnComplete() {
    if (!isShot) return;
    // Uses up the shot, so another call before the next shot gives no second verdict.
    isShot = false;
    // Tested before the shots left, so knocking down the last opponent with the last shot wins.
    if (currentHumansCount <= 0) StageCompleted();
    else if (shotCount > 0) TryResetLevel();
    else StageLose();
}

void HumanShootChallenge::FILL_LIST_DEBUG() {
    humanList.clear();
    for (Ragdoll* ragdoll : GetGameObject().GetComponentsInChildren<Ragdoll>(true)) humanList.emplace_back(ragdoll);
}

/*
 * Turns the player's chosen skin ids into templates. GetHuman and GetBall take the id from the
 * profile, SkinTemplate looks up its row in the goods table and loads the template that row names,
 * and the getter then picks the needed component from it. A test switch for each getter bypasses
 * both profile and table. Lookups that fail end in a null result, so callers have to check for it.
 */
#include "gameplay/Conten.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Resources.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/shop/ZestoShopGoods.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/Ball.h"
#include "gameplay/HumanInfo.h"
#include "gameplay/LevelManager.h"

namespace {

// The ids a new profile starts with, for a scene without the player's profile.
constexpr const char* kDefaultSkinId = "default_skin_id";
constexpr const char* kDefaultBallSkinId = "default_ball_skin_id";

// Null without a statistics manager or when it holds no model; the getters then use the default
// ids.
Profile::IUserProfileModel* CurrentProfile() {
    StatisticsManager* statistics = StatisticsManager::Instance();
    return statistics ? statistics->UserProfileModel().get() : nullptr;
}

}  // namespace

void Conten::Fields(engine::FieldVisitor& v) {
    v.Field("zestoShopGoods", zestoShopGoods);
    v.Field("flamingoPrefab", flamingoPrefab);
    v.Field("christmasHatPrefab", christmasHatPrefab);
    v.Field("arrowPrefab", arrowPrefab);
    v.Field("emojiPrefab", emojiPrefab);
    v.Field("isHumanTest", isHumanTest);
    v.Field("humanTestInfo", humanTestInfo);
    v.Field("isBallTest", isBallTest);
    v.Field("testBallPrefab", testBallPrefab);
}

Shop::ZestoShop::ZestoShopGoods* Conten::ZestoShopGoods() const {
    return zestoShopGoods.empty() ? nullptr : Shop::ZestoShop::ZestoShopGoods::Load(zestoShopGoods);
}

const engine::GameObject* Conten::SkinTemplate(const std::string& skinId) const {
    Shop::ZestoShop::ZestoShopGoods* goods = ZestoShopGoods();
    if (!goods) return nullptr;
    const auto* row = goods->FindById(skinId);
    // A row without a template path counts as no skin.
    if (!row || row->skinPrefab.empty()) return nullptr;
    return engine::Resources::LoadTemplate(row->skinPrefab);
}

const HumanInfo* Conten::GetHuman() const {
    const engine::GameObject* model = nullptr;
    // The test switch wins over the profile. If the test template yields no HumanInfo, the
    // player's skin is not tried instead.
    if (isHumanTest) {
        model = humanTestInfo.Get();
    } else {
        Profile::IUserProfileModel* profile = CurrentProfile();
        model = SkinTemplate(profile ? profile->CurrentSkinId() : kDefaultSkinId);
    }
    // The result points into the template itself, not into a copy made for the scene.
    const HumanInfo* info = model ? model->GetComponent<HumanInfo>() : nullptr;
    if (!info) engine::Log::Error("Not find human");
    return info;
}

const Ball* Conten::GetBall() const {
    const engine::GameObject* model = nullptr;
    if (isBallTest) {
        model = testBallPrefab.Get();
    } else {
        Profile::IUserProfileModel* profile = CurrentProfile();
        model = SkinTemplate(profile ? profile->CurrentBallSkinId() : kDefaultBallSkinId);
    }
    const Ball* ball = model ? model->GetComponent<Ball>() : nullptr;
    if (!ball) engine::Log::Error("Not find ball");
    return ball;
}

const Conten* Conten::Find() {
    if (LevelManager* manager = LevelManager::Instance()) {
        if (const Conten* content = manager->Content()) return content;
    }
    // Also reached when a level manager exists but has no content.
    return engine::Resources::Load<Conten>(DefaultPath);
}

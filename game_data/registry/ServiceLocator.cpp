/*
 * Builds the scene's player-data services and registers each under the type it is later asked for
 * by. Awake publishes this object as the live registry and runs Init, which goes from storage
 * through repository and model to the unlock services, the goods table and the shop. Later steps
 * fetch what earlier ones registered, so the order of the steps is part of how this works.
 */
#include "game_data/registry/ServiceLocator.h"

#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/di/Container.h"
#include "game_data/profile/IPersistentStorage.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/profile/PlayerPrefsStorage.h"
#include "game_data/profile/UserProfileModel.h"
#include "game_data/profile/UserProfileRepository.h"
#include "game_data/profile/UserProfileStorage.h"
#include "game_data/shop/AvailableItemsHighlightManager.h"
#include "game_data/shop/ZestoGoodsInventory.h"
#include "game_data/shop/ZestoShop.h"
#include "game_data/unlock/UnlockManager.h"
#include "game_data/unlock/UnlockWithAdsService.h"
#include "game_data/unlock/UnlockWithChallengeService.h"
#include "game_data/unlock/UnlockWithCoinsService.h"
#include "game_data/unlock/UnlockWithDailyMissionsService.h"
#include "game_data/unlock/UnlockWithInstagramService.h"
#include "game_data/unlock/UnlockWithKeysService.h"
#include "game_data/unlock/UnlockWithSpecialMissionsService.h"

#include <vector>

using Profile::IPersistentStorage;
using Profile::IUserProfile;
using Profile::IUserProfileModel;
using Profile::IUserProfileRepository;
using Profile::IUserProfileStorage;
using Shop::ZestoShop::ZestoShopGoods;
using UnlockServiceList = std::vector<std::shared_ptr<Shop::IUnlockService>>;

void ServiceLocator::Fields(engine::FieldVisitor& v) { v.Field("_shopGoods", _shopGoods); }

void ServiceLocator::Awake() {
    // Published before Init, so a service that looks up the registry while being constructed finds
    // it, though only with the services added so far.
    instance_ = this;
    Init();
}

void ServiceLocator::OnDestroy() {
    // If another registry has been published since, it stays in place; only the one currently
    // published withdraws itself.
    if (instance_.Get() == this) instance_.Reset();
}

std::shared_ptr<ZestoShopGoods> ServiceLocator::LoadShopGoods() const {
    // A table given directly is used before the path is even looked at; an empty path skips the
    // load.
    if (shopGoodsOverride_) return shopGoodsOverride_;
    if (auto* goods = _shopGoods.Empty() ? nullptr : ZestoShopGoods::Load(_shopGoods.Path())) {
        // The engine's resources own the asset; they unload only after the scenes are gone.
        return std::shared_ptr<ZestoShopGoods>(goods, [](ZestoShopGoods*) {});
    }
    // A missing file has been reported by the resources already; this is what it means here.
    if (_shopGoods.Empty()) {
        engine::Log::Error("ServiceLocator: no goods table is set; the shop is empty");
    } else {
        engine::Log::Warning("ServiceLocator: no goods table at '{}'; the shop is empty", _shopGoods.Path());
    }
    // An empty table instead of null lets the steps in Init use the result without a check.
    return std::make_shared<ZestoShopGoods>();
}

void ServiceLocator::Init() {
    // A repeated Init starts from an empty registry; services from an earlier run live on only
    // while something else holds them.
    _dependencies.clear();
    // Used only when no container was injected, and destroyed when Init returns.
    engine::Container fallback;
    if (!container_) engine::Log::Warning("ServiceLocator: no container was injected; services get no injected members");
    engine::Container& container = container_ ? *container_ : fallback;

    // The type is spelled out because Add stores a shared_ptr of exactly that type and Get looks
    // it up and casts it by the same one. Left to deduction, the key would be the concrete class
    // and Get for the interface would throw.
    Add<IPersistentStorage<IUserProfile>>(container.Instantiate<Profile::Impl::PlayerPrefsStorage>());
    Add<IUserProfileStorage>(
        container.Instantiate<Profile::Impl::UserProfileStorage>(Get<IPersistentStorage<IUserProfile>>()));
    Add<IUserProfileRepository>(container.Instantiate<Profile::Impl::UserProfileRepository>(Get<IUserProfileStorage>()));
    Add<IUserProfileModel>(container.Instantiate<Profile::Impl::UserProfileModel>(Get<IUserProfileRepository>()));

    // One model is handed to all the services below, so they work on the same player state.
    auto model = Get<IUserProfileModel>();
    auto services = std::make_shared<UnlockServiceList>(UnlockServiceList{
        container.Instantiate<Shop::Impl::UnlockWithCoinsService>(model),
        container.Instantiate<Shop::Impl::UnlockWithAdsService>(model),
        container.Instantiate<Shop::Impl::UnlockWithKeysService>(model),
        container.Instantiate<Shop::Impl::UnlockWithInstagramService>(model),
        container.Instantiate<Shop::Impl::UnlockWithChallengeService>(model),
        container.Instantiate<Shop::Impl::UnlockWithSpecialMissionsService>(model),
        container.Instantiate<Shop::Impl::UnlockWithDailyMissionsService>(model),
    });
    Add<UnlockServiceList>(services);
    Add<Shop::IUnlockManager>(container.Instantiate<Shop::Impl::UnlockManager>(model, Get<UnlockServiceList>()));
    Add<ZestoShopGoods>(LoadShopGoods());
    // The table is loaded after the model is built, so it is handed over here. SetKnownSkins is
    // called on the concrete class; a model of another class skips this step.
    if (auto profileModel = std::dynamic_pointer_cast<Profile::Impl::UserProfileModel>(model)) {
        profileModel->SetKnownSkins(Get<ZestoShopGoods>());
    }
    Add<Shop::IGoodsInventory>(container.Instantiate<Shop::Impl::ZestoGoodsInventory>(model, Get<ZestoShopGoods>()));
    // Needs the goods inventory, the unlock manager and the goods table; moved above any of their
    // registrations, Get would throw std::logic_error.
    Add<Shop::IShop>(container.Instantiate<Shop::Impl::ZestoShop>(Get<Shop::IGoodsInventory>(),
                                                                  Get<Shop::IUnlockManager>(), Get<ZestoShopGoods>()));
    Add<Managers::AvailableItemsHighlightManager>(container.Instantiate<Managers::AvailableItemsHighlightManager>(model));
}

/*
 * Holds the loaded profile and carries out changes to the wallet, items and skins. A change
 * follows one path: refuse it if no profile is loaded, alter the profile in memory, save through
 * the repository, and undo the alteration if the save fails. Wallet, skin and added-item events
 * are raised only after a successful save, so listeners see stored state. Bind has to run before
 * any change; until then the getters answer with null or empty values. Skin ids are checked
 * against the goods table when read, not when set.
 */
#include "game_data/profile/UserProfileModel.h"

#include "engine/core/Log.h"
#include "game_data/profile/PlayerSkinManager.h"
#include "game_data/shop/ZestoShopGoods.h"
#include "game_data/statistics/StatisticsManager.h"

#include <cmath>
#include <stdexcept>
#include <typeinfo>

namespace Profile::Impl {
namespace {

// The getters return references, so the answer without a profile needs an object that outlives the
// call.
const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

const ItemList& NoItems() {
    static const ItemList none;
    return none;
}

}  // namespace

UserProfileModel::UserProfileModel(std::shared_ptr<IUserProfileRepository> profileRepository)
    : _profileRepository(std::move(profileRepository)) {
    if (!_profileRepository) throw std::invalid_argument("UserProfileModel needs a profile repository");
}

void UserProfileModel::Bind() {
    // Subscribed before the load, so a profile announced while LoadUserProfile runs reaches the
    // handler.
    profileSubscription_ = _profileRepository->onProfileUpdated().Subscribe(
        [this](std::shared_ptr<IUserProfile> profile) { IUserProfileRepositoryOnProfileUpdated(std::move(profile)); });
    _profileRepository->LoadUserProfile();
}

bool UserProfileModel::Ready(const char* operation) const {
    if (_userProfile) return true;
    engine::Log::Error("UserProfileModel.{}: no profile is loaded (Bind has not run)", operation);
    return false;
}

std::shared_ptr<Shop::ICurrency> UserProfileModel::GetWalletOf(std::type_index currency) const {
    if (!_userProfile) return nullptr;
    for (auto& entry : _userProfile->Inventory()->Currencies()) {
        // Compares the exact class of the entry, so one derived from the requested currency does
        // not match.
        if (entry && std::type_index(typeid(*entry)) == currency) return entry;
    }
    return nullptr;
}

bool UserProfileModel::UpdateWalletOf(std::type_index currency, float amount) {
    if (!Ready("UpdateWallet")) return false;
    auto entry = GetWalletOf(currency);
    if (!entry) {
        engine::Log::Error("UserProfileModel.UpdateWallet: the wallet has no {} entry", currency.name());
        return false;
    }
    const float balance = entry->Amount() + amount;
    if (!std::isfinite(balance)) {
        // A NaN would pass the test below and be stored as 0 while the model kept it.
        engine::Log::Error("UserProfileModel.UpdateWallet: change {} gives no usable balance; refused", amount);
        return false;
    }
    // Too small a balance is an ordinary refusal and is not logged. With 5 in the wallet, a change
    // of -8 is refused, while -5 leaves 0 and goes through.
    if (balance < 0.f) return false;
    return SetWallet(currency, balance);
}

bool UserProfileModel::ResetWalletOf(std::type_index currency) {
    if (!Ready("ResetWallet")) return false;
    return SetWallet(currency, 0.f);
}

// The entry is replaced by a copy at the end of the list, so listeners get the old entry
// with its old balance.
bool UserProfileModel::SetWallet(std::type_index currency, float amount) {
    auto previous = GetWalletOf(currency);
    if (!previous) {
        engine::Log::Error("UserProfileModel.SetWallet: the wallet has no {} entry", currency.name());
        return false;
    }
    auto inventory = _userProfile->Inventory();
    // A copy of the pointer list, kept for the undo. The entries themselves are not altered, so
    // putting this list back restores both balances and order.
    CurrencyList before = inventory->Currencies();
    CurrencyList after;
    bool removed = false;
    for (auto& entry : before) {
        // Only the first occurrence is left out. Changing the first of three entries A, B, C gives
        // B, C and the new A.
        if (!removed && entry == previous) {
            removed = true;
            continue;
        }
        after.push_back(entry);
    }
    auto updated = previous->Copy();
    updated->SetAmount(amount);
    after.push_back(updated);
    // The new list goes in before the save because the repository is handed the inventory itself.
    inventory->SetCurrencies(std::move(after));
    if (!_profileRepository->SaveInventory(inventory)) {
        inventory->SetCurrencies(std::move(before));
        return false;
    }
    // previous still has its old amount, so the difference is the change: a reset from 10 raises
    // -10.
    onWalletUpdated_.Raise(previous, amount - previous->Amount());
    return true;
}

bool UserProfileModel::AddItem(std::shared_ptr<Shop::IInventoryItem> item) {
    if (!Ready("AddItem")) return false;
    if (!item) {
        engine::Log::Error("UserProfileModel.AddItem: no item");
        return false;
    }
    if (item->InventoryId().find(',') != std::string::npos) {
        // The owned ids are saved comma-joined; this one would read back as other ids.
        engine::Log::Error("UserProfileModel.AddItem: id '{}' contains ','; refused", engine::Log::Clip(item->InventoryId()));
        return false;
    }
    auto inventory = _userProfile->Inventory();
    // The item goes in last, which is why pop_back is enough to undo it when the save fails.
    inventory->Items().push_back(std::move(item));
    if (!_profileRepository->SaveInventory(inventory)) {
        inventory->Items().pop_back();
        return false;
    }
    onInventoryUpdated_.Raise();
    return true;
}

bool UserProfileModel::RemoveItem(const Shop::IInventoryItem& item) {
    if (!Ready("RemoveItem") || !HasItem(item)) return false;
    auto inventory = _userProfile->Inventory();
    auto& items = inventory->Items();
    size_t index = 0;
    while (index < items.size() && !(items[index] && items[index]->InventoryId() == item.InventoryId())) ++index;
    // HasItem also accepts default ids and the all-characters setting, so an item can count as
    // owned without being in the list; there is then nothing to remove.
    if (index == items.size()) return false;
    // This shared pointer keeps the item alive after the erase, so a failed save can put it back
    // at the same position.
    const auto stored = items[index];
    const auto& data = *_userProfile->Data();
    // Decided by id: items read back from the saved list all carry the type Human, so a ball
    // skin bought in an earlier run would otherwise stay equipped after its removal.
    if (stored->InventoryId() == data.BallId()) {
        // The default is equipped and saved while the item is still in the list; if that fails,
        // the removal is given up and the item stays.
        if (!SetCurrentBallSkinId(Managers::PlayerSkinManager::DEFAULT_BALL_SKIN)) return false;
    } else if (stored->InventoryId() == data.SkinId()) {
        if (!SetCurrentSkinId(Managers::PlayerSkinManager::DEFAULT_SKIN)) return false;
    }
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
    if (!_profileRepository->SaveInventory(inventory)) {
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(index), stored);
        return false;
    }
    return true;
}

const ItemList& UserProfileModel::InventoryItems() const {
    return _userProfile ? _userProfile->Inventory()->Items() : NoItems();
}

// Ownership is tested by id alone, in three steps: a default id, the stored list, then the
// statistics setting that opens all characters. The default text may stand anywhere in the id, so
// "my_default_hat" counts as owned even with no profile loaded.
bool UserProfileModel::HasItem(const Shop::IInventoryItem& item) const {
    const std::string& id = item.InventoryId();
    if (id.find(Managers::PlayerSkinManager::DEFAULT_SKIN_PREFIX) != std::string::npos) return true;
    for (auto& owned : InventoryItems()) {
        if (owned && owned->InventoryId() == id) return true;
    }
    auto* statistics = StatisticsManager::Instance();
    return statistics && statistics->IsAllCharacterOpen();
}

const std::string& UserProfileModel::CurrentSkinId() const {
    return _userProfile ? KnownOrDefault(false, _userProfile->Data()->SkinId()) : EmptyText();
}

const std::string& UserProfileModel::CurrentBallSkinId() const {
    return _userProfile ? KnownOrDefault(true, _userProfile->Data()->BallId()) : EmptyText();
}

// The result refers either to the string passed in or to a static default, so callers have to pass
// an id that outlives the use of the result.
const std::string& UserProfileModel::KnownOrDefault(bool ball, const std::string& id) const {
    static const std::string defaultSkin = Managers::PlayerSkinManager::DEFAULT_SKIN;
    static const std::string defaultBall = Managers::PlayerSkinManager::DEFAULT_BALL_SKIN;
    const std::string& fallback = ball ? defaultBall : defaultSkin;
    // Without a table, or with an empty one, no id can be judged, so the saved one is taken as it
    // stands.
    if (!knownSkins_ || knownSkins_->Goods().empty() || id == fallback) return id;
    const auto* row = knownSkins_->FindById(id);
    // The row has to be of the right kind too: a character's id saved as the ball skin gives the
    // default ball.
    if (row && row->inventoryType == (ball ? Shop::InventoryType::Ball : Shop::InventoryType::Human)) return id;
    std::string& reported = ball ? reportedBall_ : reportedSkin_;
    // The getters may be called often, so an id is logged once and again only after a different
    // bad id came between. Balls and characters are remembered separately.
    if (reported != id) {
        reported = id;
        engine::Log::Warning("Saved {} '{}' names no {} of the goods table; '{}' is used and the saved value is kept",
                             ball ? "ball skin" : "skin", engine::Log::Clip(id), ball ? "ball" : "character", fallback);
    }
    return fallback;
}

bool UserProfileModel::SetCurrentSkinId(const std::string& id) { return SetSkin(false, id); }

bool UserProfileModel::SetCurrentBallSkinId(const std::string& id) { return SetSkin(true, id); }

bool UserProfileModel::SetSkin(bool ball, const std::string& id) {
    if (!Ready(ball ? "CurrentBallSkinId" : "CurrentSkinId")) return false;
    auto data = _userProfile->Data();
    // Copied by value, because the setter replaces the string that the getter refers to and the
    // undo needs the old id.
    const std::string previous = ball ? data->BallId() : data->SkinId();
    ball ? data->SetBallId(id) : data->SetSkinId(id);
    if (!_profileRepository->SaveData(data)) {
        ball ? data->SetBallId(previous) : data->SetSkinId(previous);
        return false;
    }
    (ball ? onBallSkinUpdated_ : onHumanSkinUpdated_).Raise(id);
    return true;
}

}  // namespace Profile::Impl

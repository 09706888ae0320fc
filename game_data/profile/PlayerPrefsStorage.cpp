/*
 * Maps a whole profile to five preference keys and back. Read starts from a new profile and fills
 * in the saved skins, balances and item ids, using defaults for unusable values. Write first
 * checks the profile, then takes a snapshot of the keys, stores the new values, reads them back
 * and restores the snapshot on failure. Balances are kept as whole numbers and owned items as one
 * comma-joined list of ids, so of an item only its id survives a save.
 */
#include "game_data/profile/PlayerPrefsStorage.h"

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PreferencesTransaction.h"
#include "game_data/profile/CoinManager.h"
#include "game_data/profile/GameKeyManager.h"
#include "game_data/profile/PlayerSkinManager.h"
#include "game_data/profile/SavedValues.h"
#include "game_data/profile/ZestoUserProfile.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/shop/KeyCurrency.h"
#include "game_data/shop/ZestoShopItem.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Profile::Impl {
namespace {

using engine::PlayerPrefs;
using Managers::CoinManager;
using Managers::PlayerSkinManager;

std::string ReadSkinId(const char* key, const char* fallback) {
    auto value = SavedValues::ReadString(key);
    if (!value) return fallback;
    // An absent key falls back quietly above, while an empty text or one with control characters
    // is logged. The stored value is not rewritten here.
    if (value->empty() || !SavedValues::IsPlainText(*value)) {
        engine::Log::Warning("Saved value '{}' is not a skin id; '{}' is used", key, fallback);
        return fallback;
    }
    return *value;
}

float ReadBalance(const char* key) {
    auto value = SavedValues::ReadInt(key);
    if (!value) return 0.f;
    if (*value < 0) {
        engine::Log::Warning("Saved value '{}' is negative ({}); it is treated as absent", key, *value);
        return 0.f;
    }
    return static_cast<float>(*value);
}

ItemList ReadItems() {
    ItemList items;
    auto text = SavedValues::ReadString(PlayerPrefsStorage::PLAYER_INVENTORY_ITEMS);
    if (!text) return items;
    if (!SavedValues::IsPlainText(*text)) {
        engine::Log::Warning("Saved value '{}' is not a list of ids; it is treated as absent",
                             PlayerPrefsStorage::PLAYER_INVENTORY_ITEMS);
        return items;
    }
    // Splits at commas and keeps inner gaps: ",a,,b" becomes "a", "" and "b", because only the gap
    // before the first id is dropped. An empty text gives no items.
    bool seenId = false;
    size_t start = 0;
    while (true) {
        const size_t comma = text->find(',', start);
        std::string id = text->substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Empty entries before the first id are dropped; later ones are kept as they stand.
        if (!id.empty() || seenId) {
            seenId = true;
            Shop::Impl::ZestoShopItem::Builder builder;
            builder.inventoryId = std::move(id);
            items.push_back(builder.Build());
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return items;
}

// The cast also accepts classes derived from T. Null entries are skipped, and the result is null
// when nothing matches; the wallet keeps ownership of the entry.
template <class T>
const Shop::ICurrency* FindEntry(const CurrencyList& wallet) {
    for (auto& entry : wallet) {
        if (entry && dynamic_cast<const T*>(entry.get())) return entry.get();
    }
    return nullptr;
}

// Toward zero, kept inside the int range (a float beyond it has no int value).
int TruncatedBalance(float amount) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it. The
    // limits are compared as double because a float cannot hold the largest int exactly. So 12.9
    // becomes 12 and 3e9 becomes 2147483647.
    if (std::isnan(amount)) return 0;
    const double v = std::trunc(static_cast<double>(amount));
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// Serves both as a value to write and as a snapshot of what a key held. isInt selects which of the
// two values counts, and existed has meaning only in a snapshot.
struct SavedKey {
    const char* key;
    bool isInt;
    int intValue = 0;
    std::string textValue;
    bool existed = false;
};

void Restore(const std::vector<SavedKey>& before) {
    for (auto& saved : before) {
        // Caught per key, so one key that cannot be put back does not stop the rest, and Write can
        // still throw the original failure.
        try {
            if (!saved.existed) PlayerPrefs::DeleteKey(saved.key);
            else if (saved.isInt) PlayerPrefs::SetInt(saved.key, saved.intValue);
            else PlayerPrefs::SetString(saved.key, saved.textValue);
        } catch (const std::exception& e) {
            engine::Log::Error("Cannot put back saved value '{}': {}", saved.key, e.what());
        }
    }
}

}  // namespace

std::shared_ptr<IUserProfile> PlayerPrefsStorage::Read() {
    auto profile = ZestoUserProfile::CreateNew();
    profile->Data()->SetSkinId(ReadSkinId(PlayerSkinManager::CURRENT_SKIN, PlayerSkinManager::DEFAULT_SKIN));
    profile->Data()->SetBallId(ReadSkinId(PlayerSkinManager::CURRENT_BALL_SKIN, PlayerSkinManager::DEFAULT_BALL_SKIN));
    auto& wallet = profile->Inventory()->Currencies();
    // Positions 0 and 2 rely on the order in which CreateNew fills the wallet; the entry between
    // them keeps its initial amount. Write searches by class instead, since a wallet change in the
    // model moves the entry to the end.
    wallet[0]->SetAmount(ReadBalance(CoinManager::PLAYER_COINS_COUNT));
    wallet[2]->SetAmount(ReadBalance(GameKeyManager::CURRENT_KEYS_COUNT));
    profile->Inventory()->SetItems(ReadItems());
    return profile;
}

void PlayerPrefsStorage::Write(const std::shared_ptr<IUserProfile>& profile) {
    // The checks here and on the wallet come before any store access, so an incomplete profile
    // throws with the keys untouched.
    if (!profile || !profile->Data() || !profile->Inventory()) throw std::runtime_error("the profile is incomplete");
    const auto& wallet = profile->Inventory()->Currencies();
    const auto* coins = FindEntry<Shop::Impl::CoinCurrency>(wallet);
    const auto* keys = FindEntry<Shop::Impl::KeyCurrency>(wallet);
    if (!coins || !keys) throw std::runtime_error("the wallet has no coin or no key entry");

    std::string ids;
    bool first = true;
    // A null item still takes its place between the commas: a, null, b is saved as "a,,b" and
    // reads back with an empty id in the middle.
    for (auto& item : profile->Inventory()->Items()) {
        if (!first) ids += ',';
        first = false;
        if (item) ids += item->InventoryId();
    }

    std::vector<SavedKey> values = {
        {CoinManager::PLAYER_COINS_COUNT, true, TruncatedBalance(coins->Amount()), {}},
        {GameKeyManager::CURRENT_KEYS_COUNT, true, TruncatedBalance(keys->Amount()), {}},
        {PlayerSkinManager::CURRENT_SKIN, false, 0, profile->Data()->SkinId()},
        {PlayerSkinManager::CURRENT_BALL_SKIN, false, 0, profile->Data()->BallId()},
        {PLAYER_INVENTORY_ITEMS, false, 0, ids},
    };
    // The five values are one profile: stored together or not at all.
    engine::PreferencesTransaction transaction;
    // The copy supplies the keys and their kinds; the loop then replaces the values with what the
    // store holds. This has to come before the first write, or Restore would put back the new
    // values.
    std::vector<SavedKey> before = values;
    for (auto& saved : before) {
        saved.existed = PlayerPrefs::HasKey(saved.key);
        if (saved.isInt) saved.intValue = PlayerPrefs::GetInt(saved.key);
        else saved.textValue = PlayerPrefs::GetString(saved.key);
    }

    std::string failure;
    try {
        for (auto& value : values) {
            if (value.isInt) PlayerPrefs::SetInt(value.key, value.intValue);
            else PlayerPrefs::SetString(value.key, value.textValue);
        }
        // Each default differs from the expected value, so a key that answers with its default
        // cannot pass as written. For 5 the default is ~5, which is -6; for a text it is the same
        // text with one more character.
        for (auto& value : values) {
            const bool same = value.isInt ? PlayerPrefs::HasKey(value.key) && PlayerPrefs::GetInt(value.key, ~value.intValue) == value.intValue
                                          : PlayerPrefs::GetString(value.key, value.textValue + "\x01") == value.textValue;
            if (!same) {
                failure = fmt::format("'{}' did not keep the value written", value.key);
                break;
            }
        }
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // A store exception and a failed read-back both end here, so the old values go back before the
    // caller sees the error.
    if (!failure.empty()) {
        Restore(before);
        throw std::runtime_error(failure);
    }
}

}  // namespace Profile::Impl

/*
 * Holds the goods table: two lists of rows, one for humans and one for balls, and a merged, sorted
 * view of both. Load fetches the asset and has Validate drop or repair rows once; Goods then
 * builds the merged view on first use, and the Find methods search that view. Whatever may change
 * the two lists must clear the view, as Fields and Validate do, or lookups would keep answering
 * from old rows. The name arrays turn enum values into text and back by position.
 */
#include "game_data/shop/ZestoShopGoods.h"

#include "engine/core/Log.h"
#include "engine/data/RangeCheck.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <fmt/format.h>

#include <cmath>
#include <set>

namespace Shop::ZestoShop {
namespace {

// Position is the enum value: "Alien" is at 2 and GoodType::Alien is 2. A new good type needs its
// name at the same place here and a higher GoodTypeCount. One name too many fails to compile, but
// one too few leaves an empty name at the end.
constexpr std::array<std::string_view, ZestoShopGoods::GoodTypeCount> kGoodTypeNames = {
    "DefaultMan", "DefaultWoman", "Alien", "ClubKitA", "Businessman", "ClubKitB", "Farmer", "OrangeNinja",
    "Pirate", "Police", "MadScientist", "Santa", "Thief", "Zombie", "Panda", "Unicorn", "ArmorHero",
    "NinjaWoman", "PinkWoman", "RefereeWoman", "Ono", "Astrounaut", "DummyCrash", "Pharaon", "RomanCommander",
    "SquareMan", "Hoodyman", "Cowboy", "FruitSuitMan", "Psycho", "Wizard", "Redman", "Blueboy", "DefaultBall",
    "BaseballBall", "BasketBall", "BilliardBall", "ElectricBall", "FufeBall", "VolleyBall", "AmericanBall",
    "PlanetBall", "Cheerleader", "Chickenman", "Cookieman", "Vantreoman", "Robot", "Flower", "GoldBlackBall",
    "ChristmasBall", "LOLBall", "CandyBall", "AppleBall", "BurgerBall", "StarBall", "BlackWhiteBall",
    "DeathBall", "TomatoBall", "BeachBall", "AtomBall", "WhiteVioletBall", "HeartBall", "DiamondBall",
    "DonutBall", "YinYangBall", "PumpkinMan", "AmericanFootballMan", "CapeHero", "DiceBall", "CubeBall"};

// In the order of Currency, so "Key" at 2 stands for Currency::Key; the two arrays below follow
// their enums in the same way.
constexpr std::array<std::string_view, 7> kCurrencyNames = {"Coin",      "Ad",   "Key",   "Instagram",
                                                            "Challenge", "SpecialMissions", "Daily"};
constexpr std::array<std::string_view, 4> kCategoryNames = {"BuyWithCoins", "BuyWithAds", "BuyWithKeys",
                                                            "Legendary"};
constexpr std::array<std::string_view, 3> kInventoryTypeNames = {"Human", "Ball", "None"};

// Exact, case-sensitive match: "Ad" gives 1 in kCurrencyNames, while "ad" gives nothing.
template <size_t N>
std::optional<int> IndexOf(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i) {
        if (names[i] == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

// Far above any price the game asks, far below where a float stops counting whole coins.
constexpr float kMaxPrice = 1'000'000.f;

// Accepts values outside the enum, so that messages about bad data can be built: 7 in the seven
// currency names gives "?".
template <size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, int value) {
    return value >= 0 && value < static_cast<int>(N) ? names[value] : std::string_view("?");
}

}  // namespace

// Validate quotes several of these keys in its messages, so a renamed key has to change there too.
// Enum fields also hand over their names, whose order must match the enum.
void ZestoShopGoods::ZestoShopGood::Fields(engine::FieldVisitor& v) {
    v.Field("_inventoryId", inventoryId);
    v.Field("_inventoryType", inventoryType, InventoryTypeNames());
    v.Field("GoodType", goodType, GoodTypeNames());
    v.Field("numberInShop", numberInShop);
    v.Field("Icon", icon);
    v.Field("SkinPrefab", skinPrefab);
    v.Field("Name", name);
    v.Field("Category", category, CategoryNames());
    v.Field("Price", price);
    v.Field("Currency", currency, CurrencyNames());
    v.Field("additionalInfo", additionalInfo);
}

// Takes the rows as they are; a table built this way is checked only if the caller runs Validate.
ZestoShopGoods::ZestoShopGoods(std::vector<ZestoShopGood> humanGoods, std::vector<ZestoShopGood> ballGoods)
    : humanGoods_(std::move(humanGoods)), ballGoods_(std::move(ballGoods)) {}

// The spans view constexpr arrays at namespace scope, so they stay valid for the whole run.
std::span<const std::string_view> ZestoShopGoods::GoodTypeNames() { return kGoodTypeNames; }
std::span<const std::string_view> ZestoShopGoods::CurrencyNames() { return kCurrencyNames; }
std::span<const std::string_view> ZestoShopGoods::CategoryNames() { return kCategoryNames; }
std::span<const std::string_view> ZestoShopGoods::InventoryTypeNames() { return kInventoryTypeNames; }

void ZestoShopGoods::Fields(engine::FieldVisitor& v) {
    v.Field("HumanGoods", humanGoods_);
    v.Field("BallGoods", ballGoods_);
    // The visitor may have written new rows, so the merged view is dropped and the next Goods call
    // rebuilds it.
    goods_.clear();
}

const std::vector<ZestoShopGoods::ZestoShopGood>& ZestoShopGoods::Goods() const {
    // Empty means "not built yet"; a table without rows simply goes through the build again on
    // each call.
    if (!goods_.empty()) return goods_;
    // Greater first. Humans at 10 and 30 with a ball at 99 come out as 30, 10, 99, since the lists
    // are sorted apart and then joined. Rows with equal places have no promised order.
    auto byPlace = [](const ZestoShopGood& a, const ZestoShopGood& b) { return a.numberInShop > b.numberInShop; };
    // Sorted as copies, so HumanGoods and BallGoods keep the order of the data.
    std::vector<ZestoShopGood> humans = humanGoods_;
    std::vector<ZestoShopGood> balls = ballGoods_;
    std::sort(humans.begin(), humans.end(), byPlace);
    std::sort(balls.begin(), balls.end(), byPlace);
    goods_ = std::move(humans);
    goods_.insert(goods_.end(), balls.begin(), balls.end());
    return goods_;
}

// The pointer leads into the merged view and is good only until Fields or Validate clears it.
const ZestoShopGoods::ZestoShopGood* ZestoShopGoods::FindById(std::string_view inventoryId) const {
    for (auto& row : Goods()) {
        if (row.inventoryId == inventoryId) return &row;
    }
    return nullptr;
}

// Same pointer lifetime as FindById. After Validate a good type has at most one row, so the first
// match is the only one.
const ZestoShopGoods::ZestoShopGood* ZestoShopGoods::FindByGoodType(GoodType goodType) const {
    for (auto& row : Goods()) {
        if (row.goodType == goodType) return &row;
    }
    return nullptr;
}

size_t ZestoShopGoods::Validate(const std::string& source) {
    size_t problems = 0;
    // Both sets span the two lists, so a ball that repeats a human's id is caught as well. The
    // human list is checked first and its row wins.
    std::set<std::string> ids;
    std::set<GoodType> goodTypes;
    struct List {
        const char* name;
        InventoryType type;
        std::vector<ZestoShopGood>* rows;
    };
    for (const List& list : {List{"HumanGoods", InventoryType::Human, &humanGoods_},
                             List{"BallGoods", InventoryType::Ball, &ballGoods_}}) {
        std::vector<ZestoShopGood> kept;
        for (size_t i = 0; i < list.rows->size(); ++i) {
            const ZestoShopGood& row = (*list.rows)[i];
            std::string problem;
            // The chain reports only the first problem of a row, so a row adds at most one to the
            // count here.
            if (row.inventoryId.empty()) {
                problem = "empty \"_inventoryId\"";
            } else if (row.inventoryId.find(',') != std::string::npos) {
                problem = fmt::format("\"_inventoryId\" '{}' contains ','", row.inventoryId);  // id lists are comma-joined
            } else if (ids.count(row.inventoryId)) {
                problem = fmt::format("duplicate \"_inventoryId\" '{}'", row.inventoryId);
            } else if (row.inventoryType != list.type) {
                problem = fmt::format("\"_inventoryType\" {} in {}",
                                      NameOf(kInventoryTypeNames, static_cast<int>(row.inventoryType)), list.name);
            } else if (static_cast<int>(row.goodType) < 0 || static_cast<int>(row.goodType) >= GoodTypeCount) {
                // Printed as a number because a value outside the enum has no name.
                problem = fmt::format("unknown \"GoodType\" {}", static_cast<int>(row.goodType));
            } else if (goodTypes.count(row.goodType)) {
                problem = fmt::format("duplicate \"GoodType\" {}", GoodTypeName(row.goodType));
            } else if (static_cast<int>(row.category) < 0 ||
                       static_cast<int>(row.category) >= static_cast<int>(kCategoryNames.size())) {
                problem = fmt::format("unknown \"Category\" {}", static_cast<int>(row.category));
            } else if (!(row.price >= 0.f)) {
                // The test is a negated >= so that NaN, for which every comparison is false, ends
                // up here as well.
                problem = fmt::format("\"Price\" {} is not 0 or more", row.price);
            } else if (row.currency == Currency::Instagram && row.additionalInfo.empty()) {
                problem = "a follow-priced row needs the page address in \"additionalInfo\"";
            } else if (row.name.empty()) {
                problem = "empty \"Name\"";
            }
            if (!problem.empty()) {
                engine::Log::Error("{}: {} row {} ('{}'): {}; row left out", source, list.name, i, row.inventoryId,
                                   problem);
                ++problems;
                // Skips the inserts below: a dropped row does not claim its id or good type, and a
                // later sound row with the same id can still be kept.
                continue;
            }
            ids.insert(row.inventoryId);
            goodTypes.insert(row.goodType);
            kept.push_back(row);
            // Prices are whole coins (or videos, or keys) that a wallet can hold.
            float& price = kept.back().price;
            // Works on the kept copy. Clamping comes before rounding, and as the upper limit is
            // whole, rounding up cannot pass it: 2000000 becomes 1000000 and stays there. Neither
            // repair adds to the problem count.
            price = engine::RangeCheck::Clamp(price, 0.f, kMaxPrice, [&] {
                return fmt::format("{}: {} row {} ('{}') \"Price\"", source, list.name, i, row.inventoryId);
            });
            // Rounds up, so a small price does not turn into a free one: 0.2 becomes 1, and 49.5
            // becomes 50.
            if (price != std::ceil(price)) {
                engine::Log::Warning("{}: {} row {} ('{}') \"Price\": {} is not a whole number; {} is used", source,
                                     list.name, i, row.inventoryId, price, std::ceil(price));
                price = std::ceil(price);
            }
        }
        *list.rows = std::move(kept);
    }
    // Runs after both lists, when the set is complete. A dropped row that was the only one of its
    // good type therefore counts twice, once for the row and once for the gap.
    for (int v = 0; v < GoodTypeCount; ++v) {
        if (!goodTypes.count(static_cast<GoodType>(v))) {
            engine::Log::Error("{}: no row for GoodType {} ({})", source, kGoodTypeNames[v], v);
            ++problems;
        }
    }
    // The view may have been built from the rows before the check.
    goods_.clear();
    return problems;
}

ZestoShopGoods* ZestoShopGoods::Load(const std::string& path) {
    auto* asset = engine::Resources::Load<ZestoShopGoods>(path);
    // The flag sits on the asset itself, so another Load that gets the same object does not check
    // or log again.
    if (asset && !asset->validated_) {
        asset->validated_ = true;
        asset->Validate(engine::Resources::FilePath(path, ".asset").string());
    }
    return asset;
}

std::shared_ptr<ZestoShopGoods> ZestoShopGoods::LoadDefault() {
    auto* table = Load(DefaultPath);
    // The deleter does nothing because the engine's resources own the table. The wrapper only lets
    // it be passed where a shared pointer is asked for, as in the constructors of ZestoShop and
    // ZestoGoodsInventory, which throw when given the null result.
    return table ? std::shared_ptr<ZestoShopGoods>(table, [](ZestoShopGoods*) {}) : nullptr;
}

std::string_view ZestoShopGoods::GoodTypeName(GoodType goodType) {
    return NameOf(kGoodTypeNames, static_cast<int>(goodType));
}

// Undoes GoodTypeName for known values; "?" and other unknown text give nothing.
std::optional<ZestoShopGoods::GoodType> ZestoShopGoods::ParseGoodType(std::string_view name) {
    auto v = IndexOf(kGoodTypeNames, name);
    return v ? std::optional(static_cast<GoodType>(*v)) : std::nullopt;
}

std::string_view ZestoShopGoods::CurrencyName(Currency currency) {
    return NameOf(kCurrencyNames, static_cast<int>(currency));
}

// The index comes from the name array, so the cast yields one of the declared currencies.
std::optional<ZestoShopGoods::Currency> ZestoShopGoods::ParseCurrency(std::string_view name) {
    auto v = IndexOf(kCurrencyNames, name);
    return v ? std::optional(static_cast<Currency>(*v)) : std::nullopt;
}

}  // namespace Shop::ZestoShop

#pragma once

#include "engine/data/Asset.h"
#include "game_data/shop/IInventoryItem.h"
#include "game_data/shop/ZestoShopCategory.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Shop::ZestoShop {

// The goods table: every skin the player can own, characters and balls.
class ZestoShopGoods : public engine::Asset {
public:
    // Names the skins; reward tables and prizes find a row by this value.
    enum class GoodType {
        DefaultMan, DefaultWoman, Alien, ClubKitA, Businessman, ClubKitB, Farmer, OrangeNinja, Pirate, Police,
        MadScientist, Santa, Thief, Zombie, Panda, Unicorn, ArmorHero, NinjaWoman, PinkWoman, RefereeWoman,
        Ono, Astrounaut, DummyCrash, Pharaon, RomanCommander, SquareMan, Hoodyman, Cowboy, FruitSuitMan, Psycho,
        Wizard, Redman, Blueboy, DefaultBall, BaseballBall, BasketBall, BilliardBall, ElectricBall, FufeBall,
        VolleyBall, AmericanBall, PlanetBall, Cheerleader, Chickenman, Cookieman, Vantreoman, Robot, Flower,
        GoldBlackBall, ChristmasBall, LOLBall, CandyBall, AppleBall, BurgerBall, StarBall, BlackWhiteBall,
        DeathBall, TomatoBall, BeachBall, AtomBall, WhiteVioletBall, HeartBall, DiamondBall, DonutBall,
        YinYangBall, PumpkinMan, AmericanFootballMan, CapeHero, DiceBall, CubeBall
    };
    static constexpr int GoodTypeCount = 70;

    // The price kind of a row.
    enum class Currency { Coin = 0, Ad = 1, Key = 2, Instagram = 3, Challenge = 4, SpecialMissions = 5, Daily = 6 };

    // One row. Icon and skin template are resource paths.
    class ZestoShopGood : public IInventoryItem {
    public:
        std::string inventoryId;
        InventoryType inventoryType = InventoryType::Human;
        GoodType goodType = GoodType::DefaultMan;
        int numberInShop = 0;  // place in the shop, higher first
        std::string icon;
        std::string skinPrefab;
        std::string name;
        ZestoShopCategory category = ZestoShopCategory::BuyWithCoins;
        float price = 0.f;
        Currency currency = Currency::Coin;
        std::string additionalInfo;  // the page to follow, for rows priced by a follow

        InventoryType GetInventoryType() const override { return inventoryType; }
        const std::string& InventoryId() const override { return inventoryId; }

        void Fields(engine::FieldVisitor& v);
    };

    ZestoShopGoods() = default;
    ZestoShopGoods(std::vector<ZestoShopGood> humanGoods, std::vector<ZestoShopGood> ballGoods);

    static std::span<const std::string_view> GoodTypeNames();
    static std::span<const std::string_view> CurrencyNames();
    static std::span<const std::string_view> CategoryNames();
    static std::span<const std::string_view> InventoryTypeNames();

    const std::vector<ZestoShopGood>& HumanGoods() const { return humanGoods_; }
    const std::vector<ZestoShopGood>& BallGoods() const { return ballGoods_; }

    // Character rows, then ball rows, each by numberInShop from highest to lowest. Built on
    // first use and kept.
    const std::vector<ZestoShopGood>& Goods() const;

    // First row of Goods with that id or good type; null when none.
    const ZestoShopGood* FindById(std::string_view inventoryId) const;
    const ZestoShopGood* FindByGoodType(GoodType goodType) const;

    void Fields(engine::FieldVisitor& v) override;

    // Leaves out the rows that cannot serve (empty or duplicate id, an id with ",", a row in
    // the wrong list, a duplicate good type, an unknown category, a negative price, a follow
    // row without its page, no name) and reports every problem, and every good type without a
    // row, as an error naming `source` and the row. Returns the number of problems.
    size_t Validate(const std::string& source);

    // The asset at content/Resources/<path>.asset through the engine's resources, checked on
    // its first load (problems name the file). Null, logged, when it cannot be loaded.
    static ZestoShopGoods* Load(const std::string& path);
    static constexpr const char* DefaultPath = "Shop/ZestoShopGoods";
    // The shipped table (DefaultPath). The engine's resources own it until they unload; the
    // pointer does not keep it alive. Null when it cannot be loaded.
    static std::shared_ptr<ZestoShopGoods> LoadDefault();

    static std::string_view GoodTypeName(GoodType goodType);
    static std::optional<GoodType> ParseGoodType(std::string_view name);
    static std::string_view CurrencyName(Currency currency);
    static std::optional<Currency> ParseCurrency(std::string_view name);

private:
    bool validated_ = false;
    std::vector<ZestoShopGood> humanGoods_;
    std::vector<ZestoShopGood> ballGoods_;
    mutable std::vector<ZestoShopGood> goods_;
};

}  // namespace Shop::ZestoShop

#pragma once

#include "engine/data/Asset.h"
#include "game_data/shop/ZestoShopCategory.h"

#include <memory>
#include <string>
#include <vector>

namespace Shop::ZestoShop {

// The shop window's settings: category names and the coins paid per rewarded video.
class ZestoShopSettings : public engine::Asset {
public:
    struct ZestoShopCategory {
        Shop::ZestoShop::ZestoShopCategory Type = Shop::ZestoShop::ZestoShopCategory::BuyWithCoins;
        std::string Name;
        bool IsBlackIconAvailable = false;  // locked skins of this category are drawn dark

        void Fields(engine::FieldVisitor& v);
    };

    std::vector<ZestoShopCategory> Categories;
    float CoinsForAds = 0.f;

    // The entry of a category; null when the settings have none.
    const ZestoShopCategory* Find(Shop::ZestoShop::ZestoShopCategory type) const;

    void Fields(engine::FieldVisitor& v) override;
    // Leaves out duplicate or unnamed category entries and reports them, a missing category
    // and a negative CoinsForAds (then 0) as errors naming `source`. Returns the problem count.
    size_t Validate(const std::string& source);

    // The asset at content/Resources/<path>.asset through the engine's resources, checked on
    // its first load (problems name the file). Null, logged, when it cannot be loaded.
    static ZestoShopSettings* Load(const std::string& path);
    static constexpr const char* DefaultPath = "Shop/ZestoShopSettings";

private:
    bool validated_ = false;
};

}  // namespace Shop::ZestoShop

/*
 * Reads the shop's display settings: a list of category entries and the CoinsForAds amount. Load
 * fetches the asset and runs Validate on it once, which repairs the amount and keeps at most one
 * entry per category. Category names come from ZestoShopGoods, so both files agree on them.
 */
#include "game_data/shop/ZestoShopSettings.h"

#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Resources.h"
#include "game_data/shop/ZestoShopGoods.h"

#include <nlohmann/json.hpp>

#include <set>

namespace Shop::ZestoShop {

void ZestoShopSettings::ZestoShopCategory::Fields(engine::FieldVisitor& v) {
    v.Field("Type", Type, ZestoShopGoods::CategoryNames());
    v.Field("Name", Name);
    v.Field("IsBlackIconAvailable", IsBlackIconAvailable);
}

void ZestoShopSettings::Fields(engine::FieldVisitor& v) {
    v.Field("Categories", Categories);
    v.Field("CoinsForAds", CoinsForAds);
}

// The enum is written with its full path because the nested class of the same name hides it here.
// The pointer leads into Categories and ends when that list is replaced; null means no entry.
const ZestoShopSettings::ZestoShopCategory* ZestoShopSettings::Find(Shop::ZestoShop::ZestoShopCategory type) const {
    for (auto& category : Categories) {
        if (category.Type == type) return &category;
    }
    return nullptr;
}

size_t ZestoShopSettings::Validate(const std::string& source) {
    size_t problems = 0;
    const auto names = ZestoShopGoods::CategoryNames();
    // Negated so that NaN is also replaced by 0.
    if (!(CoinsForAds >= 0.f)) {
        engine::Log::Error("{}: \"CoinsForAds\" {} is not 0 or more; 0 is used", source, CoinsForAds);
        CoinsForAds = 0.f;
        ++problems;
    }
    std::set<int> seen;
    std::vector<ZestoShopCategory> kept;
    for (size_t i = 0; i < Categories.size(); ++i) {
        const auto& category = Categories[i];
        const int type = static_cast<int>(category.Type);
        std::string problem;
        // The range test must stay first, since the duplicate message indexes names with type.
        if (type < 0 || type >= static_cast<int>(names.size())) problem = fmt::format("unknown \"Type\" {}", type);
        else if (seen.count(type)) problem = fmt::format("duplicate \"Type\" {}", names[type]);
        else if (category.Name.empty()) problem = "empty \"Name\"";
        if (!problem.empty()) {
            engine::Log::Error("{}: Categories row {}: {}; row left out", source, i, problem);
            ++problems;
            continue;
        }
        seen.insert(type);
        kept.push_back(category);
    }
    Categories = std::move(kept);
    // A category whose entry was dropped is reported again here. With no entries and CoinsForAds
    // at -1 the result is 5: one for the amount and four for the categories.
    for (size_t i = 0; i < names.size(); ++i) {
        if (!seen.count(static_cast<int>(i))) {
            engine::Log::Error("{}: no entry for category {}", source, names[i]);
            ++problems;
        }
    }
    return problems;
}

ZestoShopSettings* ZestoShopSettings::Load(const std::string& path) {
    auto* asset = engine::Resources::Load<ZestoShopSettings>(path);
    // Checked once per asset object; later loads of the same object return it as already repaired.
    if (asset && !asset->validated_) {
        asset->validated_ = true;
        asset->Validate(engine::Resources::FilePath(path, ".asset").string());
    }
    return asset;
}

}  // namespace Shop::ZestoShop

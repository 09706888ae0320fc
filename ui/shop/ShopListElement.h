/*
 * Declares a tile that displays one shop item and passes input on as events. The owner calls Draw
 * first, then Select and ShowAvailableForPurchase, and subscribes to the events to learn of clicks
 * and drags. The tile itself neither buys nor equips; a click just raises SelectSkin with the
 * drawn item.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/ResourceRef.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "game_data/rewards/ChallengeReward.h"
#include "game_data/rewards/DailyReward.h"
#include "game_data/shop/IShopItem.h"
#include "game_data/shop/ZestoShopGoods.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace Shop::ZestoShop {
class ZestoShopSettings;
}

namespace Ui::Screens::Shop {

// One tile of the skin shop: the skin's icon, its lock and price, its progress toward a
// challenge or daily unlock, and whether it is equipped or affordable.
class ShopListElement : public engine::Component,
                        public engine::ui::IPointerClickHandler,
                        public engine::ui::IBeginDragHandler,
                        public engine::ui::IDragHandler,
                        public engine::ui::IEndDragHandler {
public:
    using Currency = ::Shop::ZestoShop::ZestoShopGoods::Currency;

    void Fields(engine::FieldVisitor& v) override;

    // The settings pointer is kept for ReDraw and not owned, so it must stay valid as long as the
    // tile may redraw. Selection and the purchase badge are off after each successful draw.
    void Draw(std::shared_ptr<::Shop::IShopItem> skin, Currency currency, const ::Shop::ZestoShop::ZestoShopSettings* settings);
    void ReDraw();
    void Select(bool isSelected);
    // Instagram-priced tiles never show the badge.
    void ShowAvailableForPurchase(bool isAvailable);

    // Null before the first Draw and after a Draw without a skin.
    const std::shared_ptr<::Shop::IShopItem>& Skin() const { return _skin; }
    // Set by the last draw that computed a challenge fill, counted from 1; 0 when no reward row
    // matched. Other draws leave it unchanged.
    int NeededChallengesCount() const { return neededChallengesCount; }

    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    // Drags are passed on because the tile receives them in place of the pager behind it;
    // ShopWindow forwards them to the pager.
    void OnBeginDrag(engine::ui::PointerEventData& eventData) override { OnBeginDragEvent.Raise(eventData); }
    void OnDrag(engine::ui::PointerEventData& eventData) override { OnDragEvent.Raise(eventData); }
    void OnEndDrag(engine::ui::PointerEventData& eventData) override { OnEndDragEvent.Raise(eventData); }

    // Carries the drawn skin, which may be null, so subscribers have to check it.
    engine::Event<std::shared_ptr<::Shop::IShopItem>> SelectSkin;
    engine::Event<engine::ui::PointerEventData&> OnBeginDragEvent;
    engine::Event<engine::ui::PointerEventData&> OnDragEvent;
    engine::Event<engine::ui::PointerEventData&> OnEndDragEvent;

    // Editor settings.
    glm::vec4 blackColor{0.f, 0.f, 0.f, 1.f};
    glm::vec4 normalColor{1.f, 1.f, 1.f, 1.f};
    engine::Ref<engine::GameObject> LockState;
    engine::Ref<engine::GameObject> PriceHolder;
    engine::Ref<engine::GameObject> ProgressBarObject;
    engine::Ref<engine::ui::Image> progressBarImage;
    engine::ResourceRef<ChallengeReward> challengeReward{"Rewards/ChallengeReward"};
    engine::ResourceRef<DailyReward> dailyReward{"Rewards/DailyReward"};
    engine::ResourceRef<::Shop::ZestoShop::ZestoShopGoods> goods{"Shop/ZestoShopGoods"};
    engine::Ref<engine::ui::Text> Cost;
    engine::Ref<engine::GameObject> Selection;
    engine::Ref<engine::ui::Image> NormalIcon;
    engine::Ref<engine::GameObject> AvailableForPurchase;
    engine::Ref<engine::GameObject> Instagram;

private:
    // The bar's fill, or none when the bar is hidden.
    float ChallengeFill(::Shop::ZestoShop::ZestoShopGoods::GoodType goodType, bool& shown);
    // Returns 0 for a good that is missing from the daily table.
    float DailyFill(::Shop::ZestoShop::ZestoShopGoods::GoodType goodType) const;

    std::shared_ptr<::Shop::IShopItem> _skin;
    Currency _currency = Currency::Coin;
    const ::Shop::ZestoShop::ZestoShopSettings* _zestoShopSettings = nullptr;
    int neededChallengesCount = 0;
};

}  // namespace Ui::Screens::Shop

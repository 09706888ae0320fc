#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ResourceRef.h"
#include "game_data/shop/InventoryType.h"
#include "ui/screens/CoinAnimationInfo.h"

#include <functional>
#include <memory>
#include <string>

namespace engine::ui { class Image; class Text; }
namespace Shop { class IShop; class IShopItem; }
class DailyReward;

// One day tile of the daily calendar: the day's prize (a skin, a gift box or coins) and whether
// it is today, a past day or a coming one.
class DailyPopupObject : public engine::Component {
public:
    static constexpr const char* TODAY_LOCALIZE_TEXT = "TODAY";
    static constexpr const char* DAY_LOCALIZE_TEXT = "DAY {0}";

    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    // Shows day `day` (counted from 1) of a calendar whose claimed days are `daysClaimed`.
    void Set(int day, int daysClaimed);
    // Collects today's prize: `onSecured` runs once the prize is the player's (a skin's unlock
    // succeeded; at once for coins and a gift box), then `onDone(true)` once the collection has
    // ended; a skin that could not be unlocked gives `onDone(false)` alone.
    void ClaimReward(std::function<void()> onSecured, std::function<void(bool)> onDone);

    bool IsSelected() const { return isSelected; }
    bool IsGiftReward() const { return isGiftReward; }
    const std::shared_ptr<Shop::IShopItem>& Item() const { return item; }
    int CoinCount() const { return coinCount; }
    int Day() const { return day_; }
    // A table of its own instead of `dailyReward` (tests).
    void SetDailyReward(const DailyReward* table) { rewardOverride_ = table; }

    // Editor settings.
    engine::Ref<engine::ui::Text> dayText;
    engine::Ref<engine::ui::Image> plashkaImage;
    std::string plashkaNormalSprite;
    std::string plashkaCurrentSprite;
    engine::Ref<engine::ui::Image> selectedImage;
    engine::Ref<engine::ui::Image> completedImage;
    engine::Ref<engine::GameObject> ballPrize;
    engine::Ref<engine::ui::Image> ballImage;
    engine::Ref<engine::GameObject> humanPrize;
    engine::Ref<engine::ui::Image> humanImage;
    engine::Ref<engine::GameObject> giftPrize;
    engine::Ref<engine::GameObject> coinPrize;
    engine::Ref<engine::ui::Text> coinText;
    engine::ResourceRef<DailyReward> dailyReward;
    engine::ResourceRef<engine::GameObject> collectCoinEffect;
    engine::Ref<engine::Transform> collectEffectTransform;
    engine::ResourceRef<engine::GameObject> collectSkinEffect;
    engine::Ref<engine::Transform> skinEffectTransform;
    int collectSkinTime = 2;
    CoinAnimationInfo coinAnimationInfo;

private:
    void SetPrize(int day);
    void CollectSkin(std::function<void()> onSecured, std::function<void(bool)> onDone);
    void CollectGift(std::function<void(bool)> onDone);
    void CollectCoins(std::function<void(bool)> onDone);

    int daysInGame = 1;
    int day_ = 1;
    bool isSelected = false;
    std::shared_ptr<Shop::IShop> zestoShop;
    std::shared_ptr<Shop::IShopItem> item;
    Shop::InventoryType inventoryType = Shop::InventoryType::None;
    int coinCount = 0;
    bool isGiftReward = false;
    const DailyReward* rewardOverride_ = nullptr;
};

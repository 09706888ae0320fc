/*
 * Declares the shop screen, which joins a SwipeControllerV that turns pages, a SkinWindowDrawer
 * that previews one item, and ShopPanel pages with their ShopListElement tiles. A chosen item
 * comes in through SelectSkin and a page index through OnPageChanged. The screen shares ownership
 * of its items, while pages, tiles and drawer are held by Ref and can turn out empty. Tab, page
 * and selection are separate members, so a change to one has to keep the others in step.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/data/ResourceRef.h"
#include "engine/motion/AnimationCurve.h"
#include "game_data/shop/ZestoShopCategory.h"
#include "game_data/shop/ZestoShopGoods.h"
#include "gameplay/AnimationInfo.h"
#include "ui/screens/BaseScreen.h"

#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui { class Button; class Image; class Text; }
namespace Orvik::Core::Platform::Interfaces { class IAds; }
namespace Profile { class IUserProfileModel; }
namespace Shop { class IShop; class IShopItem; }
namespace Shop::ZestoShop { class ZestoShopSettings; }
namespace Ui { class KeysView; }
// Declarations are enough here because the class holds these types through Ref and ResourceRef;
// code that calls their members must include the full headers.
class ChallengeReward;
class ChooseShopButton;
class DailyReward;
class ShopPanel;
class SwipeControllerV;

namespace Ui::Screens::Shop {

class ShopListElement;
class SkinWindowDrawer;

// The skin shop: a characters tab and a balls tab, each a row of pages of one category (coins,
// videos, keys, legendary), nine tiles a page, with the selected skin in a 3D preview. Owned
// skins are equipped on selection; locked ones unlock the way their price kind says.
class ShopWindow : public BaseScreen {
public:
    using Category = ::Shop::ZestoShop::ZestoShopCategory;
    using Currency = ::Shop::ZestoShop::ZestoShopGoods::Currency;
    using Item = std::shared_ptr<::Shop::IShopItem>;

    static constexpr const char* kRevealStoreId = "reveal_store_id";
    static constexpr const char* kCategoryGuidKey = "should_show_category_guid";
    static constexpr float kHiddenDepth = 2500.f;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Show(std::any screenInfo) override;
    void Hide(std::function<void()> onComplete) override;

    void OnBackButtonClicked();
    void OnUnlockClicked();
    void OnBuyForAds();
    void OnUnlockRandom();
    void OnChooseButtonClicked(bool isHumanButton);

    bool IsCategoryGuidAvailable() const;
    void WriteCategoryGuid();
    const std::string& SkinId() const;
    void SetSkinId(const std::string& id);

    // Read by tests.
    bool IsHumanShop() const { return isHumanShop; }
    // Returns the member itself, not a copy, so the result follows later selections and may be
    // null. Copy the shared pointer to hold on to one item.
    const Item& SelectedSkin() const { return _selectedSkin; }
    const Item& CurrentSkin() const { return _currentSkin; }
    int SelectedPage() const { return _selectedPage; }
    const std::vector<engine::Ref<ShopPanel>>& Pages() const { return allShopPanels; }
    void SelectSkin(const Item& skin, bool isNewBuy = false);
    // Has the signature of the pager's event, which carries the zero-based page after a move. A
    // pager jump from page 0 to page 3 raises 1, 2 and 3 in turn, so this must cope with pages
    // that are merely passed.
    void OnPageChanged(int page);
    void SetAds(std::shared_ptr<Orvik::Core::Platform::Interfaces::IAds> ads) { m_ads = std::move(ads); }

    // The player wants to leave the shop.
    static inline engine::Event<> OnBackClicked;

    // Editor settings.
    engine::Ref<engine::ui::Button> backButton;
    engine::Ref<engine::Transform> openEffectTransform;
    engine::ResourceRef<engine::GameObject> openEffect;
    engine::ResourceRef<ChallengeReward> challengeReward;
    engine::ResourceRef<DailyReward> reward;
    engine::Ref<ChooseShopButton> humanShopButton;
    engine::Ref<ChooseShopButton> ballShopButton;
    // A vector keeps its order and would also keep a category listed twice.
    std::vector<Category> categoryPriority{Category::BuyWithCoins, Category::BuyWithAds, Category::BuyWithKeys, Category::Legendary};
    engine::ResourceRef<engine::GameObject> shopPanelPrefab;
    engine::Ref<engine::Transform> shopPanelParentTransform;
    engine::Ref<engine::ui::Button> BuyCoins;
    engine::Ref<engine::ui::Button> CoinsUnlockSkin;
    engine::Ref<engine::ui::Button> AdUnlockSkin;
    engine::Ref<engine::ui::Button> FollowInstagramUnlockButton;
    engine::Ref<Ui::KeysView> KeysUnlockSkin;
    engine::Ref<engine::ui::Text> CompleteNChallengeText;
    engine::Ref<engine::ui::Text> PlayNDaysText;
    engine::Ref<engine::GameObject> CategoryGuide;
    engine::ResourceRef<engine::GameObject> skinWindowDrawerPrefab;
    engine::Ref<SwipeControllerV> _pager;
    engine::Ref<engine::ui::Text> CategoryLabel;
    engine::Ref<engine::ui::Image> CategoryImage;
    // Starts empty, so an index into it needs a size check first.
    std::vector<glm::vec4> CategoryColor;
    // A straight line from (0, 0) to (1, 1) leaves progress unchanged: 0.25 in gives 0.25 out.
    engine::AnimationCurve RevealAnimationCurve = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    engine::AnimationCurve DisappearAnimationCurve = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    float AnimationDuarion = 0.3f;
    AnimationInfo animationInfo;
    glm::vec4 enabledButtonColor{1.f, 1.f, 1.f, 1.f};
    // The channels are 193, 192 and 192 out of 255, a light grey. Alpha stays 1, so the colour
    // itself adds no transparency.
    glm::vec4 disabledButtonColor{0.75686276f, 0.7529412f, 0.7529412f, 1.f};
    engine::Ref<engine::Transform> ShopInventoryView;
    // SkinWindowDrawer::DrawSkin accepts null settings and then shows locked skins in their own
    // materials.
    engine::ResourceRef<::Shop::ZestoShop::ZestoShopSettings> zestoShopSettings;
    engine::Ref<engine::Transform> centerTransform;

private:
    std::vector<Item> ShopItems() const;
    std::vector<Item> CategorySkins(Category category) const;
    Currency CurrencyOf(const Item& item) const;
    bool Owns(const Item& item) const;
    void BuildContent();
    void FillTiles();
    void DrawCategoryInterface();
    void UpdateButtons();
    void TintAdButtons();
    void ShowHowToEarn(const Item& skin);
    int PageOf(const Item& skin) const;
    Category PageCategory(int page) const;
    // The plain pointer does not own the tile, so it must not be kept beyond the tile's life.
    ShopListElement* TileOf(const Item& skin) const;
    void MoveBuyCoins(float x);
    // Where a transform sits for the UI layout: a rectangle's anchored position, else its local position.
    static glm::vec3 LayoutPosition(const engine::Transform& transform);
    void GoToPage(int page);
    void Unlocked(const std::string& inventoryId);
    void ClearPages();

    std::shared_ptr<Orvik::Core::Platform::Interfaces::IAds> m_ads;
    std::shared_ptr<::Shop::IShop> _shop;
    std::shared_ptr<::Profile::IUserProfileModel> _userProfileModel;
    Item _selectedSkin;
    Item _currentSkin;
    // Pager pages count from 0, so -1 means no page and must not be used as an index.
    int _selectedPage = -1;
    engine::Ref<SkinWindowDrawer> _skinWindowDrawer;
    glm::vec3 beginBuyCoinsButtonLocalPosition{0.f};
    std::vector<engine::Ref<ShopPanel>> allShopPanels;
    // A std::map runs in the order of its Category keys, not in categoryPriority order, so page
    // order cannot be read from it. Looking up an absent category with operator[] would add an
    // empty row; find does not.
    std::map<Category, std::vector<engine::Ref<ShopListElement>>> allElementsByCategoryType;
    bool isHumanShop = true;
    bool isSystemBackClicked = false;
    bool backRaised_ = false;
    bool hideStarted_ = false;
    // Being a list, it can hold the callbacks of several Hide calls. Calling an empty
    // std::function throws, so each needs a test before it is stored or run.
    std::vector<std::function<void()>> afterHide_;
    int autoTargetPage_ = -1;
    bool building_ = false;
    bool purchasePending_ = false;
    // Three separate lists let one group of subscriptions be dropped without touching the other
    // two.
    std::vector<engine::Subscription> listening_;
    std::vector<engine::Subscription> tiles_;
    std::vector<engine::Subscription> tabs_;
};

}  // namespace Ui::Screens::Shop

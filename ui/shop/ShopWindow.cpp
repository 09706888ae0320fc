/*
 * Runs the skin shop screen, from page building to purchases. Awake wires the buttons once; Show
 * subscribes to shop, ad, wallet and pager events, then BuildContent makes the pages and FillTiles
 * draws and wires the tiles. A tile click reaches SelectSkin, which previews the skin, equips it
 * if owned and moves the pager; page changes come back through OnPageChanged. _selectedSkin is the
 * previewed skin, _currentSkin the equipped one, and _selectedPage decides which buttons show.
 * Subscriptions sit in tabs_ until destruction, in listening_ until Hide and in tiles_ until the
 * next fill.
 */
#include "ui/shop/ShopWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Container.h"
#include "engine/input/BackKey.h"
#include "engine/motion/TweenManager.h"
#include "engine/platform/Localization.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ads/IAds.h"
#include "game_data/analytics/AnalyticsManager.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/registry/ServiceLocator.h"
#include "game_data/rewards/ChallengeReward.h"
#include "game_data/rewards/DailyReward.h"
#include "game_data/shop/AvailableItemsHighlightManager.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/shop/IShop.h"
#include "game_data/shop/KeyCurrency.h"
#include "game_data/shop/ZestoShopSettings.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/EffectHandler.h"
#include "ui/popups/PopupEffects.h"
#include "ui/popups/SkinPreview.h"
#include "ui/shop/ChooseShopButton.h"
#include "ui/shop/KeysView.h"
#include "ui/shop/ShopListElement.h"
#include "ui/shop/ShopPanel.h"
#include "ui/shop/ShopWindowInfo.h"
#include "ui/shop/SkinWindowDrawer.h"
#include "ui/shop/SwipeControllerV.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Ui::Screens::Shop {
namespace {

constexpr float kOpenEffectLifeTime = 3.f;
// Indexed by the Category value when the settings have no entry, so the order here must follow the
// enum.
constexpr std::string_view kCategoryNames[] = {"BuyWithCoins", "BuyWithAds", "BuyWithKeys", "Legendary"};

void SetActive(engine::Component* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}

// A missing profile or wallet counts as 0 coins, which leaves any skin with a positive price
// unaffordable.
float Coins(const ::Profile::IUserProfileModel* profile) {
    if (!profile) return 0.f;
    const auto wallet = profile->GetWallet<::Shop::Impl::CoinCurrency>();
    return wallet ? wallet->Amount() : 0.f;
}

}  // namespace

void ShopWindow::Fields(engine::FieldVisitor& v) {
    BaseScreenFields(v);
    v.Field("backButton", backButton);
    v.Field("openEffectTransform", openEffectTransform);
    v.Field("openEffect", openEffect);
    v.Field("challengeReward", challengeReward);
    v.Field("reward", reward);
    v.Field("humanShopButton", humanShopButton);
    v.Field("ballShopButton", ballShopButton);
    v.Field("categoryPriority", categoryPriority);
    v.Field("shopPanelPrefab", shopPanelPrefab);
    v.Field("shopPanelParentTransform", shopPanelParentTransform);
    v.Field("BuyCoins", BuyCoins);
    v.Field("CoinsUnlockSkin", CoinsUnlockSkin);
    v.Field("AdUnlockSkin", AdUnlockSkin);
    v.Field("FollowInstagramUnlockButton", FollowInstagramUnlockButton);
    v.Field("KeysUnlockSkin", KeysUnlockSkin);
    v.Field("CompleteNChallengeText", CompleteNChallengeText);
    v.Field("PlayNDaysText", PlayNDaysText);
    v.Field("CategoryGuide", CategoryGuide);
    v.Field("skinWindowDrawerPrefab", skinWindowDrawerPrefab);
    v.Field("_pager", _pager);
    v.Field("CategoryLabel", CategoryLabel);
    v.Field("CategoryImage", CategoryImage);
    v.Field("CategoryColor", CategoryColor);
    CurveField(v, "RevealAnimationCurve", RevealAnimationCurve);
    CurveField(v, "DisappearAnimationCurve", DisappearAnimationCurve);
    v.Field("AnimationDuarion", AnimationDuarion);
    v.Field("animationInfo", animationInfo);
    v.Field("enabledButtonColor", enabledButtonColor);
    v.Field("disabledButtonColor", disabledButtonColor);
    v.Field("ShopInventoryView", ShopInventoryView);
    v.Field("zestoShopSettings", zestoShopSettings);
    v.Field("centerTransform", centerTransform);
}

// A second injection keeps the ad service already held. The service may stay null, so each use
// checks it.
void ShopWindow::Inject(engine::Container& container) {
    if (!m_ads) m_ads = container.TryResolve<Orvik::Core::Platform::Interfaces::IAds>();
}

// The handlers capture a bare this, which is why OnDestroy clears tabs_. Each button is optional
// in the template.
void ShopWindow::Awake() {
    if (auto* tab = ballShopButton.Get()) tab->AddListener([this] { OnChooseButtonClicked(false); });
    if (auto* tab = humanShopButton.Get()) tab->AddListener([this] { OnChooseButtonClicked(true); });
    if (auto* follow = FollowInstagramUnlockButton.Get()) tabs_.push_back(follow->OnClick.Subscribe([this] { OnUnlockClicked(); }));
    if (auto* button = CoinsUnlockSkin.Get()) tabs_.push_back(button->OnClick.Subscribe([this] { OnUnlockClicked(); }));
    if (auto* button = BuyCoins.Get()) tabs_.push_back(button->OnClick.Subscribe([this] { OnBuyForAds(); }));
    if (auto* button = AdUnlockSkin.Get()) tabs_.push_back(button->OnClick.Subscribe([this] { OnUnlockRandom(); }));
    if (auto* button = backButton.Get()) tabs_.push_back(button->OnClick.Subscribe([this] { OnBackButtonClicked(); }));
    if (!skinWindowDrawerPrefab.Empty()) {
        // The preview stands in the world at its own position, not under this window, so OnDestroy
        // has to destroy it separately. The quaternion takes w first: 1, 0, 0, 0 is no rotation.
        if (engine::GameObject* preview =
                engine::Instantiate(skinWindowDrawerPrefab.Path(), glm::vec3(SkinPreview::kWorldPosition), glm::quat(1.f, 0.f, 0.f, 0.f)))
            _skinWindowDrawer = preview->GetComponent<SkinWindowDrawer>();
    }
    _shop = SkinPreview::Shop();
    if (auto* statistics = StatisticsManager::Instance()) _userProfileModel = statistics->UserProfileModel();
    // Read here, before any tween moves the button, because UpdateButtons later slides it back to
    // this x.
    if (auto* button = BuyCoins.Get()) beginBuyCoinsButtonLocalPosition = LayoutPosition(button->GetTransform());
}

glm::vec3 ShopWindow::LayoutPosition(const engine::Transform& transform) {
    // A UI object is placed by its rectangle; its plain local position is not what the layout reads.
    if (const auto* rect = transform.GetGameObject().GetComponent<engine::ui::RectTransform>())
        return glm::vec3(rect->AnchoredPosition(), 0.f);
    return transform.LocalPosition();
}

// The presence of the key counts, not its value. Once WriteCategoryGuid has stored it, the guide
// stays away in later sessions too.
bool ShopWindow::IsCategoryGuidAvailable() const { return !engine::PlayerPrefs::HasKey(kCategoryGuidKey); }

void ShopWindow::WriteCategoryGuid() { engine::PlayerPrefs::SetInt(kCategoryGuidKey, 1); }

// Returns a reference, so the case without a profile needs a static empty string to refer to. The
// answer depends on isHumanShop, which must be set before this is called.
const std::string& ShopWindow::SkinId() const {
    static const std::string none;
    if (!_userProfileModel) return none;
    return isHumanShop ? _userProfileModel->CurrentSkinId() : _userProfileModel->CurrentBallSkinId();
}

void ShopWindow::SetSkinId(const std::string& id) {
    if (!_userProfileModel) return;
    if (isHumanShop) _userProfileModel->SetCurrentSkinId(id);
    else _userProfileModel->SetCurrentBallSkinId(id);
}

bool ShopWindow::Owns(const Item& item) const {
    // Ownership by id in the profile, not an item object's lock flag, which may be stale.
    return item && _userProfileModel && _userProfileModel->HasItem(*item);
}

// An item missing from the goods table is treated as a coin skin, in line with the category
// fallback in the tile's Draw.
ShopWindow::Currency ShopWindow::CurrencyOf(const Item& item) const {
    const auto goods = SkinPreview::Goods();
    const auto* good = item && goods ? goods->FindById(item->InventoryId()) : nullptr;
    return good ? good->currency : Currency::Coin;
}

// Keeps the order of the shop's goods. BuildContent and CategorySkins both rely on that order to
// pair tiles with skins.
std::vector<ShopWindow::Item> ShopWindow::ShopItems() const {
    std::vector<Item> items;
    if (!_shop) return items;
    const auto kind = isHumanShop ? ::Shop::InventoryType::Human : ::Shop::InventoryType::Ball;
    for (const auto& item : _shop->Goods())
        if (item && item->GetInventoryType() == kind) items.push_back(item);
    return items;
}

// Must filter exactly as BuildContent does: FillTiles gives the skin at index i here to the tile
// at index i there. Locked special mission skins are left out, so they appear only once unlocked.
std::vector<ShopWindow::Item> ShopWindow::CategorySkins(Category category) const {
    std::vector<Item> skins;
    for (const auto& item : ShopItems()) {
        if (item->CategoryId() != static_cast<int>(category)) continue;
        if (item->IsLocked() && CurrencyOf(item) == Currency::SpecialMissions) continue;
        skins.push_back(item);
    }
    return skins;
}

void ShopWindow::Show(std::any screenInfo) {
    if (_shop) {
        _shop->Open();
        // A shop update redraws the existing tiles and leaves the pages alone, so the player's
        // page and selection are kept.
        listening_.push_back(_shop->OnShowRoomUpdated().Subscribe([this] {
            FillTiles();
            UpdateButtons();
        }));
    }
    if (m_ads) listening_.push_back(m_ads->EventRewardedVideoAvailabilityChanged.Subscribe([this](bool) { TintAdButtons(); }));
    if (_userProfileModel)
        listening_.push_back(_userProfileModel->OnWalletUpdated().Subscribe([this](std::shared_ptr<::Shop::ICurrency>, float) {
            // The handler ignores which currency changed and refreshes both the key row and the
            // coin-dependent buttons. The cast drops any fraction, so 2.9 keys light two icons.
            if (auto* keys = KeysUnlockSkin.Get(); keys && _userProfileModel) {
                const auto wallet = _userProfileModel->GetWallet<::Shop::Impl::KeyCurrency>();
                keys->UpdateKeys(wallet ? static_cast<int>(wallet->Amount()) : 0);
            }
            UpdateButtons();
        }));
    if (auto* pager = _pager.Get()) listening_.push_back(pager->OnPageChanged.Subscribe([this](int page) { OnPageChanged(page); }));

    // The pointer form of any_cast gives null instead of throwing when the caller passed something
    // else or nothing; the human shop opens then. The pointer refers into screenInfo, so it has to
    // be read before the move below.
    const auto* info = std::any_cast<ShopWindowInfo>(&screenInfo);
    isHumanShop = info ? info->isHumanShop : true;
    BuildContent();
    BaseScreen::Show(std::move(screenInfo));
    if (auto* view = ShopInventoryView.Get()) {
        // The resting position must be read before the view is pushed down, as it is the target of
        // the slide.
        const glm::vec3 shown = view->LocalPosition();
        view->SetLocalPosition(glm::vec3(0.f, -kHiddenDepth, 0.f));
        engine::Ref<engine::Transform> target(view);
        // The tween runs on after this method returns, so its callbacks hold Refs and test them
        // instead of using this.
        engine::Ref<ShopWindow> self(this);
        engine::TweenManager::To([target] { return target ? target->LocalPosition() : glm::vec3(0.f); },
                                 [target](glm::vec3 p) {
                                     if (target) target->SetLocalPosition(p);
                                 },
                                 shown, AnimationDuarion)
            .SetEase(RevealAnimationCurve)
            .SetId(kRevealStoreId)
            .SetLink(LifeToken())
            .OnComplete([self] {
                // The guide waits until the slide has ended, and appears only if the player has
                // not yet swiped between pages.
                if (self && self->IsCategoryGuidAvailable())
                    if (auto* guide = self->CategoryGuide.Get()) guide->SetActive(true);
            });
    }
    // Makes the window usable again after an earlier Hide: back presses, purchases and a new Hide
    // are all blocked while these flags are set.
    isSystemBackClicked = false;
    backRaised_ = false;
    hideStarted_ = false;
}

// Drops the tile subscriptions before their tiles are destroyed. The tile map goes too, since its
// entries refer to children of the destroyed pages.
void ShopWindow::ClearPages() {
    tiles_.clear();
    for (const auto& page : allShopPanels)
        if (auto* p = page.Get()) engine::Lifecycle::Destroy(p->GetGameObject());
    allShopPanels.clear();
    allElementsByCategoryType.clear();
}

void ShopWindow::BuildContent() {
    // While this is set, OnPageChanged takes page events for the window's own, so opening the shop
    // or changing tabs does not mark the category guide as seen.
    building_ = true;
    AnalyticsManager::LogEvent("shop_open");
    if (auto* tab = ballShopButton.Get()) tab->ActiveButton(!isHumanShop);
    if (auto* tab = humanShopButton.Get()) tab->ActiveButton(isHumanShop);

    ClearPages();
    std::map<Category, std::vector<Item>> byCategory;
    for (const auto& item : ShopItems()) {
        // The entry is created before the filter below, so a category whose skins are all hidden
        // still gets one empty page.
        auto& skins = byCategory[static_cast<Category>(item->CategoryId())];
        if (item->IsLocked() && CurrencyOf(item) == Currency::SpecialMissions) continue;
        skins.push_back(item);
    }
    // The priority list sets the page order and also decides which categories appear: one that is
    // not listed gets no page.
    for (const Category category : categoryPriority) {
        auto found = byCategory.find(category);
        if (found == byCategory.end()) continue;
        // Pages enter allShopPanels in creation order, and that index is the page number used by
        // the pager, PageOf and PageCategory.
        auto makePage = [this, category]() -> ShopPanel* {
            engine::GameObject* made = shopPanelPrefab.Empty() ? nullptr : engine::Instantiate(shopPanelPrefab.Path(), shopPanelParentTransform.Get());
            ShopPanel* panel = made ? made->GetComponent<ShopPanel>() : nullptr;
            if (!panel) {
                engine::Log::Error("ShopWindow: the page template makes no ShopPanel");
                if (made) engine::Lifecycle::Destroy(*made);
                return nullptr;
            }
            panel->Initialize(category);
            allShopPanels.emplace_back(panel);
            return panel;
        };
        ShopPanel* page = makePage();
        // All pages share one template, so if it fails here the remaining categories are not
        // tried.
        if (!page) break;
        for (const auto& skin : found->second) {
            // A refusal normally means the page is full, so the skin is offered once more to a new
            // page. With 20 skins and 9 tiles per page, the 10th and 19th skins open new pages,
            // giving 9, 9 and 2. If no new page can be made, page is null and the rest are
            // skipped.
            if (page && !page->TryAddElement(skin)) {
                page = makePage();
                if (page) page->TryAddElement(skin);
            }
        }
        // Joins the tiles of all pages of the category in page order, so a tile's index runs on
        // across pages: with 9 per page, the first tile of the second page is index 9.
        auto& tiles = allElementsByCategoryType[category];
        for (const auto& p : allShopPanels)
            if (p && p->Category() == category)
                for (const auto& tile : p->Elements()) tiles.push_back(tile);
    }
    // The pager has to know the new page count before GoToPage is called below.
    if (auto* pager = _pager.Get()) pager->Initialize(static_cast<int>(allShopPanels.size()));

    // Starts from the skin equipped in the profile for this tab. Both members stay null when no
    // item matches, and the calls below accept that.
    _selectedSkin = nullptr;
    for (const auto& item : ShopItems())
        if (item->InventoryId() == SkinId()) {
            _selectedSkin = item;
            break;
        }
    _currentSkin = _selectedSkin;
    FillTiles();
    if (auto* drawer = _skinWindowDrawer.Get(); drawer && _selectedSkin) drawer->DrawSkin(_selectedSkin, zestoShopSettings.Get(), true);
    // With no equipped skin the page is -1: GoToPage ignores it and PageCategory answers with the
    // coin category.
    _selectedPage = PageOf(_selectedSkin);
    GoToPage(_selectedPage);
    // Called directly because GoToPage returns without doing anything when there is no pager or no
    // page.
    DrawCategoryInterface();
    TintAdButtons();
    if (auto* keys = KeysUnlockSkin.Get(); keys && _userProfileModel) {
        const auto wallet = _userProfileModel->GetWallet<::Shop::Impl::KeyCurrency>();
        keys->UpdateKeys(wallet ? static_cast<int>(wallet->Amount()) : 0);
    }
    building_ = false;
}

// Redraws the tiles in their existing pages. The old subscriptions are dropped first, or a tile
// would report each click once per fill.
void ShopWindow::FillTiles() {
    tiles_.clear();
    const float coins = Coins(_userProfileModel.get());
    for (auto& [category, tiles] : allElementsByCategoryType) {
        const auto skins = CategorySkins(category);
        for (size_t i = 0; i < tiles.size(); ++i) {
            ShopListElement* tile = tiles[i].Get();
            if (!tile) continue;
            // There can be fewer skins than tiles after a shop update; the surplus tiles are
            // hidden, not destroyed.
            if (i >= skins.size()) {
                tile->GetGameObject().SetActive(false);
                continue;
            }
            const Item& skin = skins[i];
            tile->Draw(skin, CurrencyOf(skin), zestoShopSettings.Get());
            // Has to follow Draw, which switches the selection mark off. Items are compared by id,
            // as the shop may hold a different object for the same skin.
            tile->Select(_currentSkin && skin->InventoryId() == _currentSkin->InventoryId());
            tiles_.push_back(tile->SelectSkin.Subscribe([this](Item chosen) {
                // A click on the skin already in preview does nothing, so the drawer and the pager
                // are not restarted.
                if (!_selectedSkin || !chosen || chosen->InventoryId() != _selectedSkin->InventoryId()) SelectSkin(chosen);
            }));
            // Lets a swipe that begins on a tile still turn the page. The pager is held as a Ref
            // because the handlers outlive this call.
            if (auto* pager = _pager.Get()) {
                engine::Ref<SwipeControllerV> p(pager);
                tiles_.push_back(tile->OnBeginDragEvent.Subscribe([p](engine::ui::PointerEventData& e) { if (p) p->OnBeginDrag(e); }));
                tiles_.push_back(tile->OnDragEvent.Subscribe([p](engine::ui::PointerEventData& e) { if (p) p->OnDrag(e); }));
                tiles_.push_back(tile->OnEndDragEvent.Subscribe([p](engine::ui::PointerEventData& e) { if (p) p->OnEndDrag(e); }));
            }
            tile->GetGameObject().SetActive(true);
            // Also has to come after Draw. The price may equal the balance: a skin for 100 with
            // 100 coins gets the badge.
            tile->ShowAvailableForPurchase(category == Category::BuyWithCoins && skin->IsLocked() && skin->Cost() <= coins);
        }
    }
}

// Searches the ids recorded on the pages, so it works before the tiles are drawn. Gives -1 for a
// null skin or one that is on no page.
int ShopWindow::PageOf(const Item& skin) const {
    if (!skin) return -1;
    for (size_t i = 0; i < allShopPanels.size(); ++i)
        if (auto* page = allShopPanels[i].Get()) {
            const auto& ids = page->ItemIds();
            if (std::find(ids.begin(), ids.end(), skin->InventoryId()) != ids.end()) return static_cast<int>(i);
        }
    return -1;
}

// Out of range pages, including the -1 from PageOf, read as the coin category, so callers need no
// check of their own.
ShopWindow::Category ShopWindow::PageCategory(int page) const {
    if (page < 0 || page >= static_cast<int>(allShopPanels.size()) || !allShopPanels[static_cast<size_t>(page)])
        return Category::BuyWithCoins;
    return allShopPanels[static_cast<size_t>(page)]->Category();
}

// Finds a tile by the item it was last drawn with, so it gives null until FillTiles has run.
ShopListElement* ShopWindow::TileOf(const Item& skin) const {
    if (!skin) return nullptr;
    auto found = allElementsByCategoryType.find(static_cast<Category>(skin->CategoryId()));
    if (found == allElementsByCategoryType.end()) return nullptr;
    for (const auto& tile : found->second)
        if (tile && tile->Skin() && tile->Skin()->InventoryId() == skin->InventoryId()) return tile.Get();
    return nullptr;
}

void ShopWindow::GoToPage(int page) {
    auto* pager = _pager.Get();
    if (!pager || page < 0) return;
    // Remembered only if the page will really change. If it were set for the current page, no page
    // event might arrive to clear it, and the player's next swipe would pass for the window's
    // move. It is set before the call so that an event raised inside it is already recognized.
    if (page != pager->CurrentPage()) autoTargetPage_ = page;
    pager->GoToPage(page);
}

// Previews any skin but equips only an owned one: for a locked skin _currentSkin and the profile
// stay as they were. isNewBuy adds the opening effect after a purchase.
void ShopWindow::SelectSkin(const Item& skin, bool isNewBuy) {
    if (!skin) return;
    ShopListElement* tile = TileOf(skin);
    const bool owned = Owns(skin);
    if (owned) {
        // The old tile has to be found before _currentSkin is replaced, or two tiles would carry
        // the mark.
        if (ShopListElement* old = TileOf(_currentSkin)) old->Select(false);
        _currentSkin = skin;
    }
    if (tile) {
        // Draws with the object passed in, so a skin that has just been bought loses its lock even
        // if the tile held an older object.
        tile->Draw(skin, CurrencyOf(skin), zestoShopSettings.Get());
        tile->Select(owned);
    }
    _selectedSkin = skin;
    _selectedPage = PageOf(skin);
    if (auto* drawer = _skinWindowDrawer.Get()) drawer->DrawSkin(skin, zestoShopSettings.Get(), !isNewBuy);
    if (isNewBuy) PopupEffects::PlayOnce(openEffect.Path(), openEffectTransform.Get(), kOpenEffectLifeTime);
    GoToPage(_selectedPage);
    DrawCategoryInterface();
    // Comes after DrawCategoryInterface, which hides both hint texts on its way.
    ShowHowToEarn(skin);
    if (owned) SetSkinId(skin->InventoryId());
}

// Shows at most one of the two hints, as a skin has one currency. Without a row in the goods table
// there is no goodType to look up, so both stay hidden.
void ShopWindow::ShowHowToEarn(const Item& skin) {
    const auto goods = SkinPreview::Goods();
    const auto* good = skin && goods ? goods->FindById(skin->InventoryId()) : nullptr;
    const bool locked = skin && !Owns(skin);
    const Currency currency = CurrencyOf(skin);
    if (auto* text = CompleteNChallengeText.Get()) {
        const bool shown = locked && currency == Currency::Challenge && good;
        text->GetGameObject().SetActive(shown);
        if (shown) {
            // A table set in the template wins; the default is loaded only when that reference is
            // empty.
            const ChallengeReward* table = challengeReward.Empty() ? ChallengeReward::LoadDefault() : challengeReward.Get();
            const int count = table ? table->ChallengeNumberOf(good->goodType) : 0;
            // Singular and plural are separate localization terms. The translated text is itself
            // the format string, known only at run time, hence fmt::runtime; each translation has
            // to be a valid format for one number.
            const char* term = count == 1 ? "Complete {0} challenge" : "Complete {0} challenges";
            text->SetText(fmt::format(fmt::runtime(engine::Localization::Get(term)), count));
        }
    }
    if (auto* text = PlayNDaysText.Get()) {
        const bool shown = locked && currency == Currency::Daily && good;
        text->GetGameObject().SetActive(shown);
        if (shown) {
            const DailyReward* table = reward.Empty() ? DailyReward::LoadDefault() : reward.Get();
            const int index = table ? table->DayIndexOf(good->goodType) : -1;
            const auto* statistics = StatisticsManager::Instance();
            // The row index starts at 0, so index 6 is the seventh day: after 3 days in the game,
            // 6 + 1 - 3 = 4 days remain.
            const int days = index + 1 - (statistics ? statistics->DaysInGame() : 0);
            text->SetText(fmt::format(fmt::runtime(engine::Localization::Get("PLAY DAYS: {0}")), days));
        }
    }
}

void ShopWindow::OnPageChanged(int page) {
    if (page < 0 || page >= static_cast<int>(allShopPanels.size())) return;
    _selectedPage = page;
    // Worked out before the target is cleared below, so the arrival at the target page still
    // counts as the window's own move.
    const bool byWindow = building_ || autoTargetPage_ >= 0;
    // Cleared only on arrival. Pages passed on the way to a distant target therefore do not count
    // as swipes.
    if (page == autoTargetPage_) autoTargetPage_ = -1;
    // Only a page the player swiped to counts as having seen the categories.
    if (!byWindow) {
        WriteCategoryGuid();
        if (auto* guide = CategoryGuide.Get()) guide->SetActive(false);
    }
    DrawCategoryInterface();
}

// Sets up the label, buttons and color for the selected page. It first hides all the category
// controls, then shows those of one category, and leaves the finer choices to UpdateButtons.
void ShopWindow::DrawCategoryInterface() {
    const Category category = PageCategory(_selectedPage);
    const auto* settings = zestoShopSettings.Get();
    if (auto* label = CategoryLabel.Get()) {
        const auto* entry = settings ? settings->Find(category) : nullptr;
        label->SetText(entry ? engine::Localization::Get(entry->Name) : std::string(kCategoryNames[static_cast<size_t>(category)]));
    }
    // The Instagram button is absent from this list because UpdateButtons hides it at its start.
    for (engine::Component* c : std::initializer_list<engine::Component*>{CompleteNChallengeText.Get(), BuyCoins.Get(), CoinsUnlockSkin.Get(),
                                                                          AdUnlockSkin.Get(), KeysUnlockSkin.Get(), PlayNDaysText.Get()})
        SetActive(c, false);
    switch (category) {
        case Category::BuyWithCoins:
            SetActive(BuyCoins.Get(), true);
            SetActive(CoinsUnlockSkin.Get(), true);
            break;
        case Category::BuyWithAds: SetActive(AdUnlockSkin.Get(), true); break;
        case Category::BuyWithKeys: SetActive(KeysUnlockSkin.Get(), true); break;
        // Legendary skins have no unlock button; the hint on how to earn the skin takes its place.
        case Category::Legendary: ShowHowToEarn(_selectedSkin); break;
    }
    // A color list shorter than the categories leaves the image as it was.
    if (auto* image = CategoryImage.Get(); image && static_cast<size_t>(category) < CategoryColor.size())
        image->SetColor(CategoryColor[static_cast<size_t>(category)]);
    // Must come last, as it hides or moves buttons that the switch has just turned on.
    UpdateButtons();
}

// Slides the button along x and leaves its other coordinates alone, reading the position afresh at
// each step. It follows LayoutPosition: the anchored position for a UI rectangle, the local
// position otherwise.
void ShopWindow::MoveBuyCoins(float x) {
    auto* button = BuyCoins.Get();
    if (!button) return;
    engine::Ref<engine::Transform> target(&button->GetTransform());
    auto* rect = button->GetGameObject().GetComponent<engine::ui::RectTransform>();
    engine::Ref<engine::ui::RectTransform> targetRect(rect);
    // The start value is read through LayoutPosition so that it is in the same coordinates as the
    // target x.
    engine::TweenManager::To([target] { return target ? LayoutPosition(*target).x : 0.f; },
                             [target, targetRect, hasRect = rect != nullptr](float value) {
                                 // hasRect tells a button that never had a rectangle from one
                                 // whose rectangle is gone. In the second case the step does
                                 // nothing, instead of writing a layout value into the local
                                 // position.
                                 if (hasRect) {
                                     if (!targetRect) return;
                                     glm::vec2 p = targetRect->AnchoredPosition();
                                     p.x = value;
                                     targetRect->SetAnchoredPosition(p);
                                     return;
                                 }
                                 if (!target) return;
                                 glm::vec3 p = target->LocalPosition();
                                 p.x = value;
                                 target->SetLocalPosition(p);
                             },
                             x, animationInfo.duration)
        .SetEase(animationInfo.curve)
        .SetId(static_cast<const void*>(this))
        .SetLink(LifeToken());
}

// Adjusts the buttons to the previewed skin, the balance and ownership. It never turns the coin
// unlock button on; only DrawCategoryInterface does, so a change of page or skin has to go through
// there first.
void ShopWindow::UpdateButtons() {
    SetActive(FollowInstagramUnlockButton.Get(), false);
    const Category category = PageCategory(_selectedPage);
    if (category == Category::BuyWithCoins && !allShopPanels.empty()) {
        // The previewed skin can be on another page after a swipe. The unlock button must not
        // offer a skin the player cannot see, so such a page is handled like one with an owned
        // skin.
        const bool onThisPage = _selectedSkin && _selectedSkin->CategoryId() == static_cast<int>(Category::BuyWithCoins) &&
                                PageOf(_selectedSkin) == _selectedPage;
        const bool locked = onThisPage && !Owns(_selectedSkin);
        // A skin with this currency is not paid for in coins, so the follow button replaces both
        // coin buttons.
        if (locked && CurrencyOf(_selectedSkin) == Currency::Instagram) {
            SetActive(CoinsUnlockSkin.Get(), false);
            SetActive(BuyCoins.Get(), false);
            SetActive(FollowInstagramUnlockButton.Get(), true);
        } else if (locked) {
            // The same comparison as for the badge in FillTiles, so the tile and the button agree:
            // a price of 100 with 100 coins enables both.
            const bool affordable = _selectedSkin->Cost() <= Coins(_userProfileModel.get());
            if (auto* button = CoinsUnlockSkin.Get()) {
                button->SetInteractable(affordable);
                if (auto* image = button->GetGameObject().GetComponent<engine::ui::Image>())
                    image->SetColor(affordable ? enabledButtonColor : disabledButtonColor);
            }
            // Back to the place read in Awake, which leaves room for the unlock button beside it.
            MoveBuyCoins(beginBuyCoinsButtonLocalPosition.x);
        } else {
            // Nothing can be unlocked here, so the button for more coins stands alone and moves to
            // the center.
            SetActive(CoinsUnlockSkin.Get(), false);
            if (auto* center = centerTransform.Get()) MoveBuyCoins(LayoutPosition(*center).x);
        }
    }
    if (category == Category::BuyWithAds) {
        // Once every ad skin of this tab is owned, OnUnlockRandom would have nothing to pick, so
        // its button goes.
        bool anyLocked = false;
        for (const auto& item : ShopItems())
            if (item->CategoryId() == static_cast<int>(Category::BuyWithAds) && !Owns(item)) anyLocked = true;
        SetActive(AdUnlockSkin.Get(), anyLocked);
    }
}

// Changes only the color; the buttons still take clicks when no video is ready.
void ShopWindow::TintAdButtons() {
    const bool available = m_ads && m_ads->IsRewardedVideoAvailable();
    for (auto* button : {BuyCoins.Get(), AdUnlockSkin.Get()})
        if (button)
            if (auto* image = button->GetGameObject().GetComponent<engine::ui::Image>())
                image->SetColor(available ? enabledButtonColor : disabledButtonColor);
}

// Looks the item up again by id, since the object held before the purchase may still say it is
// locked. The profile must confirm ownership before the skin is equipped and the purchase logged.
void ShopWindow::Unlocked(const std::string& inventoryId) {
    const Item fresh = SkinPreview::FindItem(_shop.get(), inventoryId);
    if (!fresh || !Owns(fresh)) {
        engine::Log::Error("ShopWindow: '{}' is not owned after its unlock; it is not equipped", inventoryId);
        return;
    }
    SelectSkin(fresh, true);
    AnalyticsManager::LogEvent(isHumanShop ? "CHARACTER_BUY" : "BALL_BUY",
                               {CustomParameter(isHumanShop ? "character_name" : "ball_name", fresh->Name()),
                                CustomParameter("currency_type", "coin"), CustomParameter("placement", "shop_screen")});
}

// Serves both the coin and the Instagram button. purchasePending_ allows one purchase at a time,
// shared with OnUnlockRandom, so a double press cannot buy twice.
void ShopWindow::OnUnlockClicked() {
    if (!_shop || !_selectedSkin || Owns(_selectedSkin) || purchasePending_ || hideStarted_) return;
    // Set before Purchase, because the callback clears it and might run before that call returns.
    purchasePending_ = true;
    // The id is copied because the player may preview another skin before the answer comes; the
    // purchased one has to be equipped.
    const std::string id = _selectedSkin->InventoryId();
    engine::Ref<ShopWindow> self(this);
    _shop->Purchase(_selectedSkin, [self, id](bool success) {
        // The window may be gone by the time the purchase ends, so nothing of it is touched before
        // this test.
        if (!self) return;
        self->purchasePending_ = false;
        if (success) self->Unlocked(id);
        self->UpdateButtons();
    }, false);
}

// Picks one unowned ad skin of the current tab at random. The preview does not move until the
// purchase has succeeded, so a failure reveals nothing.
void ShopWindow::OnUnlockRandom() {
    if (!_shop || purchasePending_ || hideStarted_) return;
    std::vector<Item> locked;
    for (const auto& item : ShopItems())
        if (item->CategoryId() == static_cast<int>(Category::BuyWithAds) && !Owns(item)) locked.push_back(item);
    if (locked.empty()) return;
    // The list is not empty here. The index must stay below its size, so this counts on Range
    // leaving out its upper bound: with 3 skins, 0 to 2.
    const Item chosen = locked[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(locked.size())))];
    purchasePending_ = true;
    const std::string id = chosen->InventoryId();
    engine::Ref<ShopWindow> self(this);
    _shop->Purchase(chosen, [self, id](bool success) {
        if (!self) return;
        self->purchasePending_ = false;
        if (success) self->Unlocked(id);
        self->UpdateButtons();
    }, false);
    UpdateButtons();
}

void ShopWindow::OnBuyForAds() {
    if (m_ads) {
        const auto* settings = zestoShopSettings.Get();
        const float coins = settings ? settings->CoinsForAds : 0.f;
        // The callbacks do not refer to the window, so the coins can be credited even after it has
        // closed. The weak pointer avoids keeping the profile alive just for a video; if the
        // profile is gone, nothing is credited.
        std::weak_ptr<::Profile::IUserProfileModel> profile = _userProfileModel;
        m_ads->TryShowRewardedVideo([] {},
                                    [profile, coins] {
                                        if (auto p = profile.lock()) p->UpdateWallet<::Shop::Impl::CoinCurrency>(coins);
                                    },
                                    nullptr, [](const std::string&) {}, "shop_extra_coins");
    }
    UpdateButtons();
}

void ShopWindow::OnChooseButtonClicked(bool isHumanButton) {
    // Set before the rebuild, since ShopItems, SkinId and the tab buttons all read it.
    isHumanShop = isHumanButton;
    BuildContent();
}

// Leaving: the back button and the back key ask once per showing, so a double press cannot
// take the player back twice.
void ShopWindow::OnBackButtonClicked() {
    if (backRaised_ || hideStarted_) return;
    backRaised_ = true;
    OnBackClicked.Raise();
}

// The back key is handled once per showing; Show resets the flag. The press goes through the same
// path as the button, so using both still raises one event.
void ShopWindow::Update() {
    if (!engine::BackKey::WasPressedThisFrame() || isSystemBackClicked) return;
    isSystemBackClicked = true;
    OnBackButtonClicked();
}

void ShopWindow::Hide(std::function<void()> onComplete) {
    if (hideStarted_) {
        // A second hide while the view slides out waits for the first.
        if (onComplete) afterHide_.push_back(std::move(onComplete));
        return;
    }
    hideStarted_ = true;
    if (onComplete) afterHide_.push_back(std::move(onComplete));
    // Hands over all callbacks gathered so far, including those of Hide calls made during the
    // slide. The list is moved to a local first, so the members are already empty when the
    // callbacks run. It uses a bare this, so the caller has to know that the window is alive.
    auto runAll = [this] {
        auto callbacks = std::move(afterHide_);
        afterHide_.clear();
        BaseScreen::Hide([callbacks] {
            for (const auto& callback : callbacks) callback();
        });
    };
    // An owned skin left in preview becomes the equipped one; a locked preview is simply dropped.
    if (_selectedSkin && Owns(_selectedSkin) && _selectedSkin->InventoryId() != SkinId()) SetSkinId(_selectedSkin->InventoryId());
    // Unsubscribing comes before Close, so events raised while the shop closes do not redraw a
    // window on its way out.
    listening_.clear();
    tiles_.clear();
    if (_shop) _shop->Close();
    if (auto* drawer = _skinWindowDrawer.Get()) drawer->Destroy();
    if (auto* locator = ServiceLocator::Instance(); locator && _shop && locator->Has<Managers::AvailableItemsHighlightManager>())
        locator->Get<Managers::AvailableItemsHighlightManager>()->CommitViewedItems(
            _shop->GetCategoryGoods(static_cast<int>(Category::BuyWithCoins)));
    // The slide in may still be running. It must stop before the position is read below, or two
    // tweens would write to the same view.
    engine::TweenManager::Kill(kRevealStoreId);
    auto* view = ShopInventoryView.Get();
    // With no view there is nothing to slide, so the hide finishes within this call.
    if (!view) {
        if (isHumanShop) AnalyticsManager::LogEvent("shop_closed");
        runAll();
        return;
    }
    glm::vec3 hidden = view->LocalPosition();
    // A view resting at y 0 goes to -kHiddenDepth, the depth from which Show brings it up.
    hidden.y = -(hidden.y + kHiddenDepth);
    engine::Ref<engine::Transform> target(view);
    engine::Ref<ShopWindow> self(this);
    engine::TweenManager::To([target] { return target ? target->LocalPosition() : glm::vec3(0.f); },
                             [target](glm::vec3 p) {
                                 if (target) target->SetLocalPosition(p);
                             },
                             hidden, AnimationDuarion)
        .SetEase(DisappearAnimationCurve)
        .SetId(kRevealStoreId)
        .SetLink(LifeToken())
        .OnComplete([self, runAll] {
            // This test protects runAll, which uses the window without checking.
            if (!self) return;
            if (self->isHumanShop) AnalyticsManager::LogEvent("shop_closed");
            runAll();
        });
}

void ShopWindow::OnDestroy() {
    // The two ids cover the view's slide and the moves of the coin button. Both are stopped before
    // the objects they write to are destroyed.
    engine::TweenManager::Kill(kRevealStoreId);
    engine::TweenManager::Kill(static_cast<const void*>(this));
    listening_.clear();
    tiles_.clear();
    tabs_.clear();
    ClearPages();
    // The preview was created in Awake outside this window's own objects, so it would otherwise
    // remain in the world.
    if (auto* drawer = _skinWindowDrawer.Get()) engine::Lifecycle::Destroy(drawer->GetGameObject());
    BaseScreen::OnDestroy();
}

}  // namespace Ui::Screens::Shop

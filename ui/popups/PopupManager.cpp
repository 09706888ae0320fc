/*
 * Turns a request into a live popup: the type is matched against the templates, refused if a popup
 * of the same class is listed as open, otherwise instantiated under the popup parent, listed and
 * shown. The hide callback given to the popup runs the caller's callback and then drops the entry
 * from activePopups_, the list behind both the refusal and the open queries. The rest works out
 * when the daily reward is due, from saved preferences and the local calendar day.
 */
#include "ui/popups/PopupManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Container.h"
#include "engine/motion/TweenManager.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/LevelManager.h"
#include "ui/popups/BasePopup.h"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace {
// Both keys are only read here. Changing one without its writer would make a claimed reward look
// unclaimed, or the player's progress look like zero.
constexpr const char* kLastDailyTime = "LastDailyTime";
constexpr const char* kLastCompletedLevel = "LastCompletedLevel";

// Whole days of a local time since the clock's epoch (rounded down, also before it).
int64_t LocalDay(std::chrono::system_clock::time_point localTime) {
    // One hour before the epoch gives day -1; truncating toward zero would give 0, the same day as
    // one hour after it.
    return std::chrono::floor<std::chrono::days>(localTime.time_since_epoch()).count();
}
}  // namespace

void PopupManager::Inject(engine::Container& container) {
    container_ = &container;
    // The token lets ShowPopup find out whether the container still exists before it uses the raw
    // pointer.
    containerAlive_ = container.AliveToken();
}

void PopupManager::Awake() { instance_ = this; }

void PopupManager::OnDestroy() {
    // Another manager may have taken the slot in its own Awake; then its entry must stay.
    if (instance_.Get() == this) instance_.Reset();
}

void PopupManager::AddPopupTemplate(const engine::GameObject* prototype) {
    // Only the pointer is kept, so the prototype must outlive its use by this manager.
    if (prototype) extraTemplates_.push_back(prototype);
}

// Rebuilt on each call, listed templates first and then those added in code. Callers take the
// first match, so this order decides which template wins when two share a type. The popup pointers
// belong to the prototypes, not to anything on screen.
std::vector<PopupManager::Template> PopupManager::Templates() const {
    std::vector<Template> out;
    for (const auto& ref : popupTemplates) {
        const engine::GameObject* prototype = ref.Get();  // a missing file logs its own error
        if (!prototype) {
            engine::Log::Error("PopupManager: popup template '{}' cannot be loaded; skipped", ref.Path());
            continue;
        }
        const BasePopup* popup = prototype->GetComponent<BasePopup>();
        if (!popup) {
            engine::Log::Error("PopupManager: popup template '{}' has no popup component at its root; skipped",
                               ref.Path());
            continue;
        }
        out.push_back({prototype, popup});
    }
    for (const auto* prototype : extraTemplates_) {
        const BasePopup* popup = prototype->GetComponent<BasePopup>();
        if (popup) out.push_back({prototype, popup});
    }
    return out;
}

void PopupManager::ForgetClosed() {
    // A popup destroyed without finishing its hide (its parent went away) frees its class.
    std::erase_if(activePopups_, [](const ActivePopup& entry) { return !entry.popup; });
}

bool PopupManager::IsOpen(PopupType popupType) const {
    for (const auto& t : Templates()) {
        if (t.popup->GetPopupType() != popupType) continue;
        // The key is the popup's actual class, not its PopupType: two types served by one class
        // count as open together and block each other.
        const std::type_index type(typeid(*t.popup));
        return std::any_of(activePopups_.begin(), activePopups_.end(),
                           [&](const ActivePopup& entry) { return entry.popup && entry.type == type; });
    }
    return false;
}

std::vector<BasePopup*> PopupManager::ActivePopups() const {
    std::vector<BasePopup*> out;
    for (const auto& entry : activePopups_) {
        if (entry.popup) out.push_back(entry.popup.Get());
    }
    return out;
}

void PopupManager::Refuse(PopupType popupType, const char* why, std::function<void()> hidedCallback) {
    engine::Log::Warning("PopupManager: popup {} not shown: {}", PopupTypeName(popupType), why);
    if (!hidedCallback) return;
    // Not within the request, so a caller that asks again from its callback cannot recurse.
    engine::TweenManager::DelayedCall(0.f, std::move(hidedCallback)).SetTarget(engine::Ref<PopupManager>(this));
}

bool PopupManager::ShowPopup(PopupType popupType, std::function<void()> hidedCallback, std::any info) {
    lastType_ = popupType;
    // Copied now, because info itself is moved into the popup's Show further down.
    lastInfo_ = info;
    OnPopupShow.Raise();
    // Has to come before the open test below, which compares classes only and would let the entry
    // of a destroyed popup block its class.
    ForgetClosed();

    const auto templates = Templates();
    auto found = std::find_if(templates.begin(), templates.end(),
                              [&](const Template& t) { return t.popup->GetPopupType() == popupType; });
    if (found == templates.end()) {
        Refuse(popupType, "no template of that type", std::move(hidedCallback));
        return false;
    }
    const std::type_index type(typeid(*found->popup));
    const bool open = std::any_of(activePopups_.begin(), activePopups_.end(),
                                  [&](const ActivePopup& entry) { return entry.type == type; });
    if (open) {
        Refuse(popupType, "one of its class is still open", std::move(hidedCallback));
        return false;
    }

    engine::Transform* parent = popupTransform.Get();
    engine::GameObject* instance = nullptr;
    // Once the token has expired the container pointer must not be touched, so the popup is then
    // made by plain instantiation.
    if (container_ && !containerAlive_.expired()) {
        instance = container_->InstantiatePrototype(*found->prototype, parent);
    } else {
        instance = engine::Instantiate(*found->prototype, parent);
    }
    BasePopup* popup = instance ? instance->GetComponent<BasePopup>() : nullptr;
    if (!popup) {
        // Without this the useless instance would stay under the popup parent.
        if (instance) engine::Lifecycle::Destroy(*instance);
        Refuse(popupType, "its template made no popup", std::move(hidedCallback));
        return false;
    }

    // Listed before Show, so a popup that closes within its own Show still frees its class.
    engine::Ref<BasePopup> popupRef(popup);
    activePopups_.push_back({type, popupRef});
    // The popup may finish hiding after the manager is gone, so the callback holds a Ref and tests
    // it instead of using this.
    engine::Ref<PopupManager> self(this);
    auto callback = [self, popupRef, hidedCallback = std::move(hidedCallback)] {
        // The class leaves the open list after the caller's callback, even when that throws.
        struct Release {
            engine::Ref<PopupManager> manager;
            engine::Ref<BasePopup> popup;
            ~Release() {
                if (!manager) return;
                std::erase_if(manager->activePopups_,
                              [&](const ActivePopup& entry) { return !entry.popup || entry.popup == popup; });
            }
        } release{self, popupRef};
        // The popup is still listed while this runs, so asking for the same class again from
        // inside the callback is refused as long as the old object exists.
        if (hidedCallback) hidedCallback();
    };
    // Listeners run before Show, when the popup is already listed as open.
    OnPopupOpened.Raise(popupType);
    popup->Show(std::move(info), std::move(callback));
    return true;
}

bool PopupManager::ShowKeyPopup(std::function<void()> onClaimed) {
    return ShowPopup(PopupType::GameKey, std::move(onClaimed));
}

bool PopupManager::ShowGiftPopup(std::function<void()> onClaimed, PrizePopupInfo prizePopupInfo) {
    // The record enters std::any as a PrizePopupInfo, the exact type PrizePopup casts to; any
    // other type would read there as no record at all.
    return ShowPopup(PopupType::Prize, std::move(onClaimed), prizePopupInfo);
}

bool PopupManager::ShowBuyHumanPopup(BuyHumanPopupInfo buyHumanPopupInfo, std::function<void()> onClaimed) {
    return ShowPopup(PopupType::BuyHuman, std::move(onClaimed), std::move(buyHumanPopupInfo));
}

bool PopupManager::ShowRateUs(std::function<void()> onClaimed) { return ShowPopup(PopupType::RateUs, std::move(onClaimed)); }

bool PopupManager::ShowDailyPopup(std::function<void()> onClaimed) {
    return ShowPopup(PopupType::Daily, std::move(onClaimed));
}

bool PopupManager::ShowChallengeWelcomePopup() { return ShowPopup(PopupType::ChallengeWelcome, {}); }

bool PopupManager::ShowMissions() { return ShowPopup(PopupType::Mission, {}); }

// The number is cast unchecked; one that no template carries ends in the ordinary refusal.
bool PopupManager::SHOW_TEST_POPUP(int type) { return ShowPopup(static_cast<PopupType>(type), {}); }

bool PopupManager::IsDailyPopupAvailable() const {
    const std::string text = engine::PlayerPrefs::GetString(kLastDailyTime, "");
    std::optional<std::chrono::system_clock::time_point> claimed;
    if (!text.empty()) {
        int64_t binary = 0;
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), binary);
        // The number must reach the last character: "12ab" parses as 12 but stops early, so
        // claimed stays empty and the reward is treated as never claimed.
        if (ec == std::errc() && ptr == text.data() + text.size()) claimed = StatisticsManager::FromBinary(binary);
        if (!claimed) {
            engine::Log::Warning("PopupManager: saved \"{}\" value \"{}\" is not a date; taken as never claimed",
                                 kLastDailyTime, engine::Log::Clip(text));
        }
    }
    if (!claimed) {
        const LevelManager* levels = LevelManager::Instance();
        // Without a level manager the built-in default level applies, so the question can still be
        // answered.
        const int levelForDaily = levels ? levels->LevelForDailyReward() : LevelManager::kDefaultLevelForDailyReward;
        return engine::PlayerPrefs::GetInt(kLastCompletedLevel, 0) >= levelForDaily;
    }
    // A claim at 23:50 makes the reward due again at 00:10, twenty minutes later, while a claim at
    // 00:10 is not due at 23:50 that day. If the clock is set back to before the claim, the day is
    // smaller and nothing is due.
    const engine::LocalDateTime now = engine::Platform::WallClock().LocalNow();
    // The claim was saved as a local time; read back it is the UTC instant, shifted here by
    // today's offset to compare calendar days.
    return LocalDay(now.time) > LocalDay(*claimed + now.utcOffset);
}

// A true answer uses up the day's offer, so ask only when the offer will really be made. The day
// is held in memory and not saved, so a new run can offer again on the same day.
bool PopupManager::TakeMenuDailyOffer() {
    const int64_t today = LocalDay(engine::Platform::WallClock().LocalNow().time);
    if (menuDailyOfferDay_ == today) return false;
    menuDailyOfferDay_ = today;
    return true;
}

void PopupManager::Fields(engine::FieldVisitor& v) {
    v.Field("popupTemplates", popupTemplates);
    v.Field("popupTransform", popupTransform);
}

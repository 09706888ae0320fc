// Every shipped screen and popup, shown by the game itself at the window shapes a player meets:
// a phone held upright, a big phone, a desktop window and a phone turned on its side. A player
// must be able to press every button: wholly on the screen, not under something that takes its
// click; and every text must fit the rect it is drawn in.
#include "ShippedGame.h"

#include "engine/core/Lifecycle.h"
#include "engine/render/FontAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "services/consent/GdprInterfaceView.h"
#include "services/consent/GdprRoot.h"
#include "services/consent/PrivacySettingsWindowView.h"
#include "ui/menu/MenuScreen.h"
#include "ui/screens/EndScreenInfo.h"
#include "ui/shop/ShopWindowInfo.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace e2etest {
namespace {

struct WindowSize {
    int width, height;
};
// Sizes are in pixels. The first two share the 9:16 shape and differ only in scale, so a fault
// seen at just one of them comes from scaling, not from the aspect. The last is the widest, about
// 2.17 to 1.
constexpr WindowSize kWindowSizes[] = {{540, 960}, {1080, 1920}, {1280, 720}, {2436, 1125}};
// Frames a screen or popup is given after its show before it is looked at: its animations and
// delayed buttons (a gift box's leave button comes after 1.6 s) are over by then.
constexpr int kSettleFrames = 150;

// Builds the path upwards from the object and stops before the root, whose own name is left out:
// for root/Panel/Close it gives "Panel/Close". If the object is the root itself, the walk never
// meets the root and runs on to the top of the hierarchy.
std::string PathOf(const engine::GameObject& object, const engine::GameObject& root) {
    std::string path = object.Name();
    for (const engine::Transform* t = object.GetTransform().Parent(); t && &t->GetGameObject() != &root; t = t->Parent())
        path = t->GetGameObject().Name() + "/" + path;
    return path;
}

// Walks up from the hit, so a click that lands on a button's label or icon still counts as the
// button's. A null hit, meaning the ray met nothing, is false.
bool IsSelfOrBelow(const engine::GameObject* hit, const engine::GameObject& object) {
    for (const engine::Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent())
        if (&t->GetGameObject() == &object) return true;
    return false;
}

class LayoutCheck : public ::testing::Test {
protected:
    void SetUp() override {
        // Texts can only be measured with this font, so without it the test is skipped. A skip or
        // a failed assert here keeps the test body from running, which is why Check uses the font
        // without a null test.
        if (!std::filesystem::exists(engine::FontAtlas::kDefaultFontFile))
            GTEST_SKIP() << "fonts-dejavu-core is not installed (" << engine::FontAtlas::kDefaultFontFile << ")";
        font = engine::FontAtlas::Load(engine::FontAtlas::kDefaultFontFile);
        ASSERT_TRUE(font);
    }

    // What a player meets on `root` now, as faults naming the template, the object and the size.
    // `covers`: a popup or a full screen over the level, which must take every click on the screen,
    // so that nothing behind it (the level, the menu) can be pressed beside it.
    void Check(const engine::GameObject& root, const std::string& what, const WindowSize& size, bool covers) {
        const std::string where = what + " at " + std::to_string(size.width) + "x" + std::to_string(size.height) + ": ";
        const engine::ui::Rect screen{0.f, 0.f, float(size.width), float(size.height)};
        constexpr int kSamples = 9;
        // Samples the centres of a 9 by 9 grid: at 540 pixels wide the first column is at 30 and
        // the last at 510. The whole loop is passed over when the view need not cover the screen.
        for (int i = 0; covers && i < kSamples; ++i)
            for (int j = 0; j < kSamples; ++j) {
                const glm::vec2 point{(float(i) + 0.5f) / kSamples * screen.width, (float(j) + 0.5f) / kSamples * screen.height};
                const engine::GameObject* hit = engine::ui::Raycaster::Raycast(point);
                // A hit on the CoinBar is allowed by name although it is not below the root. A
                // null hit is not allowed: the click would go through to the level.
                if (IsSelfOrBelow(hit, root) || (hit && hit->Name() == "CoinBar")) continue;
                faults.push_back(where + "a click at (" + std::to_string(int(point.x)) + ", " + std::to_string(int(point.y)) +
                                 ") reaches " + (hit ? hit->Name() : std::string("the level")) + " behind it");
                // Ends the outer loop as well as the inner one, so a view that leaves gaps gives
                // one fault per size and not up to 81.
                i = kSamples;
                break;
            }
        // Holds only interactable buttons that have a RectTransform. The text pass below relies on
        // that when it reads their rects without a null test.
        std::vector<const engine::ui::Button*> buttons;
        for (auto* button : root.GetComponentsInChildren<engine::ui::Button>()) {
            if (!button->IsInteractable()) continue;
            const engine::GameObject& object = button->GetGameObject();
            auto* rect = object.GetComponent<engine::ui::RectTransform>();
            if (!rect) continue;
            buttons.push_back(button);
            const engine::ui::Rect r = rect->WorldRect();
            // Half a pixel of slack takes up rounding: at 540 wide a right edge at 540.4 passes
            // and one at 541 fails.
            if (r.x < screen.x - 0.5f || r.y < screen.y - 0.5f || r.x + r.width > screen.width + 0.5f ||
                r.y + r.height > screen.height + 0.5f)
                faults.push_back(where + PathOf(object, root) + " lies outside the screen (" + std::to_string(int(r.x)) + ", " +
                                 std::to_string(int(r.y)) + ", " + std::to_string(int(r.width)) + " x " +
                                 std::to_string(int(r.height)) + ")");
            // Only the centre is probed, so a button covered just at its edge passes. A button
            // already found outside the screen is probed too and can earn both faults.
            const engine::GameObject* hit = engine::ui::Raycaster::Raycast(r.Center());
            if (!IsSelfOrBelow(hit, object))
                faults.push_back(where + PathOf(object, root) + " is under " + (hit ? hit->Name() : std::string("nothing")) +
                                 ", which takes its click");
        }
        for (auto* text : root.GetComponentsInChildren<engine::ui::Text>()) {
            // Looks at the text without its rich text markup, so one that is empty, or only spaces
            // and line breaks, has nothing to fit.
            if (engine::ui::RichText::Plain(text->GetText()).find_first_not_of(" \n") == std::string::npos) continue;
            auto* rect = text->GetRectTransform();
            if (!rect) continue;
            const engine::ui::Rect local = rect->GetRect();
            // Laid out in the rect's own units, before any scaling to the screen. The absolute
            // value keeps a rect with a negative width or height measurable.
            const auto laid = font->LayoutText(*text, glm::abs(local.Size()));
            if (!laid.fits)
                faults.push_back(where + "the text \"" + text->GetText() + "\" of " + PathOf(text->GetGameObject(), root) +
                                 " does not fit its " + std::to_string(int(local.width)) + " x " +
                                 std::to_string(int(local.height)) + " rect");
            // A text drawn over a button that is not its own reads as that button's label.
            if (laid.glyphs.empty() || text->Color().a * engine::ui::CanvasGroup::EffectiveAlpha(text->GetGameObject()) <= 0.f)
                continue;
            const engine::ui::Rect world = rect->WorldRect();
            // Turns layout units into screen units for each axis: a rect 200 wide that covers 100
            // on the screen gives 0.5, so a glyph at 40 lands 20 from the rect's corner.
            const glm::vec2 scale = world.Size() / glm::abs(local.Size());
            // Starts inside out so that the first glyph sets both corners. Bounding the glyphs and
            // not the rect matters because a wide text rect may cross a button while its letters
            // stay clear of it.
            glm::vec2 inkMin(1e9f), inkMax(-1e9f);
            for (const auto& g : laid.glyphs) {
                inkMin = glm::min(inkMin, world.Min() + g.min * scale);
                inkMax = glm::max(inkMax, world.Min() + g.max * scale);
            }
            for (const engine::ui::Button* button : buttons) {
                if (IsSelfOrBelow(&text->GetGameObject(), button->GetGameObject())) continue;
                const engine::ui::Rect b = button->GetGameObject().GetComponent<engine::ui::RectTransform>()->WorldRect();
                // The ink must reach more than one pixel into the button on both axes. For a
                // button from 100 to 150, ink that ends at 101 or begins at 149 does not count.
                if (inkMin.x < b.x + b.width - 1.f && inkMax.x > b.x + 1.f && inkMin.y < b.y + b.height - 1.f && inkMax.y > b.y + 1.f)
                    faults.push_back(where + "the text \"" + text->GetText() + "\" of " + PathOf(text->GetGameObject(), root) +
                                     " is drawn over the button " + PathOf(button->GetGameObject(), root));
            }
        }
    }

    std::unique_ptr<engine::FontAtlas> font;
    // Gathered over all sizes and views and reported at the end, so one bad view does not hide the
    // others.
    std::vector<std::string> faults;
};

TEST_F(LayoutCheck, EveryScreenAndPopupKeepsItsButtonsPressableAndItsTextsInsideAtEveryWindowShape) {
    ShippedGame game;
    // A player of some levels who accepted the privacy policy: the menu shows its missions and
    // challenge buttons, and the fan-out its privacy-settings button.
    game.StartGame([] {
        engine::PlayerPrefs::SetInt("LastCompletedLevel", 10);
        for (const char* key : {"DialogShown", "AcceptPrivacyPolicy", "ShareAdvertisementData", "ShareAnalyticsAndSupportData"})
            engine::PlayerPrefs::SetInt(key, 1);
    });
    // Popups are hidden first and given up to 600 frames to leave the active list, and only then
    // is the screen changed. Running out of frames is not reported here, hence the assert after
    // the first call.
    auto backToMenu = [&] {
        if (auto* popups = PopupManager::Instance())
            for (BasePopup* popup : popups->ActivePopups()) popup->Hide();
        game.StepUntil([] { return PopupManager::Instance()->ActivePopups().empty(); }, 600);
        if (ShippedGame::CurrentScreen()->GetScreenType() != ScreenType::Menu)
            UiManager::Instance()->HideCurrentAndShow(ScreenType::Menu);
        game.StepUntil([] { return ShippedGame::Settled(ScreenType::Menu); }, 600);
    };
    // The daily calendar greets this player first.
    backToMenu();
    ASSERT_TRUE(ShippedGame::Settled(ScreenType::Menu)) << "the menu never stood";

    // Returns null when the wanted screen is not the current one after the wait and the settling,
    // which the main loop records as "did not show".
    auto showScreen = [&](ScreenType type, std::any info) -> engine::GameObject* {
        UiManager::Instance()->HideCurrentAndShow(type, std::move(info));
        game.StepUntil([type] { return ShippedGame::CurrentScreen() && ShippedGame::CurrentScreen()->GetScreenType() == type; }, 600);
        game.Step(kSettleFrames);
        BaseScreen* screen = ShippedGame::CurrentScreen();
        return screen && screen->GetScreenType() == type ? &screen->GetGameObject() : nullptr;
    };
    // Searches the active popups only after settling, so a popup that never opened, or has closed
    // again by then, gives null.
    auto showPopup = [&](PopupType type) -> engine::GameObject* {
        PopupManager::Instance()->ShowPopup(type, {}, {});
        game.Step(kSettleFrames);
        for (BasePopup* popup : PopupManager::Instance()->ActivePopups())
            if (popup->GetPopupType() == type) return &popup->GetGameObject();
        return nullptr;
    };

    // A view to check. Its open function runs anew for each size and returns the root object to
    // look at, or null if nothing came up.
    struct Shown {
        std::string name;
        std::function<engine::GameObject*()> open;
        bool covers = false;
    };
    // Each entry starts from the menu, which is why the first only returns the current screen. The
    // functions capture the local helpers by reference, so the list must not outlive this test
    // body.
    const std::vector<Shown> shown = {
        {"UI/Screens/Menu", [&] { return &ShippedGame::CurrentScreen()->GetGameObject(); }},
        {"UI/Screens/Menu with its settings fanned out",
         [&] {
             auto* menu = dynamic_cast<MenuScreen*>(ShippedGame::CurrentScreen());
             // The cast gives both returns the same type, which a lambda without a declared return
             // type needs.
             if (!menu || !menu->settingsButton) return static_cast<engine::GameObject*>(nullptr);
             engine::ui::EventSystem::Current()->Click(menu->settingsButton->GetGameObject());
             game.Step(60);
             return &menu->GetGameObject();
         }},
        {"UI/Screens/GameScreen", [&] { return showScreen(ScreenType::Game, {}); }},
        {"UI/Screens/EndScreen", [&] { return showScreen(ScreenType::End, EndScreenInfo{25, 0}); }},
        {"UI/Screens/BonusEndScreen", [&] { return showScreen(ScreenType::BonusEnd, EndScreenInfo{12, 5}); }},
        {"UI/Screens/ChallengeEndScreen",
         [&] {
             // Makes sure at least one challenge counts as completed before its end screen opens;
             // a higher value is left alone.
             if (LevelManager::Instance()->LastCompletedChallenge() < 1) LevelManager::Instance()->SetLastCompletedChallenge(1);
             return showScreen(ScreenType::ChallengeEnd, EndScreenInfo{0, 0});
         }},
        {"UI/Screens/DeadScreen", [&] { return showScreen(ScreenType::Dead, {}); }},
        {"UI/Screens/RestartScreen", [&] { return showScreen(ScreenType::Restart, {}); }},
        {"UI/Screens/Debug", [&] { return showScreen(ScreenType::Debug, {}); }},
        {"UI/Screens/Shop (characters)", [&] { return showScreen(ScreenType::Shop, ShopWindowInfo{true}); }, true},
        {"UI/Screens/Shop (balls)", [&] { return showScreen(ScreenType::Shop, ShopWindowInfo{false}); }, true},
        {"UI/Popups/GameKeyPopup", [&] { return showPopup(PopupType::GameKey); }, true},
        {"UI/Popups/PrizePopup", [&] { return showPopup(PopupType::Prize); }, true},
        {"UI/Popups/BuyHumanPopup", [&] { return showPopup(PopupType::BuyHuman); }, true},
        {"UI/Popups/RateUsPopup", [&] { return showPopup(PopupType::RateUs); }, true},
        {"UI/Popups/ChallengeWelcomePopup", [&] { return showPopup(PopupType::ChallengeWelcome); }, true},
        {"UI/Popups/DailyPopup", [&] { return showPopup(PopupType::Daily); }, true},
        {"UI/Popups/MissionPopup", [&] { return showPopup(PopupType::Mission); }, true},
        {"Gdpr/GdprInterfaceView",
         [&] {
             auto* root = GDPR::GdprRoot::Instance();
             // The order matters: the dialog view is asked for only after the dialog has been told
             // to show.
             if (!root || !root->ShowConsentDialog() || !root->DialogView()) return static_cast<engine::GameObject*>(nullptr);
             game.Step(30);
             return &root->DialogView()->GetGameObject();
         },
         true},
        {"Gdpr/PrivacySettingsWindowView",
         [&] {
             auto* root = GDPR::GdprRoot::Instance();
             if (!root) return static_cast<engine::GameObject*>(nullptr);
             root->ShowPrivacySettings();
             game.Step(30);
             return root->SettingsView() ? &root->SettingsView()->GetGameObject() : nullptr;
         },
         true},
    };

    for (const WindowSize& size : kWindowSizes) {
        // The size is set before a view is opened, so screens and popups are opened at that size
        // and not resized while up. With 20 entries and four sizes this makes 80 passes.
        engine::ui::Screen::SetResolution(size.width, size.height);
        for (const Shown& s : shown) {
            backToMenu();
            engine::GameObject* root = s.open();
            if (!root) {
                faults.push_back(s.name + " at " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                                 ": did not show");
                continue;
            }
            Check(*root, s.name, size, s.covers);
            // The consent views are the module's own, not the director's: they go away by hand.
            if (auto* gdpr = GDPR::GdprRoot::Instance()) {
                // backToMenu closes only the popup manager's popups, so a consent view left up
                // could take the clicks probed for the next entry.
                if (auto* dialog = gdpr->DialogView()) dialog->Destroy();
                if (auto* window = gdpr->SettingsView()) window->GetGameObject().SetActive(false);
            }
        }
    }
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace e2etest
